#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Runtime.h"
#include "sdk/Push.h"

// The desktop's stand-ins for the phone services, as tests and playtest steer and observe them.
namespace kv::sdk::Simulation {

enum class Service {
    Games, // signing in
    Cloud,
    Social,
    Graph,
    Apple,
    AdsA,
    AdsB,
    Interstitial,
    Purchases,
    Web,
    Permissions,
    Internet,
};

enum class Outcome {
    Ask, // show the sheet and let the player decide; where there is no sheet, succeed
    Succeed,
    Fail,
    Silent, // never answer; an ad network has nothing ready
};

// Holds until it is set again.
void SetOutcome(Service service, Outcome outcome);
Outcome OutcomeOf(Service service);

void DeliverPush(Push::Message message);

// As another device of the player who is signed in could.
void OverwriteSavedGame(const std::string& name, const std::string& bytes);

// What the game has handed to the services in this run, a line each: "analytics wave_check wave=5".
std::vector<std::string>& Journal();

// Every order that the phone's store has charged on this profile, over all its launches, oldest first, finished or
// not: the store's own history of purchases.
std::vector<std::string> SoldOrders();

// Delivers an answer at the start of a frame.
template <class... Args>
void Answer(Callback<Args...> callback, std::type_identity_t<Args>... args) {
    Engine::Post([=] { callback(args...); });
}

// Answers a request that needs no sheet with whether it succeeded, unless the service is silent.
void Decide(Service service, std::function<void(bool succeeded)> done);

} // namespace kv::sdk::Simulation
