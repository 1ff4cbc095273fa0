#pragma once

#include "engine/core/Runtime.h"

#include <utility>

namespace kv {

// Does something when a scope is left, be it by its end, by an error or because its coroutine was stopped.
// It is a catch boundary: what the work uses may have gone in the same scene unload that stopped the coroutine.
template <class Work>
class ScopeExit {
public:
    explicit ScopeExit(Work work) : work(std::move(work)) {}
    ~ScopeExit() {
        try {
            work();
        } catch (...) {
            Engine::Report(std::current_exception(), "leaving a scope");
        }
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Work work;
};

} // namespace kv
