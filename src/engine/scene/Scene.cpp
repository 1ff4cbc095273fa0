/*
 * Looks up, loads and copies nodes in the one World, which holds three trees: the current scene,
 * the nodes kept across scenes, and a library. A template is built into the library at its first
 * request and stays there under its path. Instantiate also makes its copy in the library and moves
 * it to its parent once it is complete. Searches by name go through the scene before the
 * persistent nodes and don't look in the library.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace kv {
namespace {

constexpr std::string_view kTemplateFolder = "templates/";
constexpr std::string_view kExtension = ".yaml";

World& world() {
    return Engine::Get<World>();
}

std::string TemplateFile(std::string_view path) {
    return fmt::format("{}{}{}", kTemplateFolder, path, kExtension);
}

// Depth first, and each part of the path may lie at any depth below the one before. For "hud/bar"
// a child named "hud" is searched for "bar"; if it has none, the whole path is tried again inside
// it and then in the next children. ActiveOnly skips an inactive child with everything below it.
Ref<Node> FindBelow(const Node& holder, std::string_view path, Search search) {
    const size_t slash = path.find('/');
    for (const auto& child : holder.OwnedChildren()) {
        if (search == Search::ActiveOnly && !child->IsActive())
            continue;
        Ref<Node> found;
        if (child->name == path.substr(0, slash))
            found = slash == std::string_view::npos ? child.get() : FindBelow(*child, path.substr(slash + 1), search);
        if (!found)
            found = FindBelow(*child, path, search);
        if (found)
            return found;
    }
    return nullptr;
}

Ref<Node> CopyTree(Node& original, Node& parent, Remap& remap) {
    const Ref<Node> copy = Node::CreateFromFile(original.name, &parent);
    remap[&original] = copy.get();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetActive(original.IsActive());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (const auto& component : original.OwnedComponents())
        remap[component.get()] = copy->Add(component->Class()).get();
    for (const auto& child : original.OwnedChildren())
        CopyTree(*child, *copy, remap);
    return copy;
}

} // namespace

void Scene::Load(std::string name) {
    world().BeginLoad(std::move(name), true);
}

std::shared_ptr<SceneLoad> Scene::LoadHeld(std::string name) {
    return world().BeginLoad(std::move(name), false);
}

const std::string& Scene::Name() {
    return world().sceneName;
}

int Scene::Number() {
    return world().scenesShown;
}

std::vector<Ref<Node>> Scene::Roots() {
    std::vector<Ref<Node>> roots = world().scene.Children();
    std::ranges::copy(world().persistent.Children(), std::back_inserter(roots));
    return roots;
}

Ref<Node> Scene::Find(std::string_view path, Search search) {
    const Ref<Node> found = FindBelow(world().scene, path, search);
    return found ? found : FindBelow(world().persistent, path, search);
}

std::vector<Component*> Scene::FindAll(const ClassInfo& type, Search search) {
    std::vector<Component*> found = type.Instances();
    // ActiveOnly tests the node alone, so a disabled component on an active node is still found.
    std::erase_if(found, [search](const Component* component) {
        return search == Search::All ? !component->node->IsInScene() : !component->node->IsActiveInHierarchy();
    });
    return found;
}

Ref<Node> Templates::Get(std::string_view path) {
    // The empty entry goes in before the build, so a template that refers to itself meets it and
    // fails instead of recursing without end. It also stays after a failed build, and later
    // requests fail at once.
    const auto [entry, isNew] = world().templates.try_emplace(std::string(path));
    if (!isNew && !entry->second)
        throw DataError(fmt::format("content/{}:1: is broken, or refers to itself", TemplateFile(path)));
    if (isNew)
        entry->second = BuildFromFile(TemplateFile(path), world().library);
    return entry->second;
}

bool Templates::Exists(std::string_view path) {
    return Resources::Exists(TemplateFile(path));
}

std::vector<Ref<Node>> Templates::InFolder(std::string_view folder) {
    std::vector<Ref<Node>> templates;
    for (std::string_view file : Resources::List(fmt::format("{}{}", kTemplateFolder, folder), kExtension)) {
        // "templates/ui/hud.yaml" becomes "ui/hud", the form that Get takes.
        file.remove_prefix(kTemplateFolder.size());
        file.remove_suffix(kExtension.size());
        templates.push_back(Get(file));
    }
    return templates;
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
    Remap remap;
    const Ref<Node> copy = CopyTree(*original, world().library, remap);
    // Fields wait until the whole tree is in the remap, since a field may refer to a node or
    // component that is copied later.
    for (Component* source : original->Collect(Component::StaticClass(), true, Search::All)) {
        auto& target = static_cast<Component&>(*remap[source]);
        target.SetEnabled(source->IsEnabled());
        source->Class().CopyFields(*source, target, remap);
    }
    // Comes last, so that the copy leaves the library with its fields already in place.
    copy->SetParent(parent, Keep::Local);
    return copy;
}

} // namespace kv
