/*
 * Lends out instances of templates and takes them back for reuse. Take moves an instance from
 * `dicObject` to `dicObjectActive`, and Return moves it back, hidden and stamped with the time.
 * Each template name has a root node under the pool's own node, where its idle instances are kept.
 * Load makes one instance per template at creation, and from OnStart on Sweep trims idle instances
 * that have gone unused for long.
 */
#include "framework/JxObjectPool.h"

namespace kv {
namespace {

constexpr float kIdleLifetime = 180;
constexpr float kSweepInterval = 1;
constexpr Vec3 kOutOfSight{-100000, -100000, -100000};

bool IsGone(const Ref<Node>& instance) {
    return !instance;
}

// Reads through the handle, so destroyed instances must be removed from the list first, as Sweep
// does. An instance without a stamp, or one that is active, never counts as stale.
bool IsStale(const Ref<Node>& instance) {
    const auto stamp = instance->Get<JxObjectLastAccessTime>();
    return stamp && !instance->IsActive() && Time::Real() - stamp->lastAccessTime > kIdleLifetime;
}

} // namespace

COMPONENT(JxObjectLastAccessTime)

COMPONENT(JxObjectPool, FIELD(spriteAtlas), METHOD(EVENT_GO_BACK_TO_TITLE))

void JxObjectPool::OnCreate() {
    Static = this;
    Load();
    node->KeepAcrossScenes();
}

void JxObjectPool::OnStart() {
    StartRoutine(Sweep());
}

void JxObjectPool::Load() {
    // Must come first: CreateInstance looks templates up in `dicPrefab`, and Preload needs the
    // instances that the loop below makes.
    RefreshPrefab();
    for (const auto& [name, prefab] : dicPrefab)
        Alloc(1, name);
    StartRoutine(Preload());
}

void JxObjectPool::RefreshPrefab() {
    dicPrefab.clear();
    for (const Ref<Node>& prefab : Templates::InFolder(prefabPath)) {
        if (!dicPrefab.try_emplace(prefab->name, prefab).second)
            throw DataError(
                fmt::format("content/templates/{}:1: two templates are named {}", prefabPath, prefab->name));
    }
}

Ref<Node> JxObjectPool::Take(const std::string& name) {
    if (!IsTherePrefab(name)) {
        Log::Error("JxObjectPool.Take - {}", name);
        return nullptr;
    }
    std::deque<Ref<Node>>& idle = dicObject[name];
    // Idle instances can be destroyed from outside the pool. With those dropped, the front is
    // either a living instance or the one Alloc adds to this same deque.
    std::erase_if(idle, IsGone);
    if (idle.empty())
        Alloc(1, name);
    const Ref<Node> instance = idle.front();
    idle.pop_front();
    dicObjectActive[name].push_back(instance);
    return instance;
}

void JxObjectPool::Return(Ref<Node> instance) {
    if (!instance)
        return;
    // An instance keeps its template's name unless a caller changed it, so that list is searched first.
    const auto lists = [&](const auto& entry) { return std::ranges::count(entry.second, instance) > 0; };
    // The name is only a first guess; a renamed instance is found by searching all lists. The key
    // of the entry, not the instance's name, then decides which idle list it joins.
    auto entry = dicObjectActive.find(instance->name);
    if (entry == dicObjectActive.end() || !lists(*entry))
        entry = std::ranges::find_if(dicObjectActive, lists);
    if (entry == dicObjectActive.end())
        return;
    // Off the list first: the instance's disable hooks may give it back again.
    std::erase(entry->second, instance);
    Return(instance, entry->first);
}

void JxObjectPool::Return(Ref<Node> instance, const std::string& name) {
    // Hidden before it is listed as idle, so that a disable hook calling Take cannot be handed
    // this same instance.
    instance->Hide();
    dicObject[name].push_back(instance);
    if (const auto stamp = instance->Get<JxObjectLastAccessTime>())
        stamp->lastAccessTime = Time::Real();
    instance->SetParent(RootOf(name), Keep::Local);
}

Sprite JxObjectPool::TakeSprite(const std::string& name) const {
    return spriteAtlas ? Sprite::Find(name) : Sprite();
}

void JxObjectPool::Clear() {
    for (auto& [name, idle] : dicObject) {
        // The list is emptied before anything is destroyed, so code that runs during Destroy and
        // touches the pool does not change the list being walked.
        for (const Ref<Node>& instance : std::exchange(idle, {})) {
            if (instance)
                instance->Destroy();
        }
    }
}

void JxObjectPool::Alloc(int count, const std::string& name) {
    for (int made = 0; made < count; ++made) {
        const Ref<Node> instance = CreateInstance(name);
        dicObject[name].push_back(instance);
    }
}

Ref<Node> JxObjectPool::CreateInstance(const std::string& name) {
    const Ref<Node> instance = Instantiate(dicPrefab.at(name), RootOf(name));
    instance->Add<JxObjectLastAccessTime>();
    instance->Hide();
    return instance;
}

Ref<Node> JxObjectPool::RootOf(const std::string& name) {
    Ref<Node>& root = dicTypeRoot[name];
    // True for a name seen for the first time and also for a root that has been destroyed; both
    // get a new one.
    if (!root)
        root = Node::Create(name, node);
    return root;
}

Routine JxObjectPool::Preload() {
    const auto found = dicObject.find("crash_piece");
    if (found == dicObject.end())
        co_return;
    const std::deque<Ref<Node>>& idle = found->second;
    // Walks a copy, since showing a piece may run code that changes the idle list.
    for (const Ref<Node>& piece : std::deque(idle)) {
        piece->Show();
        piece->SetLocalPosition(kOutOfSight);
    }
    co_await NextFrame();
    // Reads the idle list anew after the frame, so a piece that was taken in the meantime stays as
    // its user left it.
    for (const Ref<Node>& piece : std::deque(idle))
        piece->Hide();
}

// Each pass destroys at most one stale instance per name and never the last idle one. Five stale
// instances shrink to one over four passes, about four seconds.
Routine JxObjectPool::Sweep() {
    for (;;) {
        for (auto& [name, handedOut] : dicObjectActive)
            std::erase_if(handedOut, IsGone);
        for (auto& [name, idle] : dicObject) {
            std::erase_if(idle, IsGone);
            if (idle.size() < 2)
                continue;
            if (const auto stale = std::ranges::find_if(idle, IsStale); stale != idle.end()) {
                (*stale)->Destroy();
                idle.erase(stale);
            }
        }
        co_await Seconds(kSweepInterval);
    }
}

void JxObjectPool::Clear(const std::string& name) {
    // Extracting the root first means RootOf creates a new one on the next use. The idle instances
    // are its children and go with it. A name without a root is left alone.
    if (const auto root = dicTypeRoot.extract(name)) {
        dicObject[name].clear();
        root.mapped()->Destroy();
    }
}

void JxObjectPool::ForceDeactivate(const std::string& name) {
    // Walks a copy because a disable hook may call Return, which erases from this list. Unless one
    // does, the instances stay handed out, merely hidden.
    for (const Ref<Node>& instance : std::vector(dicObjectActive[name])) {
        if (instance)
            instance->Hide();
    }
}

void JxObjectPool::EVENT_GO_BACK_TO_TITLE() {
    // The roots are children of this node, so the idle instances under them go with the pool.
    node->Destroy();
}

} // namespace kv
