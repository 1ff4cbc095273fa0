#pragma once

#include <string>
#include <string_view>

namespace kv {

// An absolute address, as far as requests are built on it.
struct Uri {
    // Throws std::invalid_argument unless the text has a scheme and a host. A query and a fragment are dropped.
    explicit Uri(std::string_view text);

    std::string ToString() const { return origin + path; }

    std::string origin; // "https://example.org:8443"
    std::string path;   // "/" at the least
};

} // namespace kv
