/*
 * Encrypts short texts to Base64 and decrypts them again with an RSA pair generated in the
 * constructor. Both directions share Transform, which is handed the matching two OpenSSL
 * functions, and failures pass through Require to become a CryptoError.
 */
#include "engine/storage/RsaKey.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace kv {
namespace {

// A block is 2048 / 8 = 256 bytes. PKCS#1 v1.5 padding takes at least 11 of them, which leaves 245
// for the plain text.
constexpr unsigned kKeyBits = 2048;

void Require(bool succeeded) {
    if (succeeded)
        return;
    // The queue can be empty, as after decoding an empty text; the fixed message serves then.
    // Clearing it keeps a leftover error from being blamed on a later call.
    const char* reason = ERR_reason_error_string(ERR_peek_error());
    ERR_clear_error();
    throw CryptoError(reason ? reason : "the text is no cipher");
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    // Each group of 3 bytes, the last one filled up, gives 4 characters: 256 bytes become 344.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Bytes(text), Bytes(bytes), int(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Bytes(bytes), Bytes(text), int(text.size()));
    Require(size > 0);
    // EVP_DecodeBlock counts padding as decoded bytes. A text ending in "==" passes both tests:
    // 344 characters decode to 258 bytes, less 2 is 256.
    const int padding = int(text.ends_with("=")) + int(text.ends_with("=="));
    bytes.resize(size_t(size - padding));
    return bytes;
}

std::string Transform(EVP_PKEY* key, decltype(EVP_PKEY_encrypt_init)* begin, decltype(EVP_PKEY_encrypt)* apply,
                      std::string_view input) {
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key, nullptr),
                                                                              EVP_PKEY_CTX_free);
    Require(context && begin(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0);
    std::string output(kKeyBits / 8, '\0');
    size_t size = output.size();
    // `size` goes in as the room in the buffer and comes back as the length used, which after a
    // decryption is shorter than the block.
    Require(apply(context.get(), Bytes(output), &size, Bytes(input), input.size()) > 0);
    output.resize(size);
    return output;
}

} // namespace

struct RsaKey::Pair {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_RSA_gen(kKeyBits), EVP_PKEY_free};
};

RsaKey::RsaKey() : pair(std::make_unique<Pair>()) {
    Require(pair->key != nullptr);
}

RsaKey::~RsaKey() = default;

std::string RsaKey::Encrypt(std::string_view plain) const {
    return ToBase64(Transform(pair->key.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, plain));
}

std::string RsaKey::Decrypt(std::string_view cipher) const {
    return Transform(pair->key.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, FromBase64(cipher));
}

} // namespace kv
