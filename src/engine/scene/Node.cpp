/*
 * Keeps the scene tree: parents own their children, and two values are derived from the chain of
 * ancestors. Activity is pushed down at once by RefreshActivity, which then runs the lifecycle
 * hooks, while world matrices are only marked stale and rebuilt when read. A change of parent goes
 * through Detach and Adopt, then refreshes both. The top of each chain is a node without a parent
 * that belongs to the world; paths, rotations and matrices leave it out. Names that code gives are
 * recorded in tables shared by the whole program.
 */
#include "engine/scene/Node.h"

#include "engine/core/Runtime.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/World.h"

#include <map>

namespace kv {
namespace {

// Readers can compare this with a number they kept to learn whether the tree has changed.
// Transforms and renames do not raise it.
uint64_t hierarchyVersion = 0;

// An axis with a zero divisor keeps its value, so a flattened node yields no infinities.
Vec3 DivideSafely(const Vec3& value, const Vec3& divisor) {
    Vec3 quotient = value;
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0)
            quotient[axis] /= divisor[axis];
    }
    return quotient;
}

// Each name that code gives, with what a rename changed it from.
std::map<std::string, std::string, std::less<>>& GivenInCode() {
    // Built on first use, so a NameInCode constructed before main already finds it.
    static std::map<std::string, std::string, std::less<>> names;
    return names;
}

std::set<std::string, std::less<>>& NumberedInCode() {
    static std::set<std::string, std::less<>> stems;
    return stems;
}

} // namespace

// The parameter has been moved from by now, hence `this->text`. A name already in the table keeps
// its entry.
NameInCode::NameInCode(std::string text, Kind kind) : text(std::move(text)) {
    if (kind == Numbered)
        NumberedInCode().insert(this->text);
    else
        GivenInCode().try_emplace(this->text);
}

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    ++hierarchyVersion;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    GivenInCode().try_emplace(name);
    return CreateFromFile(std::move(name), parent);
}

Ref<Node> Node::CreateFromFile(std::string name, Ref<Node> parent) {
    auto made = std::make_unique<Node>(std::move(name));
    Node& node = *made;
    (parent ? *parent : Engine::Get<World>().scene).Adopt(std::move(made));
    // The new node has no components or children yet, so copying the flag is enough and no hook is
    // due.
    node.activeInHierarchy = node.parent->activeInHierarchy;
    return &node;
}

void Node::Rename(std::string newName) {
    const std::string original = NameBeforeRename(name); // a name renamed again keeps the file's
    // If "row" becomes "row_1" and then "row_2", both map to "row". The first record of a name
    // stands.
    GivenInCode().try_emplace(newName, original.empty() ? name : original);
    name = std::move(newName);
}

bool Node::IsNameGivenInCode(std::string_view name) {
    if (GivenInCode().contains(name))
        return true;
    // For "WebView12" this is 7, the length of the stem. "WebView" alone also gives 7, its full
    // size, and so does not count as numbered.
    const size_t digits = name.find_last_not_of("0123456789") + 1;
    return digits < name.size() && NumberedInCode().contains(name.substr(0, digits));
}

std::string Node::NameBeforeRename(std::string_view name) {
    const auto found = GivenInCode().find(name);
    return found == GivenInCode().end() ? std::string() : found->second;
}

void Node::Destroy() {
    Engine::Get<World>().Doom(*this);
}

void Node::KeepAcrossScenes() {
    SetParent(&Engine::Get<World>().persistent);
}

std::string Node::Path() const {
    // Recursion ends at a root, whose Parent() is none, so the world's own node never shows in a
    // path.
    return Parent() ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) != value)
        RefreshActivity();
}

bool Node::IsInScene() const {
    return !IsWithin(Engine::Get<World>().library);
}

Ref<Node> Node::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    Node& holder = newParent ? *newParent : Engine::Get<World>().scene;
    if (&holder == parent)
        return;
    // Without this check the node would end up owning itself through its descendants, cut off from
    // the tree.
    if (holder.IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");

    // The world placement must be read while the old parent is still in place. The fields are
    // written directly, since InvalidateWorld follows once the node has moved.
    if (keep == Keep::World) {
        const Vec3 position = holder.ToLocal(Position());
        const Quat rotation = glm::conjugate(holder.Rotation()) * Rotation();
        localScale = DivideSafely(WorldScale(), holder.WorldScale());
        localPosition = position;
        localRotation = rotation;
    }
    holder.Adopt(Detach());
    InvalidateWorld();
    // These hooks run before activity is refreshed, so IsActiveInHierarchy still gives the state
    // under the old parent.
    for (const auto& component : components)
        component->OnReparented(keep);
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return children.at(size_t(index)).get();
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> copy;
    for (const auto& child : children)
        copy.emplace_back(child.get());
    return copy;
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// Detach leaves `parent` set, so the node can go straight back. The clamp counts the remaining
// siblings: with four children, index 9 becomes 3, the last place.
void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

// There is no backtracking: if the nearest "a" has no "b" below it, "a/b" gives none, even when
// another "a" has one.
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    Node* first = FindNearest(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

// Breadth first, so a shallow match wins over a deep one. The starting node itself is not a
// candidate.
Node* Node::FindNearest(std::string_view childName) const {
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == childName)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Ref<Component> Node::Add(const ClassInfo& type) {
    Component& component = *components.emplace_back(type.Make());
    component.node = this;
    // Needs `node` to be set, because hooks that are due run inside Add. The reference outlives a
    // growing list, as the component itself does not move.
    component.SyncLifecycle();
    return &component;
}

Component* Node::Get(const ClassInfo& type) const {
    for (const auto& component : components) {
        if (component->Class().IsA(type))
            return component.get();
    }
    return nullptr;
}

Component* Node::GetInParents(const ClassInfo& type) const {
    Component* found = Get(type);
    return found || !parent ? found : parent->GetInParents(type);
}

Component* Node::GetInChildren(const ClassInfo& type, Search search) const {
    Component* found = Get(type);
    for (size_t i = 0; !found && i < children.size(); ++i) {
        // Looks at the child's own flag, not at the hierarchy, so an ActiveOnly search that starts
        // in a hidden branch still finds what is shown within it.
        if (search == Search::All || children[i]->active)
            found = children[i]->GetInChildren(type, search);
    }
    return found;
}

std::vector<Component*> Node::Collect(const ClassInfo& type, bool withChildren, Search search) const {
    std::vector<Component*> found;
    CollectInto(found, type, withChildren, search);
    return found;
}

void Node::CollectInto(std::vector<Component*>& found, const ClassInfo& type, bool withChildren, Search search) const {
    for (const auto& component : components) {
        if (component->Class().IsA(type))
            found.push_back(component.get());
    }
    for (const auto& child : children) {
        if (withChildren && (search == Search::All || child->active))
            child->CollectInto(found, type, withChildren, search);
    }
}

void Node::SetLocalPosition(const Vec3& value) {
    localPosition = value;
    InvalidateWorld();
}

void Node::SetLocalRotation(const Quat& value) {
    localRotation = value;
    InvalidateWorld();
}

void Node::SetLocalScale(const Vec3& value) {
    localScale = value;
    InvalidateWorld();
}

Quat Node::Rotation() const {
    return parent && parent->parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Node::SetPosition(const Vec3& value) {
    SetLocalPosition(parent->ToLocal(value));
}

void Node::SetRotation(const Quat& value) {
    // The conjugate undoes the parent's rotation only while quaternions have unit length.
    SetLocalRotation(parent->parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Node::LookAt(const Vec3& point, const Vec3& up) {
    if (const Vec3 direction = point - Position(); !IsZero(direction))
        SetRotation(LookRotation(direction, up));
}

const Mat4& Node::WorldMatrix() const {
    if (worldIsStale) {
        // Scaling the three rotation columns and then setting the fourth gives translation *
        // rotation * scale. Asking the parent for its matrix refreshes it first, which upholds the
        // rule InvalidateWorld relies on.
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale[axis];
        local[3] = Vec4(localPosition, 1);
        worldMatrix = parent && parent->parent ? parent->WorldMatrix() * local : local;
        worldIsStale = false;
    }
    return worldMatrix;
}

Vec3 Node::ToWorld(const Vec3& localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

// Level by level rather than through an inverse matrix, which a scale of zero would not have.
Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    if (!parent)
        return worldPoint;
    // Undoes translation, rotation and scale in that order: with position 1, scale 2 and no
    // rotation, world 5 becomes (5 - 1) / 2 = 2.
    return DivideSafely(glm::conjugate(localRotation) * (parent->ToLocal(worldPoint) - localPosition), localScale);
}

uint64_t Node::HierarchyVersion() {
    return hierarchyVersion;
}

std::unique_ptr<Node> Node::Detach() {
    ++hierarchyVersion;
    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership must be taken before the erase, which would otherwise destroy the node. `parent`
    // still names the old parent until Adopt replaces it.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    ++hierarchyVersion;
    child->parent = this;
    children.push_back(std::move(child));
}

// All flags are settled before the first hook runs, so every hook sees the finished tree.
void Node::RefreshActivity() {
    ++hierarchyVersion;
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        // Routines stop across the whole branch before any hook runs. The flag is read again here
        // because the same list serves showing and hiding.
        if (!component->node->activeInHierarchy)
            component->StopAllRoutines();
    }
    for (Component* component : affected)
        component->SyncLifecycle();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool wanted = active && !doomed && parent->activeInHierarchy;
    // A node whose result is unchanged shields its subtree: showing a parent does not reach below
    // a child that is itself hidden. Components are listed parent first, which sets the order of
    // their hooks.
    if (std::exchange(activeInHierarchy, wanted) == wanted)
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

// A stale node has only stale descendants, so the walk can end at one.
void Node::InvalidateWorld() {
    if (std::exchange(worldIsStale, true))
        return;
    for (const auto& child : children)
        child->InvalidateWorld();
}

} // namespace kv
