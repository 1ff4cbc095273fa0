#include "engine/storage/SaveFile.h"

#include <fmt/format.h>

namespace kv {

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
        Profile::SetAside(name);
    }
}

std::string SaveFile::RawText() const {
    return values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SaveFile::SetRawText(std::string_view text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object())
        throw StorageError(fmt::format("The text for {} is not a saved game", name));
    values = std::move(parsed);
}

bool SaveFile::Save() {
    const bool written = Profile::Write(name, RawText());
    exists = exists || written;
    return written;
}

void SaveFile::FailToRead(std::string_view key) const {
    throw StorageError(fmt::format("{} has no usable value under '{}'", name, key));
}

} // namespace kv
