#pragma once

#include "sdk/desktop/Simulation.h"

#include <optional>
#include <string>
#include <vector>

// What the simulated phone remembers. It has a file of its own in the profile, out of the game's reach.
namespace kv::sdk::PhoneStore {

std::string Get(const std::string& key);
// Whether the value is on the disk. When it could not be written, the phone still holds it, and a later write that
// succeeds saves it with its own.
bool Set(const std::string& key, const std::string& value);
// Whether the value is on the disk. When it could not be written, the phone holds the value before it, as if nothing
// had been set: for a record that must exist on the disk or not at all, such as that of a charge.
bool SetIfSaved(const std::string& key, const std::string& value);

// Random digits, made at the first call for that key. They stay the same for the rest of the launch even while the
// file cannot be written.
std::string Token(const std::string& key);

// The two people who have an account with each platform on this phone.
class Accounts {
public:
    Accounts(std::string platform, Simulation::Service service) : platform(std::move(platform)), service(service) {}

    // Shows the account picker. `done` hears whether somebody signed in.
    void Pick(const std::string& title, const std::string& picture, std::function<void(bool)> done) const;
    void SignOut() const { Set(platform + ".account", ""); }

    // In the order of the picker's choices.
    static const std::vector<std::string>& People();

    std::string Name() const { return Get(platform + ".account"); } // empty while nobody is signed in
    std::string Key(const std::string& item) const { return KeyOf(Name(), item); }
    std::string KeyOf(const std::string& person, const std::string& item) const {
        return platform + "." + person + "." + item;
    }

private:
    std::string platform;
    Simulation::Service service;
};

} // namespace kv::sdk::PhoneStore
