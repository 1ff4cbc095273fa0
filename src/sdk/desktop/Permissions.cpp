#include "sdk/Permissions.h"

#include "engine/storage/Profile.h"
#include "sdk/desktop/PhoneSheet.h"
#include "sdk/desktop/PhoneStore.h"

namespace kv::sdk::Permissions {
namespace {

constexpr const char* kStorageKey = "permissions.storage";

} // namespace

bool HasStorage() {
    return !PhoneStore::Get(kStorageKey).empty();
}

void RequestStorage(Callback<bool> granted) {
    PhoneSheet::Ask(Simulation::Service::Permissions,
                    {.title = "Permission", .body = "Let the game store files?", .choices = {"Allow"}, .leave = "Deny"},
                    [granted](std::optional<int> allowed) {
                        if (allowed)
                            PhoneStore::Set(kStorageKey, "granted");
                        granted(allowed.has_value());
                    });
}

std::filesystem::path ExternalStorage() {
    return Profile::Folder().value_or("");
}

} // namespace kv::sdk::Permissions
