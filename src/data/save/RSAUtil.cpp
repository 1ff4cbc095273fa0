/*
 * Hands texts to the RSA key and turns its CryptoError into a warning and an empty result.
 */
#include "data/save/RSAUtil.h"

namespace kv::VantorGuard {

std::optional<std::string> RSAUtil::Encryption(std::string_view Target) const {
    // Only CryptoError is caught; other exceptions reach the caller.
    try {
        return RSA.Encrypt(Target);
    } catch (const CryptoError& error) {
        Log::Warning("RSAUtil.Encryption - {}", error.what());
        return std::nullopt;
    }
}

// Reads only what was encrypted with this object's key pair.
std::optional<std::string> RSAUtil::Decryption(std::string_view encriptedTarget) const {
    try {
        return RSA.Decrypt(encriptedTarget);
    } catch (const CryptoError& error) {
        Log::Warning("RSAUtil.Decryption - {}", error.what());
        return std::nullopt;
    }
}

} // namespace kv::VantorGuard
