#pragma once

#include "engine/core/Callback.h"

#include <optional>

namespace kv::sdk::Push {

struct Message {
    std::optional<std::string> notificationBody; // none in a message that only carries data
};

void Subscribe(Callback<std::string> tokenReceived, Callback<Message> messageReceived);

} // namespace kv::sdk::Push
