#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <map>

namespace kv {

// Owns every node and drives the components' lifecycle. Game code goes through Node, Scene and Templates.
class World {
public:
    World();
    ~World();

    void Enlist(Component& component);
    void StartComponents();
    void Call(Hook hook);
    void CallEveryone(const std::function<void(Component&)>& call);

    void Doom(Node& node);
    void Doom(Component& component);
    void EndFrame();
    void DestroyEverything();

    std::shared_ptr<SceneLoad> BeginLoad(std::string name, bool allowActivation);

    Node scene{"scene"};
    Node persistent{"persistent"};
    Node library{"library"}; // Never active: templates, and whatever is still being put together.

    std::string sceneName;
    int scenesShown = 0;
    std::map<std::string, Ref<Node>, std::less<>> templates;

private:
    void AdvanceLoad();
    void ActivateRoots(Node& holder);
    void DestroyDoomed();
    void DestroyComponent(Component& component);
    void DestroyNodes(const std::vector<Ref<Node>>& nodes);
    bool SendDestroyHooks(Node& root);
    void SendDestroyHook(Component& component);
    void Free(Node& root);

    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, 3> listeners;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;

    std::shared_ptr<SceneLoad> load;
    Ref<Node> loadedScene;
};

} // namespace kv
