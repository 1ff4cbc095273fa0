#pragma once

#include "sdk/desktop/Simulation.h"

#include <optional>

// What the simulated phone remembers. It has a file of its own in the profile, out of the game's reach.
namespace kv::sdk::PhoneStore {

std::string Get(const std::string& key);
// Whether the value is on the disk. When it could not be written, the value before it stays.
bool Set(const std::string& key, const std::string& value);

// Random digits, made at the first call for that key.
std::string Token(const std::string& key);

// The two people who have an account with each platform on this phone.
class Accounts {
public:
    Accounts(std::string platform, Simulation::Service service) : platform(std::move(platform)), service(service) {}

    // Shows the account picker. `done` hears whether somebody signed in.
    void Pick(const std::string& title, const std::string& picture, std::function<void(bool)> done) const;
    void SignOut() const { Set(platform + ".account", ""); }

    std::string Name() const { return Get(platform + ".account"); } // empty while nobody is signed in
    std::string Key(const std::string& item) const { return platform + "." + Name() + "." + item; }

private:
    std::string platform;
    Simulation::Service service;
};

} // namespace kv::sdk::PhoneStore
