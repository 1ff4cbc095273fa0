#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kv {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A new RSA key pair that is never stored. Padding is PKCS#1 v1.5, and a cipher travels as Base64 text.
// Both operations throw a CryptoError.
class RsaKey {
public:
    RsaKey();
    ~RsaKey();

    std::string Encrypt(std::string_view plain) const; // at most 245 bytes
    std::string Decrypt(std::string_view cipher) const;

private:
    struct Pair;
    std::unique_ptr<Pair> pair;
};

} // namespace kv
