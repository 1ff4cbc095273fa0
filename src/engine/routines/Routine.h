#pragma once

#include "engine/routines/Strand.h"

#include <utility>

namespace kv {

// Waits, for routines and tasks alike. Every one of them lasts at least until its next turn.
inline Wait NextFrame() {
    return {};
}
inline Wait EndOfFrame() {
    return {.phase = Phase::EndOfFrame};
}
inline Wait PhysicsStep() {
    return {.phase = Phase::Step};
}
inline Wait Seconds(float seconds) {
    return {.gameSeconds = seconds};
}
inline Wait RealSeconds(float seconds) {
    return {.realSeconds = seconds};
}

// Behaviour that spans frames. A routine does nothing until it is started on a component (Component::StartRoutine) or
// awaited by another, of which it then is a part: it stops with it, and its errors pass to it. Whoever runs
// a routine that is a method of another object is stopped, rather than resumed, once that object is destroyed.
class [[nodiscard]] Routine {
public:
    using MustBeStarted = void;

    struct promise_type {
        struct Leave : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
        };

        promise_type() = default;
        template <class Self, class... Parameters>
            requires std::is_base_of_v<Object, Self>
        explicit promise_type(Self& self, Parameters&...) : subject(const_cast<std::remove_const_t<Self>*>(&self)) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Leave final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::optional<Ref<Object>> subject; // its `this`
        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class Component;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    void Join(Strand& strand) const;

    std::coroutine_handle<promise_type> frame;
};

// A routine that was started. Awaiting it lasts until it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Strand> strand) : strand(std::move(strand)) {}

    bool IsRunning() const { return strand && !strand->Done(); }
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> waiter) const { Wait{.strand = strand}.await_suspend(waiter); }
    void await_resume() const {}

private:
    std::shared_ptr<Strand> strand;
};

// These test at once, and then once a frame.
Routine While(std::function<bool()> condition);
Routine Until(std::function<bool()> condition);

} // namespace kv
