#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// Names are known for the values from 0 up to this limit. Specialise it for an enumeration with larger values.
template <class E>
inline constexpr int kEnumLimit = 64;

namespace detail {

// The compiler spells the values out in this function's signature: by name where they have one, else as a cast.
template <auto... Values>
constexpr const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<std::string_view> SplitSpelledValues(std::string_view signature);

template <class E>
const std::vector<std::string_view>& NamesOf() {
    static const auto names = SplitSpelledValues([]<int... I>(std::integer_sequence<int, I...>) {
        return SpellValues<static_cast<E>(I)...>();
    }(std::make_integer_sequence<int, kEnumLimit<E>>()));
    return names;
}

} // namespace detail

// Whether a value of a scoped enumeration is one that it declares.
template <class E>
bool IsDeclared(E value) {
    const auto& names = detail::NamesOf<E>();
    const auto index = static_cast<size_t>(value);
    return index < names.size() && !names[index].empty();
}

// The name under which a value of a scoped enumeration is declared, or its decimal digits when it has none.
template <class E>
std::string EnumName(E value) {
    return IsDeclared(value) ? std::string(detail::NamesOf<E>()[static_cast<size_t>(value)])
                             : std::to_string(static_cast<long long>(value));
}

// The names that a scoped enumeration declares, in the order of their values.
template <class E>
std::vector<std::string> DeclaredNames() {
    std::vector<std::string> declared;
    for (const std::string_view name : detail::NamesOf<E>()) {
        if (!name.empty())
            declared.emplace_back(name);
    }
    return declared;
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = detail::NamesOf<E>();
    for (size_t i = 0; i < names.size(); ++i) {
        if (!name.empty() && names[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace kv
