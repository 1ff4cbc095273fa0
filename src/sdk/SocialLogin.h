#pragma once

#include "engine/core/Callback.h"

// The social network's login and graph.
namespace kv::sdk::SocialLogin {

struct GraphResult {
    std::string error; // empty on success
    std::string json;
};

// `gameShown` hears false when one of the service's screens covers the game, and true when it has gone.
void Initialize(Action done, Callback<bool> gameShown);
bool IsInitialized();
void ActivateApp();

// Whether it worked shows in IsLoggedIn.
void LogIn(const std::vector<std::string>& readPermissions, Action done);
bool IsLoggedIn();
void LogOut();
std::string AccessToken();

// GET on the graph: "/me?fields=id,name", "/me/friends".
void Query(const std::string& path, Callback<GraphResult> done);

} // namespace kv::sdk::SocialLogin
