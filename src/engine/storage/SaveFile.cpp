/*
 * Holds a save as one JSON object in memory and exchanges it with a file of the profile as text.
 * Loading and importing both go through SetRawText, which parses and checks the text before it
 * replaces any value.
 */
#include "engine/storage/SaveFile.h"

#include <fmt/format.h>

namespace kv {
namespace {

constexpr int kDeepestNesting = 16;

// No save holds a real that would not fit an integer, or nesting that would exhaust the stack when it is written.
bool IsPlausible(const nlohmann::json& value, int depth = 0) {
    if (value.is_number_float())
        return std::abs(value.get<double>()) <= INT32_MAX;
    if (!value.is_structured())
        return true;
    // The root object has depth 0, so 16 containers may sit inside one another; a 17th is refused
    // even when empty.
    return depth < kDeepestNesting &&
           std::all_of(value.begin(), value.end(), [depth](const auto& item) { return IsPlausible(item, depth + 1); });
}

} // namespace

void to_json(nlohmann::json& json, const DateTime& time) {
    json = {{"ticks", time.Ticks()}};
}

void from_json(const nlohmann::json& json, DateTime& time) {
    time = DateTime::FromTicks(json.at("ticks").get<int64_t>());
}

SaveFile::SaveFile(std::string_view name) : name(name) {
    const std::optional<std::string> text = Profile::Read(name);
    if (!text)
        return;
    try {
        SetRawText(*text);
        exists = true;
    } catch (const StorageError&) {
        // `values` is still the empty object here, because SetRawText throws before it assigns.
        Profile::SetAside(name);
    }
}

std::string SaveFile::RawText() const {
    // Bytes that are not valid UTF-8 become replacement characters; the library's default handler
    // would throw.
    return values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SaveFile::SetRawText(std::string_view text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, malformed text parses to a discarded value, which is no object and so
    // fails here.
    if (!parsed.is_object() || !IsPlausible(parsed))
        throw StorageError(fmt::format("The text for {} is not a saved game", name));
    values = std::move(parsed);
}

bool SaveFile::Save() {
    const bool written = Profile::Write(name, RawText());
    // A failed write keeps the earlier file, so `exists` does not fall back to false.
    exists = exists || written;
    return written;
}

void SaveFile::FailToRead(std::string_view key) const {
    throw StorageError(fmt::format("{} has no usable value under '{}'", name, key));
}

} // namespace kv
