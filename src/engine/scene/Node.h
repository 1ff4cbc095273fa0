#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <set>
#include <string>
#include <string_view>

namespace kv {

class ClassInfo;
class Component;
template <class Section>
struct ClassMembers;

enum class Keep { World, Local };      // the placement that a change of parent preserves
enum class Search { ActiveOnly, All }; // whether a search enters hidden children

// A name that code gives to nodes, known from the start of the program, before any such node is made. A numbered one
// stands for the name followed by a number: "WebView" for WebView0 and WebView12.
struct NameInCode {
    enum Kind { Plain, Numbered };
    explicit NameInCode(std::string text, Kind kind = Plain);

    std::string text;
};

// A place in the scene tree: a name, a transform, children and components.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    // An empty active node that code makes; a root of the current scene without a parent. Its name is kept among
    // those that code gives.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    // The same for a node that a scene or template file describes, whose name the file tells.
    static Ref<Node> CreateFromFile(std::string name, Ref<Node> parent);

    // Gives a name that code chose, kept among those that code gives.
    void Rename(std::string newName);

    // Whether code gives nodes that name: a NameInCode declares it, or Create or Rename has given it. The files tell
    // the others; a tool that checks a name before its node is there asks both.
    static bool IsNameGivenInCode(std::string_view name);
    // What a node that Rename named was called before, as its file has it: "gun_row" for "gun_row_810003". Empty for
    // a name that no rename gave.
    static std::string NameBeforeRename(std::string_view name);

    // At the end of the frame, with everything below it.
    void Destroy();

    // Makes this node a root that survives scene loads.
    void KeepAcrossScenes();

    std::string Describe() const override { return Path(); }
    std::string Path() const; // "Canvas/popup/title"

    void SetActive(bool value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActive() const { return active; } // its own flag
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    bool IsInScene() const; // false for templates, and in a scene that waits for its activation

    Ref<Node> Parent() const; // none for a root
    void SetParent(Ref<Node> newParent, Keep keep = Keep::World);
    bool IsWithin(const Node& ancestor) const; // itself included

    int ChildCount() const { return int(children.size()); }
    Ref<Node> Child(int index) const;
    std::vector<Ref<Node>> Children() const; // a copy, safe to walk while the tree changes
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Each name of "a/b" is looked for at any depth below the one before, hidden nodes included, nearest first.
    Ref<Node> Find(std::string_view path) const;

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Add(T::StaticClass()).get());
    }
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(Get(T::StaticClass()));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    Ref<T> GetInParents() const { // this node first
        return static_cast<T*>(GetInParents(T::StaticClass()));
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const { // this node first, then depth first
        return static_cast<T*>(GetInChildren(T::StaticClass(), search));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Typed<T>(Collect(T::StaticClass(), false, Search::All));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(Collect(T::StaticClass(), true, search));
    }

    Ref<Component> Add(const ClassInfo& type);
    Component* Get(const ClassInfo& type) const;
    Component* GetInParents(const ClassInfo& type) const;
    Component* GetInChildren(const ClassInfo& type, Search search) const;
    std::vector<Component*> Collect(const ClassInfo& type, bool withChildren, Search search) const;

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& value);
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(const Vec3& value);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& value);
    void SetRotation(const Quat& value);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(const Vec3& point, const Vec3& up = kUp);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(const Vec3& localPoint) const;
    Vec3 ToLocal(const Vec3& worldPoint) const;

    // For the engine's systems. The lists must not be walked across a call into game code.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }
    static uint64_t HierarchyVersion(); // changes whenever any node is shown, hidden, moved in the tree or destroyed

    std::string name;
    std::string tag;
    int layer = 0;

private:
    friend class World;

    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<Component*>& found) {
        std::vector<Ref<T>> typed;
        for (Component* component : found)
            typed.push_back(static_cast<T*>(component));
        return typed;
    }

    Node* FindNearest(std::string_view childName) const;
    void CollectInto(std::vector<Component*>& found, const ClassInfo& type, bool withChildren, Search search) const;
    std::unique_ptr<Node> Detach();
    void Adopt(std::unique_ptr<Node> child);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void InvalidateWorld();

    Node* parent = nullptr; // For a root, one of the world's own nodes, which have none.
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = false;
    bool doomed = false;

    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable Mat4 worldMatrix{1};
    mutable bool worldIsStale = true;
};

} // namespace kv
