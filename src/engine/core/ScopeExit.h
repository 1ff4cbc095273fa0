#pragma once

#include <utility>

namespace kv {

// Does something when a scope is left, be it by its end, by an error or because its coroutine was stopped.
template <class Work>
class ScopeExit {
public:
    explicit ScopeExit(Work work) : work(std::move(work)) {}
    ~ScopeExit() { work(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Work work;
};

} // namespace kv
