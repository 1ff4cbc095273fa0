#include "engine/routines/Routine.h"

#include "engine/core/Runtime.h"
#include "engine/routines/Scheduler.h"

namespace kv {

std::coroutine_handle<> Routine::promise_type::Leave::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    if (self.promise().caller)
        return self.promise().caller;
    Engine::Get<Scheduler>().current->Finish(self.promise().error);
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error)
        std::rethrow_exception(frame.promise().error);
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
