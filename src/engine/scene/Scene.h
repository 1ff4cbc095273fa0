#pragma once

#include "engine/scene/Component.h"

namespace kv {

// A scene that is being loaded. It takes over at the end of the first frame in which it is ready and allowed to.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    bool allowActivation = true;
    float progress = 0; // kReady while it waits for the activation, 1 once done
    bool done = false;
    bool abandoned = false; // a later load took its place
};

// The current scene (content/scenes/<name>.yaml), together with the nodes that are kept across scenes.
namespace Scene {

void Load(std::string name);
std::shared_ptr<SceneLoad> LoadHeld(std::string name);
const std::string& Name();
int Number(); // counts the scenes that have taken over in this run, the same one again too

std::vector<Ref<Node>> Roots();

// The first node with that name, or with that path as Node::Find reads it.
Ref<Node> Find(std::string_view path, Search search = Search::ActiveOnly);

// The components of a class, or of one derived from it, in no particular order.
std::vector<Component*> FindAll(const ClassInfo& type, Search search);

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    const std::vector<Component*> found = FindAll(T::StaticClass(), search);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

} // namespace Scene

// Object templates (content/templates/<path>.yaml): trees that are never active, there to be instantiated.
namespace Templates {

Ref<Node> Get(std::string_view path); // throws a DataError when it is missing or broken
bool Exists(std::string_view path);
std::vector<Ref<Node>> InFolder(std::string_view folder); // at any depth, sorted by path

} // namespace Templates

// A deep copy of a template or of a node in the scene, with the same name, own active flag and local placement.
// The fields in the class tables are copied, and references into the original point into the copy.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});

template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent = {}) {
    return Instantiate(original->node, parent)->template Get<T>();
}

} // namespace kv
