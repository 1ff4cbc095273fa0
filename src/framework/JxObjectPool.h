#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

namespace kv {

// Stamps a pooled instance with the real time of its last use.
class JxObjectLastAccessTime : public Component {
    DECLARE_COMPONENT(JxObjectLastAccessTime, Component);

public:
    float lastAccessTime = Time::Real();
};

// Reusable instances of the templates in the folder "Prefab", by template name. One per process.
class JxObjectPool : public Component, public Published<JxObjectPool> {
    DECLARE_COMPONENT(JxObjectPool, Component);

public:
    static constexpr std::string_view prefabPath = "Prefab";
    static constexpr std::string_view spritePath = "Sprites";

    // An inactive instance, which the caller places and activates. None, and a logged error, for an unknown name.
    Ref<Node> Take(const std::string& name);

    template <class T>
    Ref<T> Take(const std::string& name) {
        const Ref<Node> instance = Take(name);
        return instance ? instance->Get<T>() : nullptr;
    }

    // Deactivates an instance and makes it idle. Anything that is not handed out is left as it is.
    void Return(Ref<Node> instance);

    // None on a pool without the atlas.
    Sprite TakeSprite(const std::string& name) const;

    // Destroys every idle instance.
    void Clear();

    void Alloc(int count, const std::string& name);
    void Clear(const std::string& name);
    bool IsTherePrefab(const std::string& name) const { return dicPrefab.contains(name); }
    void ForceDeactivate(const std::string& name);
    void RefreshPrefab();
    void EVENT_GO_BACK_TO_TITLE();

private:
    void OnCreate() override;
    void OnStart() override;
    void Load();
    Ref<Node> CreateInstance(const std::string& name);
    Ref<Node> RootOf(const std::string& name);
    void Return(Ref<Node> instance, const std::string& name);
    Routine Preload();
    Routine Sweep();

    std::map<std::string, Ref<Node>> dicPrefab;
    std::map<std::string, Ref<Node>> dicTypeRoot;
    std::map<std::string, std::deque<Ref<Node>>> dicObject; // idle, oldest first
    std::map<std::string, std::vector<Ref<Node>>> dicObjectActive;
    std::map<std::string, Sprite> dicSprite;
    bool spriteAtlas = false;
};

} // namespace kv
