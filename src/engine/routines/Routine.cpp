/*
 * Chains awaited routines into one strand: awaiting pushes the callee's subject and jumps into its
 * frame, and its end pops that subject and jumps back to the caller, or finishes the strand when
 * there is none. Both ends rely on Scheduler::current being the strand that runs.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Runtime.h"
#include "engine/routines/Scheduler.h"

namespace kv {

std::coroutine_handle<> Routine::promise_type::Leave::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    Strand& strand = *Engine::Get<Scheduler>().current;
    if (self.promise().subject)
        strand.subjects.pop_back();
    // An error is not passed along here: the caller rethrows it in await_resume.
    if (self.promise().caller)
        return self.promise().caller;
    strand.Finish(self.promise().error);
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    Join(*Engine::Get<Scheduler>().current);
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error)
        std::rethrow_exception(frame.promise().error);
}

void Routine::Join(Strand& strand) const {
    if (const std::optional<Ref<Object>>& subject = frame.promise().subject)
        strand.subjects.push_back(*subject);
}

void RoutineHandle::Stop() const {
    if (strand)
        strand->Stop();
}

Routine While(std::function<bool()> condition) {
    while (condition())
        co_await NextFrame();
}

Routine Until(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

} // namespace kv
