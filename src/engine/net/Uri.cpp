/*
 * Splits an absolute address into origin and path, throwing if it cannot.
 */
#include "engine/net/Uri.h"

#include <algorithm>
#include <stdexcept>

namespace kv {

Uri::Uri(std::string_view text) {
    constexpr std::string_view kSchemeEnd = "://";
    // Cut first, so that a slash or "://" inside a query is not taken for structure.
    text = text.substr(0, text.find_first_of("?#"));
    const size_t scheme = text.find(kSchemeEnd);
    const bool hasBlanks = std::ranges::any_of(text, [](unsigned char letter) { return letter <= ' '; });
    if (scheme == 0 || scheme == std::string_view::npos || hasBlanks)
        throw std::invalid_argument("The address is malformed");

    const size_t host = scheme + kSchemeEnd.size();
    const size_t pathStart = std::min(text.find('/', host), text.size());
    if (pathStart == host)
        throw std::invalid_argument("The address has no host");
    origin = text.substr(0, pathStart);
    path = pathStart < text.size() ? text.substr(pathStart) : "/";
}

} // namespace kv
