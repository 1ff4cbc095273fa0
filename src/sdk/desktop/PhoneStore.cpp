#include "sdk/desktop/PhoneStore.h"

#include "engine/storage/SaveFile.h"
#include "sdk/desktop/PhoneSheet.h"

#include <random>

namespace kv::sdk::PhoneStore {
namespace {

constexpr int kTokenDigits = 24;

struct File : SaveFile {
    File() : SaveFile("phone.json") {}
};

} // namespace

std::string Get(const std::string& key) {
    return Engine::Get<File>().Get<std::string>(key, "");
}

bool Set(const std::string& key, const std::string& value) {
    if (Get(key) == value)
        return true;
    Engine::Get<File>().Set(key, value);
    return Engine::Get<File>().Save();
}

std::string Token(const std::string& key) {
    std::string token = Get(key);
    if (token.empty()) {
        std::random_device entropy;
        std::generate_n(std::back_inserter(token), kTokenDigits, [&] { return char('0' + entropy() % 10); });
        Set(key, token);
    }
    return token;
}

void Accounts::Pick(const std::string& title, const std::string& picture, std::function<void(bool)> done) const {
    const std::vector<std::string> names{"Robin Archer", "Morgan Smith"};
    PhoneSheet::Ask(
        service,
        {.title = title, .picture = picture, .body = "Choose an account.", .choices = names, .leave = "Cancel"},
        [key = platform + ".account", names, done](std::optional<int> choice) {
            if (choice)
                Set(key, names[size_t(*choice)]);
            done(choice.has_value());
        });
}

} // namespace kv::sdk::PhoneStore
