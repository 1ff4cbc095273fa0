#pragma once

#include "engine/core/Callback.h"

namespace kv::sdk::AppleSignIn {

struct Result {
    std::string error; // empty on success
    std::string identityToken;
    std::string displayName;
};

void Request(Callback<Result> done);

} // namespace kv::sdk::AppleSignIn
