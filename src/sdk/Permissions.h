#pragma once

#include "engine/core/Callback.h"

#include <filesystem>

namespace kv::sdk {

namespace Permissions {

inline constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

bool HasStorage();
void RequestStorage(Callback<bool> granted);

// Where an app with that permission may leave files for others; empty when there is no such place.
std::filesystem::path ExternalStorage();

} // namespace Permissions

// The careful way to a permission: check first, and explain it to a player who has refused it before.
class PermissionCheck {
public:
    // A check is answered by one of the first four.
    struct Events {
        Action alreadyGranted;
        Action checkFailed;
        Action mayRequest;
        Action needsExplanation;
        Callback<std::vector<std::string>> requestAnswered; // with the permissions that were granted
    };

    explicit PermissionCheck(Events events) : events(std::move(events)) {}

    void Check(const std::string& permission) const;
    void Request(const std::string& permission) const;
    void ExplainAndRequest(const std::string& permission, const std::string& title, const std::string& message) const;

private:
    Events events;
};

} // namespace kv::sdk
