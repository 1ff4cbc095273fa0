/*
 * Cuts the names of enumerators out of a function signature that spells them, keeping an empty
 * name in the place of each value that has none.
 */
#include "engine/core/EnumNames.h"

namespace kv::detail {

// "... [Values = <kv::Gate::OPEN, (kv::Gate)1, ...>]" gives "OPEN", "", ...
std::vector<std::string_view> SplitSpelledValues(std::string_view signature) {
    constexpr std::string_view kOpening = "= <";
    std::string_view rest = signature.substr(signature.find(kOpening) + kOpening.size());
    rest = rest.substr(0, rest.rfind('>'));

    std::vector<std::string_view> names;
    while (!rest.empty()) {
        const size_t comma = std::min(rest.find(','), rest.size());
        const std::string_view value = rest.substr(0, comma);
        // In "kv::Gate::OPEN" the last match is a colon, and "OPEN" follows it. In "(kv::Gate)1"
        // it is the parenthesis, which marks a value without a name.
        const size_t last = value.find_last_of(":)");
        const bool named = last != std::string_view::npos && value[last] == ':';
        names.push_back(named ? value.substr(last + 1) : std::string_view());
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return names;
}

} // namespace kv::detail
