#pragma once

#include "engine/Engine.h"
#include "framework/popups/PopupKinds.h"
#include "server/protocol/Items.h"

namespace kv {

// Shows a spinner for as long as it lives, so one cannot outlast a request that ends with its owner.
class ScopedSpinner {
public:
    explicit ScopedSpinner(std::optional<ePOPUP_PROCEEDING> key); // none shows nothing
    explicit ScopedSpinner(ItemActionType action);
    ~ScopedSpinner();
    ScopedSpinner(const ScopedSpinner&) = delete;
    ScopedSpinner& operator=(const ScopedSpinner&) = delete;

private:
    std::function<void()> close;
};

// How requests are repeated when they fail. Calls under way end silently when it is destroyed.
class CallPolicy : public Object {
public:
    static constexpr int kAttempts = 10;
    static constexpr float kRetryDelay = 0.1f; // real time, since the shop runs with the game paused

    template <class Record>
    using Attempt = std::function<Task<std::optional<Record>>()>;

    // The result of the first attempt that completes, with a record or without; none when they all fail.
    template <class Record>
    Task<std::optional<Record>> Try(Attempt<Record> attempt, std::optional<ePOPUP_PROCEEDING> spinnerKey = {}) {
        const ScopedSpinner spinner(spinnerKey);
        for (int count = 1; count <= kAttempts; ++count) {
            try {
                co_return co_await attempt();
            } catch (const std::exception& error) {
                if (count == kAttempts)
                    Log::Warning("A request failed {} times: {}", kAttempts, error.what());
            }
            co_await RealSeconds(kRetryDelay);
        }
        co_return std::nullopt;
    }

    // Opens the network popup and lasts until the player asks for another try.
    Task<> AskPlayerToRetry();
};

} // namespace kv
