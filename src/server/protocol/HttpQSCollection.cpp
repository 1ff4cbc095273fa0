/*
 * Collects names and values and writes them as the text of a query, encoding the values on the way
 * out.
 */
#include "server/protocol/HttpQSCollection.h"

namespace kv::QwSocket {
namespace {

// Anything else is escaped, including "~", "'" and ",".
bool IsKeptInQuery(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           std::string_view("-_.!*()").find(letter) != std::string_view::npos;
}

} // namespace

// A name that is set again keeps its place: a=1, b=2, then a=3 gives "a=3&b=2".
HttpQSCollection& HttpQSCollection::Set(std::string name, std::string value) {
    const auto found = std::ranges::find(entries, name, [](const auto& entry) { return entry.first; });
    if (found == entries.end())
        entries.emplace_back(std::move(name), std::move(value));
    else
        found->second = std::move(value);
    return *this;
}

std::string HttpQSCollection::ToString() const {
    std::string text;
    // Even an empty name and value leave "=" in the text, so the emptiness test holds for the
    // first section only.
    for (const FormSection& section : ToFormData())
        text += (text.empty() ? "" : "&") + section.name + "=" + section.data;
    return text;
}

std::vector<HttpQSCollection::FormSection> HttpQSCollection::ToFormData() const {
    std::vector<FormSection> sections;
    for (const auto& [name, value] : entries)
        sections.push_back({name, HttpUtility::UrlEncode(value)});
    return sections;
}

// Works byte by byte: "100%" becomes "100%25". The cast to uint8_t keeps bytes above 0x7F from
// being formatted as negative numbers.
std::string HttpUtility::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        if (IsKeptInQuery(letter))
            encoded += letter;
        else
            encoded += letter == ' ' ? "+" : fmt::format("%{:02X}", uint8_t(letter));
    }
    return encoded;
}

} // namespace kv::QwSocket
