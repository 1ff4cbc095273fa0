#pragma once

#include "engine/core/EnumNames.h"
#include "engine/time/DateTime.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text from patterns that tables, translators and servers supply, and numbers from text. No locale is consulted.
namespace kv {

// One value for a placeholder. Enumerations show by name, and booleans as "True" and "False".
struct FormatArg {
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(DateTime time) : value(time) {}

    template <std::integral T>
    FormatArg(T number) {
        if constexpr (std::same_as<T, bool>)
            value = std::string(number ? "True" : "False");
        else if constexpr (std::is_signed_v<T>)
            value = int64_t(number);
        else
            value = uint64_t(number);
    }

    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E enumerator) : value(EnumName(enumerator)) {}

    std::variant<int64_t, uint64_t, float, double, std::string, DateTime> value;
};

// `Format` for arguments that are known only at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

// Fills "{index}" and "{index:style}"; "{{" and "}}" are braces. A placeholder that is malformed, has no argument or
// has a style that does not suit its argument stays as written. Halves round away from zero. Texts ignore the style.
//
//   D2, 00   at least two digits      F1, 0.0   one decimal      n0, #,##0   thousands separated by commas
//   #        nothing for zero         a date pattern, for a DateTime
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// None unless the whole text, but for blanks around it, is one decimal number that fits the type.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint32_t> ParseUInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);

// The pieces between the separators, empty ones included: there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace kv
