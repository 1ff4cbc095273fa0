#pragma once

#include "engine/core/Runtime.h"
#include "engine/routines/Routine.h"

#include <optional>

namespace kv {

namespace detail {

template <class T>
struct TaskState : Strand {
    TaskState() { isTask = true; }

    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

template <class T>
struct TaskReturn {
    void return_value(T value) { state->value = std::move(value); }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct TaskReturn<void> {
    void return_void() {}

    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

} // namespace detail

// Work with a result. It starts at once, goes on whether or not anybody keeps or awaits it, and is not stopped with
// routines. A task that is a method of an Object ends silently when that object is destroyed: its locals are
// destroyed, and whoever awaits it ends the same way. An error that nobody awaits is logged.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        struct Enter : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> self) const {
                self.promise().state->Begin(self, self.promise().owner);
            }
        };

        promise_type() = default;

        template <class Self, class... Parameters>
            requires std::is_base_of_v<Object, Self>
        explicit promise_type(Self& self, Parameters&...) : owner(const_cast<std::remove_const_t<Self>*>(&self)) {}

        Task get_return_object() { return Task(this->state); }
        Enter initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept {
            this->state->Finish(error);
            return {};
        }
        void unhandled_exception() { error = std::current_exception(); }

        Object* owner = nullptr;
        std::exception_ptr error;
    };

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

    bool Done() const { return state->Done(); }

    // Of a task that is done; throws what it failed with.
    T Result() const {
        state->Observe();
        if constexpr (!std::is_void_v<T>)
            return state->value.value();
    }

    bool await_ready() const { return Done(); }
    void await_suspend(std::coroutine_handle<> waiter) const { Wait{.strand = state}.await_suspend(waiter); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskState<T>> state;
};

// The producing end of a task whose result comes from outside. The first answer counts, and it reaches the task at
// the start of a frame, never inside the call that gives it.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    template <class... Result>
    void Resolve(Result... result) const {
        if (!state->value)
            state->value.emplace(std::move(result)...);
        Settle(nullptr);
    }

    template <class Error>
    void Fail(Error error) const {
        Settle(std::make_exception_ptr(std::move(error)));
    }

private:
    void Settle(std::exception_ptr error) const {
        Engine::Post([state = state, error] {
            // An answer that nobody is left to hear is no fault.
            if (state->Done() || state.use_count() == 1)
                return;
            state->Finish(error);
            state->WakeWaiters();
        });
    }

    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
};

} // namespace kv
