/*
 * Drives a run of the engine: it owns the run's single instances, plays each frame's phases in a
 * fixed order and tears everything down at the end. State sits in one static record that both the
 * start and the end of a run reset. Errors from systems and posted calls are caught one by one, so
 * one failure does not keep the others from their turn. Broken content is remembered and thrown
 * only when the frame is complete.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace kv {
namespace {

// `forget` clears the typed instance pointer, which this untyped record could not reach otherwise.
struct Kept {
    std::shared_ptr<void> object;
    System* system;
    void (*forget)();
};

struct Run {
    std::vector<Kept> kept;
    std::vector<std::function<void()>> posted;
    std::exception_ptr brokenContent;
    std::vector<Ref<Node>> covers;
    bool covered = false;
    bool inBackground = false;
    bool quitRequested = false;
};

[[clang::no_destroy]] Run run;

template <class Work>
void Guard(const char* culprit, Work work) {
    try {
        work();
    } catch (...) {
        Engine::Report(std::current_exception(), culprit);
    }
}

template <class... Args>
void CallSystems(void (System::*hook)(Args...), Args... args) {
    // By index: a system may bring another into being.
    for (size_t i = 0; i < run.kept.size(); ++i) {
        // The pointer is copied out because the hook may grow the list and move its entries. Kept
        // objects that are no System have none.
        if (System* system = run.kept[i].system)
            Guard("engine", [&] { (system->*hook)(args...); });
    }
}

// The game hears of a pause once, however many reasons it has.
void SetPauseReason(bool& reason, bool value) {
    // Compares the combined state before and after. Going to the background while already covered
    // changes a flag but calls nobody.
    const bool wasPaused = run.covered || run.inBackground;
    reason = value;
    const bool paused = run.covered || run.inBackground;
    if (paused == wasPaused)
        return;
    Engine::Get<World>().CallEveryone([paused](Component& component) { component.OnPause(paused); });
    CallSystems(&System::OnPause, paused);
}

void DeliverPosted() {
    // Takes the list out first, so work that a posted call posts in turn waits for the next frame.
    for (auto& work : std::exchange(run.posted, {}))
        Guard("posted call", work);
}

void EndRun() {
    // Nodes go first, while the systems that their destruction may use still exist; then the
    // strands, then the kept objects, latest first.
    if (World* world = Engine::Find<World>())
        world->DestroyEverything();
    if (Scheduler* scheduler = Engine::Find<Scheduler>())
        scheduler->StopAll();
    run.posted.clear();
    while (!run.kept.empty()) {
        // The entry leaves the list before its object is destroyed, so anything that a destructor
        // makes through Get lands at the back and is taken next. Until `forget` runs, Find still
        // returns the object.
        Kept last = std::move(run.kept.back());
        run.kept.pop_back();
        last.object.reset();
        last.forget();
    }
    run = {};
}

} // namespace

Engine::Engine() {
    // Clears whatever was made through Get before this run, so that the scheduler and then the
    // world start afresh.
    EndRun();
    Get<Scheduler>();
    Get<World>();
}

Engine::~Engine() {
    EndRun();
}

void Engine::Frame(float seconds) {
    World& world = Get<World>();
    Scheduler& scheduler = Get<Scheduler>();

    // Destroyed covers read as none and drop out here. The pause state must follow directly, since
    // IsHeld relies on the list not being empty while `covered` is set.
    std::erase_if(run.covers, [](const Ref<Node>& cover) { return !cover; });
    SetPauseReason(run.covered, !run.covers.empty());
    Time::BeginFrame(seconds, run.covered);
    Input::BeginFrame();
    CallSystems(&System::BeginFrame);
    if (!run.covered)
        DeliverPosted();
    world.StartComponents();

    // A frame may hold several steps or none, as the time module decides from the real time given
    // above.
    while (Time::BeginStep()) {
        world.Call(Hook::Step);
        CallSystems(&System::Step);
        scheduler.Resume(Phase::Step);
    }

    CallSystems(&System::HandleInput);
    world.StartComponents();
    world.Call(Hook::Frame);
    scheduler.Resume(Phase::Frame);
    world.StartComponents();
    CallSystems(&System::Animate);
    world.Call(Hook::LateFrame);
    scheduler.Resume(Phase::EndOfFrame);

    world.EndFrame();
    CallSystems(&System::EndFrame);
    // Emptied as it is thrown, so a caller that catches the error can play the next frame without
    // meeting it again.
    if (run.brokenContent)
        std::rethrow_exception(std::exchange(run.brokenContent, nullptr));
}

void Engine::SetPaused(bool paused) {
    SetPauseReason(run.inBackground, paused);
}

void Engine::HoldBehind(Node& cover) {
    run.covers.emplace_back(&cover);
}

bool Engine::IsHeld(const Object* object) {
    if (!run.covered)
        return false;
    const auto* component = dynamic_cast<const Component*>(object);
    // Only the latest cover counts; components within an earlier one are held too, unless it lies
    // within the latest. Anything that is not a component, null included, is held while covered.
    const Ref<Node> top = run.covers.back();
    return !component || !top || !component->node->IsWithin(*top);
}

void Engine::Quit() {
    run.quitRequested = true;
}

bool Engine::QuitRequested() {
    return run.quitRequested;
}

void Engine::Post(std::function<void()> work) {
    run.posted.push_back(std::move(work));
}

void Engine::Report(const std::exception_ptr& error, const std::string& culprit) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        // A cancelled coroutine is an ordinary end, so it leaves no trace in the log.
        return;
    } catch (const DataError&) {
        // The first broken content of a frame is kept; later ones are dropped without a log line.
        if (!run.brokenContent)
            run.brokenContent = error;
    } catch (const std::exception& cause) {
        Log::Error("{}: {}", culprit, cause.what());
    } catch (...) {
        Log::Error("{}: unknown error", culprit);
    }
}

void Engine::Keep(std::shared_ptr<void> object, System* system, void (*forget)()) {
    run.kept.push_back({std::move(object), system, forget});
}

} // namespace kv
