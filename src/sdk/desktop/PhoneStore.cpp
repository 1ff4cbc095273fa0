/*
 * Keeps string values in a file, with a flag that tells whether memory is ahead of the disk. Both
 * setters skip the write when the value is unchanged and nothing is pending. They part when a
 * write fails: one keeps the new value, the other restores the old. A missing key reads as an
 * empty string.
 */
#include "sdk/desktop/PhoneStore.h"

#include "engine/storage/SaveFile.h"
#include "sdk/desktop/PhoneSheet.h"

#include <random>

namespace kv::sdk::PhoneStore {
namespace {

constexpr int kTokenDigits = 24;

struct File : SaveFile {
    File() : SaveFile("phone.json") {}

    bool Write() {
        unsaved = !Save();
        return !unsaved;
    }

    bool unsaved = false; // a value in memory has yet to reach the disk
};

} // namespace

std::string Get(const std::string& key) {
    return Engine::Get<File>().Get<std::string>(key, "");
}

bool Set(const std::string& key, const std::string& value) {
    File& file = Engine::Get<File>();
    // While an earlier write is pending, setting an equal value still tries the disk again.
    // Setting an absent key to an empty string counts as unchanged and creates no entry.
    if (Get(key) == value && !file.unsaved)
        return true;
    file.Set(key, value);
    return file.Write();
}

bool SetIfSaved(const std::string& key, const std::string& value) {
    File& file = Engine::Get<File>();
    if (Get(key) == value && !file.unsaved)
        return true;
    // Has tells an absent key from one that holds an empty string, so the rollback can remove the
    // key instead of leaving an empty value.
    const std::optional<std::string> before = file.Has(key) ? std::optional(file.Get<std::string>(key)) : std::nullopt;
    file.Set(key, value);
    if (file.Write())
        return true;
    // What the disk does not hold, the phone does not remember either: a later write would save it after all.
    if (before)
        file.Set(key, *before);
    else
        file.Delete(key);
    // The unsaved flag stays up after the rollback, so the next setter writes even if its value is
    // unchanged.
    return false;
}

std::string Token(const std::string& key) {
    std::string token = Get(key);
    if (token.empty()) {
        std::random_device entropy;
        std::generate_n(std::back_inserter(token), kTokenDigits, [&] { return char('0' + entropy() % 10); });
        // SetIfSaved would forget the token after a failed write, and the next call would then
        // make a different one.
        Set(key, token);
    }
    return token;
}

const std::vector<std::string>& Accounts::People() {
    static const std::vector<std::string> people{"Robin Archer", "Morgan Smith"};
    return people;
}

void Accounts::Pick(const std::string& title, const std::string& picture, std::function<void(bool)> done) const {
    const std::vector<std::string>& names = People();
    PhoneSheet::Ask(
        service,
        {.title = title, .picture = picture, .body = "Choose an account.", .choices = names, .leave = "Cancel"},
        [key = platform + ".account", names, done](std::optional<int> choice) {
            // The choice is an index into the names given to the sheet, so 1 stores the second.
            // Cancelling leaves the earlier account signed in.
            if (choice)
                Set(key, names[size_t(*choice)]);
            done(choice.has_value());
        });
}

} // namespace kv::sdk::PhoneStore
