/*
 * Backs the free preference functions with one JSON save file, kept in a Store that the engine
 * hands out. Setters and deletions change only the values in memory; the disk is written when
 * Flush runs, called directly, on a pause or as the Store is destroyed.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/storage/SaveFile.h"

namespace kv::Preferences {
namespace {

struct Store : System {
    ~Store() override { Flush(); }

    void OnPause(bool) override { Flush(); }

    void Flush() {
        std::string current = file.RawText();
        // Comparing first means that unchanged values cost no write. A failed save leaves `saved`
        // as it was, so the next Flush tries again.
        if (current != saved && file.Save())
            saved = std::move(current);
    }

    SaveFile file{"preferences.json"};
    // Must stay declared after `file`, from which it is initialised.
    std::string saved = file.RawText();
};

SaveFile& File() {
    return Engine::Get<Store>().file;
}

template <class T>
T Get(std::string_view key, T fallback) {
    try {
        return File().Get(key, fallback);
    } catch (const StorageError&) {
        return fallback;
    }
}

} // namespace

int32_t GetInt(std::string_view key, int32_t fallback) {
    // Read as a double, so that a stored 2.5 reaches ToInt whole instead of being cut to 2 by the
    // JSON library.
    return ToInt(Get<double>(key, fallback));
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int32_t value) {
    File().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    File().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    File().Set(key, value);
}

bool Has(std::string_view key) {
    return File().Has(key);
}

void Delete(std::string_view key) {
    File().Delete(key);
}

void DeleteAll() {
    File().DeleteAll();
}

void Flush() {
    Engine::Get<Store>().Flush();
}

} // namespace kv::Preferences
