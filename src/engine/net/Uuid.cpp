/*
 * Draws 16 random bytes from OpenSSL, marks them as a version 4 UUID and prints them in
 * hexadecimal.
 */
#include "engine/net/Uuid.h"

#include <openssl/rand.h>

namespace kv {

std::string NewUuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1)
        throw std::runtime_error("the system has no randomness to give");
    bytes[6] = (bytes[6] & 0x0f) | 0x40; // the version
    bytes[8] = (bytes[8] & 0x3f) | 0x80; // the variant

    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Ascending, as each position counts the hyphens already inserted.
    for (const size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, 1, '-');
    return text;
}

} // namespace kv
