#pragma once

#include "engine/storage/Profile.h"
#include "engine/time/DateTime.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace kv {

void to_json(nlohmann::json& json, const DateTime& time);
void from_json(const nlohmann::json& json, DateTime& time);

// Typed values under keys, in one file of the profile: read at construction, written as a whole by `Save`. A value is
// a number, a text, a DateTime, a container, or a record with `to_json` and `from_json`.
// The JSON library is slow to compile: include this header from .cpp files only.
class SaveFile {
public:
    static constexpr std::string_view kDefaultName = "progress.json";

    // A damaged file is set aside, and reads as one that does not exist.
    explicit SaveFile(std::string_view name = kDefaultName);

    bool Exists() const { return exists; }
    bool Has(std::string_view key) const { return values.contains(key); }

    // Throws a StorageError when the key is missing or holds something else.
    template <class T>
    T Get(std::string_view key) const {
        try {
            return values.at(key).get<T>();
        } catch (const nlohmann::json::exception&) {
            FailToRead(key);
        }
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }

    template <class T>
    void Set(std::string_view key, const T& value) {
        values[key] = value;
    }

    void Delete(std::string_view key) { values.erase(key); }
    void DeleteAll() { values.clear(); }

    // All the values as one text that any installation can read.
    std::string RawText() const;
    // Replaces all the values. Throws a StorageError, and changes nothing, for a text that is no save file's.
    void SetRawText(std::string_view text);

    bool Save();

private:
    [[noreturn]] void FailToRead(std::string_view key) const;

    std::string name;
    nlohmann::json values = nlohmann::json::object();
    bool exists = false;
};

} // namespace kv
