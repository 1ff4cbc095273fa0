/*
 * Runs the hooks of the components in the node trees and carries out loads and destruction. Enlist
 * queues a component for OnStart and for the frame hooks that its class overrides, and Call runs
 * one such hook over its list. Doomed objects and scene loads wait for EndFrame, which clears the
 * doomed, lets a ready scene take over, and starts new components last. Hooks can change the trees
 * while a loop is running, so many loops here repeat until nothing is left to do.
 */
#include "engine/scene/World.h"

#include "engine/core/Runtime.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/SceneBuilder.h"

namespace kv {
namespace {

using HookMethod = void (Component::*)();
// Indexed by the value of Hook, as `listeners` is, so the orders have to agree.
constexpr std::array<HookMethod, 3> kHookMethods{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};

std::vector<Component*> ComponentsBelow(const Node& root, Search search = Search::All) {
    return root.Collect(Component::StaticClass(), true, search);
}

} // namespace

World::World() {
    scene.activeInHierarchy = persistent.activeInHierarchy = true;
}

World::~World() {
    DestroyEverything();
}

void World::Enlist(Component& component) {
    if (!component.startedFlag)
        unstarted.emplace_back(&component);
    for (size_t hook = 0; hook < listeners.size(); ++hook) {
        if (component.Class().overridesHook[hook] && !std::exchange(component.hookListed[hook], true))
            listeners[hook].emplace_back(&component);
    }
}

void World::StartComponents() {
    // An OnStart may bring in further components, which then start in the same call. One that
    // isn't live is dropped without being marked as started, so that a later Enlist queues it
    // again.
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (component && component->liveFlag && !std::exchange(component->startedFlag, true))
                component->Guard([&] { component->OnStart(); });
        }
    }
}

void World::Call(Hook hook) {
    const auto index = size_t(hook);
    std::vector<Ref<Component>>& list = listeners[index];
    // By index: hooks enable further components.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].get();
        if (component && component->liveFlag && component->startedFlag && !Engine::IsHeld(component))
            component->Guard([&] { (component->*kHookMethods[index])(); });
    }
    // The assignment is intended: a component that is no longer live leaves the list and loses its
    // mark together, so that Enlist can add it again.
    std::erase_if(list, [index](const Ref<Component>& component) {
        return !component || !(component->hookListed[index] = component->liveFlag);
    });
}

void World::CallEveryone(const std::function<void(Component&)>& call) {
    for (const Node* holder : {&persistent, &scene}) {
        for (Component* component : ComponentsBelow(*holder, Search::ActiveOnly)) {
            if (component->liveFlag)
                component->Guard([&] { call(*component); });
        }
    }
}

void World::Doom(Node& node) {
    doomedNodes.emplace_back(&node);
}

void World::Doom(Component& component) {
    doomedComponents.emplace_back(&component);
}

void World::EndFrame() {
    DestroyDoomed();
    AdvanceLoad();
    DestroyDoomed();
    StartComponents();
}

void World::DestroyEverything() {
    // Hooks of dying nodes may create new ones, hence the loop until all three trees are empty.
    while (scene.ChildCount() + persistent.ChildCount() + library.ChildCount() > 0) {
        for (const Node* holder : {&scene, &persistent, &library})
            DestroyNodes(holder->Children());
    }
}

std::shared_ptr<SceneLoad> World::BeginLoad(std::string name, bool allowActivation) {
    if (load)
        load->abandoned = true;
    // A scene that is built and still waiting for its activation goes with its load.
    if (loadedScene)
        std::exchange(loadedScene, nullptr)->Destroy();
    load = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name), .allowActivation = allowActivation});
    return load;
}

void World::AdvanceLoad() {
    if (!load)
        return;
    // Cleared first, so that a file that fails to build isn't tried again each frame, and a load
    // that a hook begins during the change is kept for the next frame.
    const std::shared_ptr<SceneLoad> current = std::exchange(load, nullptr);
    if (!loadedScene) {
        loadedScene = BuildFromFile("scenes/" + current->name + ".yaml", library);
        current->progress = SceneLoad::kReady;
    }
    if (!current->allowActivation) {
        load = current;
        return;
    }

    // The node at the top of a scene file only holds the scene: its children become the roots, and
    // it is destroyed itself.
    const Ref<Node> holder = std::exchange(loadedScene, nullptr);
    while (scene.ChildCount() > 0)
        DestroyNodes(scene.Children());
    // Set between the two scenes, so that the old one's destroy hooks still see their own name and
    // the new components see theirs.
    sceneName = current->name;
    ++scenesShown;
    ActivateRoots(*holder);
    holder->Destroy();
    current->progress = 1;
    current->done = true;
}

// The whole scene is in place, and active, before its first component is created.
void World::ActivateRoots(Node& holder) {
    std::vector<Component*> affected;
    for (const Ref<Node>& root : holder.Children()) {
        scene.Adopt(root->Detach());
        root->InvalidateWorld();
        root->SpreadActivity(affected);
    }
    for (Component* component : affected)
        component->SyncLifecycle();
}

void World::DestroyDoomed() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        DestroyNodes(std::exchange(doomedNodes, {}));
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component)
                DestroyComponent(*component);
        }
    }
}

void World::DestroyComponent(Component& component) {
    SendDestroyHook(component);
    component.Class().Forget(component);
    auto& siblings = component.node->components;
    // Looked up after the hook, which may have changed the list. `owned` keeps the component alive
    // to the end of the function, as Expire still needs it.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> owned = std::move(*place);
    siblings.erase(place);
    component.Expire();
}

// Everything is disabled before anything is destroyed, and destroyed before anything is freed, so that the hooks of
// one dying node can still use another.
void World::DestroyNodes(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        if (node) {
            node->doomed = true;
            node->RefreshActivity();
        }
    }
    for (const Ref<Node>& node : nodes) {
        while (node && SendDestroyHooks(*node)) {
        }
    }
    for (const Ref<Node>& node : nodes) {
        if (node)
            Free(*node);
    }
}

// A hook may rescue a descendant by moving it elsewhere, or add one; true while there was something to do.
bool World::SendDestroyHooks(Node& root) {
    bool sent = false;
    for (Component* component : ComponentsBelow(root)) {
        // An earlier hook in this pass may have moved the node out of the tree.
        if (!component->destroyedFlag && component->node->IsWithin(root)) {
            SendDestroyHook(*component);
            sent = true;
        }
    }
    return sent;
}

void World::SendDestroyHook(Component& component) {
    component.doomedFlag = true;
    component.SyncLifecycle();
    // A component that was never created gets no OnDestroy but is marked all the same, which lets
    // the repeated passes of SendDestroyHooks come to an end.
    if (!std::exchange(component.destroyedFlag, true) && component.createdFlag)
        component.Guard([&] { component.OnDestroy(); });
    component.EndStrands();
}

void World::Free(Node& root) {
    for (Component* component : ComponentsBelow(root)) {
        component->EndStrands();
        component->Class().Forget(*component);
        component->Expire();
    }
    // Detach hands over the ownership, and dropping its result frees the whole subtree.
    root.Detach();
}

} // namespace kv
