/*
 * Fills numbered placeholders in text patterns and parses numbers strictly, along with a few
 * helpers for trimming, splitting and replacing. FormatList hands each placeholder to
 * FillPlaceholder, which picks the argument and lets Show format it by type. A styled number is
 * first written as its plain decimal digits, and rounding, padding and grouping then work on that
 * text. Something that cannot be filled is no error: it stays in the result as written.
 */
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kv {
namespace {

// The largest count that a letter style accepts: "F99" is a style, "F100" is not.
constexpr size_t kMostDigits = 99;
constexpr size_t kDefaultDecimals = 2;

// Both kinds of style are reduced to these limits. Decimals between the fewest and the most are
// shown only as far as they are not trailing zeros.
struct NumberStyle {
    size_t fewestDigits = 1;
    size_t fewestDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
};

// "D2", "F1", "n0".
std::optional<NumberStyle> ReadLetterStyle(std::string_view style) {
    // A lone letter has no count to parse: "N" then means two decimals and "D" one digit. The
    // second test refuses a count that is there but unusable, as in "Fx".
    const std::optional<uint32_t> given = ParseUInt(style.substr(1));
    if (style.size() > 1 && (!given || *given > kMostDigits))
        return std::nullopt;
    const size_t decimals = given ? *given : kDefaultDecimals;
    switch (style[0]) {
    case 'D':
    case 'd': return NumberStyle{.fewestDigits = std::max(given.value_or(1), 1u)};
    case 'F':
    case 'f': return NumberStyle{1, decimals, decimals, false};
    case 'N':
    case 'n': return NumberStyle{1, decimals, decimals, true};
    default: return std::nullopt;
    }
}

// "00", "#", "#,##0.0#".
NumberStyle ReadPictureStyle(std::string_view style) {
    // Without a point, `whole` is the entire style and `decimals` is empty. "#,##0.0#" gives at
    // least one digit, grouping, and one to two decimals. "#" asks for no digit at all, so a zero
    // shows as an empty text.
    const size_t point = std::min(style.find('.'), style.size());
    const std::string_view whole = style.substr(0, point);
    const std::string_view decimals = style.substr(std::min(point + 1, style.size()));
    return {.fewestDigits = size_t(std::ranges::count(whole, '0')),
            .fewestDecimals = size_t(std::ranges::count(decimals, '0')),
            .mostDecimals = decimals.size(),
            .grouped = whole.find(',') != std::string_view::npos};
}

std::optional<NumberStyle> ReadStyle(std::string_view style) {
    // A style made up only of these four characters is a picture; anything else has to start with
    // a known letter.
    return style.find_first_not_of("0#,.") == std::string_view::npos ? ReadPictureStyle(style) : ReadLetterStyle(style);
}

// The shortest decimal that reads back as the same value, so that 1.15f rounds as the 1.15 that was meant.
template <class Number>
std::string PlainDigits(Number number) {
    // Fixed notation can be long: the tiniest doubles need over 300 zeros behind the point. Even
    // so, the longest result stays below 330 characters.
    std::array<char, 400> buffer;
    char* const end = buffer.data() + buffer.size();
    if constexpr (std::is_floating_point_v<Number>)
        return {buffer.data(), std::to_chars(buffer.data(), end, number, std::chars_format::fixed).ptr};
    else
        return {buffer.data(), std::to_chars(buffer.data(), end, number).ptr};
}

// The digits of an unsigned decimal without its point, rounded to end `decimals` places behind it.
std::string RoundedDigits(std::string_view plain, size_t decimals) {
    // For 9.96 and one decimal, the digits are "0996". The last one, 6, rounds up, and the carry
    // turns "099" into "100", which stands for 10.0.
    const size_t point = std::min(plain.find('.'), plain.size());
    // The extra zero in front gives a carry out of the highest digit a place to land, so the loop
    // below ends before it runs off the text.
    std::string digits = "0" + ReplaceAll(plain, ".", "");
    // Keeps exactly one digit beyond those wanted, cutting the rest or filling up with zeros. That
    // digit alone decides, so halves round away from zero.
    digits.resize(1 + point + decimals + 1, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : char(*digit + 1);
    }
    return digits;
}

std::string ApplyStyle(std::string_view plain, const NumberStyle& style) {
    // The style N2 takes -1234.5 through the digits "0123450" to "01234" and "50", and on to
    // "-1,234.50".
    const bool negative = plain.starts_with('-');
    const std::string digits = RoundedDigits(plain.substr(negative), style.mostDecimals);
    // Tested after rounding, so that -0.004 with two decimals shows as "0.00" without a minus.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    whole.erase(0, whole.find_first_not_of('0'));
    // Padding comes before grouping, so added zeros are grouped as well: 5 in the style "0,000"
    // gives "0,005".
    whole.insert(0, style.fewestDigits - std::min(style.fewestDigits, whole.size()), '0');
    // Commas go in from the right, which leaves the positions still to be visited unchanged:
    // 1234567 gets one at 4, then one at 1.
    for (size_t end = whole.size(); style.grouped && end > 3; end -= 3)
        whole.insert(end - 3, 1, ',');
    while (decimals.size() > style.fewestDecimals && decimals.back() == '0')
        decimals.pop_back();
    return (negative && !zero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::optional<std::string> Show(const std::string& text, std::string_view) {
    return text;
}

std::optional<std::string> Show(DateTime time, std::string_view style) {
    return style.empty() ? time.ToString() : time.ToString(style);
}

template <class Number>
std::optional<std::string> Show(Number number, std::string_view style) {
    // Infinity and NaN ignore the style, since their text has no digits to round.
    if (style.empty() || !std::isfinite(double(number)))
        return PlainDigits(number);
    const std::optional<NumberStyle> read = ReadStyle(style);
    return read ? std::optional(ApplyStyle(PlainDigits(number), *read)) : std::nullopt;
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
    // "0:N2" is argument 0 in the style "N2". Only the first colon separates, so a time style may
    // hold colons of its own.
    const size_t colon = inside.find(':');
    const std::optional<uint32_t> index = ParseUInt(inside.substr(0, colon));
    if (!index || *index >= args.size())
        return std::nullopt;
    const std::string_view style = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
    return std::visit([&](const auto& value) { return Show(value, style); }, args[*index].value);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so one is dropped here. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up, so "12px" is no number. Values out of range fail as well,
    // and so do "inf" and "nan", which from_chars accepts for reals.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(double(number)))
        return std::nullopt;
    return number;
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    while (!pattern.empty()) {
        // In "{{0}}" the part up to the first closing brace is "{0", which is no index. The
        // doubled braces then shrink to single ones, and the result reads "{0}".
        const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : FillPlaceholder(pattern.substr(1, close - 1), args);
        if (filled) {
            // Filled text goes straight to the result and is not scanned again, so braces inside
            // an argument stay as they are.
            result += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern[0];
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseNumber<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<uint32_t> ParseUInt(std::string_view text) {
    return ParseNumber<uint32_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For a blank text, find_last_not_of returns npos, and adding 1 wraps it to 0, which gives an
    // empty result.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator skips the loop, which would otherwise never end, and the text comes back
    // as one piece. Neighbouring separators give empty pieces: "a..b" splits into "a", "" and "b".
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Joining the pieces puts `to` wherever `from` stood. The inserted text is not searched again,
    // and an empty `from` changes nothing.
    return fmt::to_string(fmt::join(Split(text, from), to));
}

} // namespace kv
