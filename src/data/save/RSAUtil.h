#pragma once

#include "engine/storage/RsaKey.h"

#include <optional>

namespace kv::VantorGuard {

// Encrypts short texts with a key pair that lasts as long as this object. A failure is logged and answers none.
class RSAUtil {
public:
    std::optional<std::string> Encryption(std::string_view Target) const;
    std::optional<std::string> Decryption(std::string_view encriptedTarget) const;

private:
    RsaKey RSA;
};

} // namespace kv::VantorGuard
