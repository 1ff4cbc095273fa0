/*
 * Plays a social network's login and graph for one account kept in the phone's store. Nobody
 * counts as logged in until the posted step of Initialize has run, even if the store still holds
 * an account from an earlier launch. LogIn lets the player pick an account, and the token and
 * graph answers are then built from its name.
 */
#include "sdk/SocialLogin.h"

#include "sdk/desktop/PhoneStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kv::sdk::SocialLogin {
namespace {

using Simulation::Service;

struct Client {
    bool initialized = false;
    Callback<bool> gameShown;
};

Client& client() {
    return Engine::Get<Client>();
}

PhoneStore::Accounts accounts() {
    return {"social", Service::Social};
}

// The local server knows these two friends by their ids.
nlohmann::json Friends() {
    return {{"data", {{{"id", "friend-1"}}, {{"id", "friend-2"}}}}};
}

nlohmann::json Me() {
    const std::string name = accounts().Name();
    // Without a space, find gives npos and substr takes the whole name.
    const std::string firstName = name.substr(0, name.find(' '));
    // The key contains the account's name, so each account keeps an id of its own when players
    // switch.
    return {{"id", PhoneStore::Token(accounts().Key("id"))},
            {"name", name},
            {"first_name", firstName},
            {"email", firstName + "@example.com"}};
}

} // namespace

void Initialize(Action done, Callback<bool> gameShown) {
    client().gameShown = gameShown;
    Engine::Post([done] {
        // The flag goes up before done runs, so done can already rely on it.
        client().initialized = true;
        done();
    });
}

bool IsInitialized() {
    return client().initialized;
}

void ActivateApp() {
    Simulation::Journal().emplace_back("social activation");
}

void LogIn(const std::vector<std::string>& readPermissions, Action done) {
    Simulation::Journal().push_back(fmt::format("social login {}", fmt::join(readPermissions, " ")));
    // Only a sheet covers the game. The outcome is read once, so hiding and showing stay paired
    // even if it is changed while the picker is open.
    const bool coversGame = OutcomeOf(Service::Social) == Simulation::Outcome::Ask;
    if (coversGame)
        Simulation::Answer(client().gameShown, false);
    accounts().Pick("Social login", "mark_social", [done, coversGame](bool) {
        if (coversGame)
            client().gameShown(true);
        // This runs after a cancel too and does not say which it was: the caller learns that from
        // IsLoggedIn.
        done();
    });
}

bool IsLoggedIn() {
    return IsInitialized() && !accounts().Name().empty();
}

void LogOut() {
    accounts().SignOut();
}

std::string AccessToken() {
    return IsLoggedIn() ? PhoneStore::Token(accounts().Key("token")) : "";
}

void Query(const std::string& path, Callback<GraphResult> done) {
    Decide(Service::Graph, [path, done](bool reached) {
        // Login is tested when the answer is delivered, so logging out meanwhile gives the error.
        // Any path but the friends' one gets the player's own profile.
        if (reached && IsLoggedIn())
            done({.json = (path == "/me/friends" ? Friends() : Me()).dump()});
        else
            done({.error = "The graph cannot be reached"});
    });
}

} // namespace kv::sdk::SocialLogin
