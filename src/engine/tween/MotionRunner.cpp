/*
 * Steps one node's motion tweens each frame, with at most one run of each kind in the list. Begin
 * swaps a run in and enables the component; OnFrame advances the runs in game time, drops those
 * that are over and disables the component once none is left. Completion calls come last, when the
 * list has settled.
 */
#include "engine/tween/MotionRunner.h"

#include "engine/core/Log.h"
#include "engine/scene/CallMethod.h"
#include "engine/scene/ClassTable.h"
#include "engine/time/Time.h"

namespace kv {

COMPONENT(MotionRunner)

void MotionRunner::Begin(Run run) {
    if (const auto replaced = std::ranges::find(runs, run.kind, &Run::kind); replaced != runs.end()) {
        CutShort(*replaced);
        runs.erase(replaced);
    }
    // The delay is negative time: with 0.5 s the run starts at -0.5, and whatever the frame that
    // crosses zero has left over already counts as playing.
    run.elapsed = -run.args.delay.value_or(0);
    runs.push_back(std::move(run));
    SetEnabled(true);
}

void MotionRunner::Stop() {
    for (const Run& run : std::exchange(runs, {}))
        CutShort(run);
}

bool MotionRunner::Scales() const {
    return IsEnabled() && std::ranges::find(runs, Kind::Scale, &Run::kind) != runs.end();
}

bool MotionRunner::Fades() const {
    return IsEnabled() && std::ranges::find(runs, Kind::Fade, &Run::kind) != runs.end();
}

bool MotionRunner::FadesOut() const {
    return IsEnabled() && std::ranges::any_of(runs, [](const Run& run) {
               // A looping fade does not count, since it never comes to rest at its fainter end.
               return run.kind == Kind::Fade && run.lowers &&
                      run.args.loop.value_or(LoopStyle::Once) == LoopStyle::Once;
           });
}

void MotionRunner::OnFrame() {
    if (Time::Delta() == 0)
        return;
    // The calls wait until the loop is over, because a called method may begin another tween on
    // this node, which would change `runs` under the iterator.
    std::vector<MotionArgs> completed;
    for (auto run = runs.begin(); run != runs.end();) {
        if (Advance(*run)) {
            ++run;
            continue;
        }
        completed.push_back(std::move(run->args));
        run = runs.erase(run);
    }
    SetEnabled(!runs.empty());
    for (const MotionArgs& args : completed)
        CallCompletion(args);
}

void MotionRunner::CutShort(const Run& run) const {
    // This holds for a run still waiting out its delay too. The others stay wherever their last
    // frame left them.
    if (run.settles)
        run.apply(*node, 1);
}

// False once the run is over.
bool MotionRunner::Advance(Run& run) const {
    run.elapsed += Time::Delta();
    if (run.elapsed < 0)
        return true;
    const float time = run.args.time.value_or(1);
    // A time of 0 makes one full lap, so a run that plays once is over in its first frame after
    // the delay.
    const float laps = time > 0 ? run.elapsed / time : 1;
    const LoopStyle loop = run.args.loop.value_or(LoopStyle::Once);
    run.apply(*node, Eased(run.args.ease.value_or(run.defaultEase), LoopedProgress(loop, laps)));
    return loop != LoopStyle::Once || laps < 1;
}

void MotionRunner::CallCompletion(const MotionArgs& args) const {
    const Ref<Node> target = args.onCompleteTarget.value_or(node);
    if (!args.onComplete || !target)
        return;
    if (!CallMethod(*target, *args.onComplete, args.onCompleteParams ? Arguments{*args.onCompleteParams} : Arguments{}))
        Log::Error("{} has no method {} that a motion tween can call", target->Path(), *args.onComplete);
}

} // namespace kv
