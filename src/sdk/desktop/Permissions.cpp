/*
 * Keeps each permission's answer as a string in the phone's store and settles permission questions
 * from it. Both ways of asking share one sheet, which stores the answer before it calls back, so a
 * callback that looks the permission up finds the new answer. Check reads the same record and
 * picks the event to raise from it.
 */
#include "sdk/Permissions.h"

#include "engine/storage/Profile.h"
#include "sdk/desktop/PhoneSheet.h"
#include "sdk/desktop/PhoneStore.h"

namespace kv::sdk {
namespace {

constexpr const char* kGranted = "granted";
constexpr const char* kRefused = "refused";

void AskPlayer(const std::string& permission, std::function<void(bool)> done) {
    PhoneSheet::Ask(Simulation::Service::Permissions,
                    {.title = "Permission",
                     .picture = "icon_lock",
                     .body = "Let the game store files?",
                     .choices = {"Allow"},
                     .leave = "Deny"},
                    [permission, done](std::optional<int> allowed) {
                        // Allow is the only choice, so any choice is consent. Leaving the sheet is
                        // stored as a refusal, which differs from never having been asked.
                        PhoneStore::Set(permission, allowed ? kGranted : kRefused);
                        done(allowed.has_value());
                    });
}

} // namespace

bool Permissions::HasStorage() {
    return PhoneStore::Get(kStorage) == kGranted;
}

void Permissions::RequestStorage(Callback<bool> granted) {
    AskPlayer(kStorage, granted);
}

std::filesystem::path Permissions::ExternalStorage() {
    return Profile::Folder().value_or("");
}

void PermissionCheck::Check(const std::string& permission) const {
    // An empty answer means that the player was never asked, which leads to mayRequest; a stored
    // refusal leads to needsExplanation.
    const std::string lastAnswer = PhoneStore::Get(permission);
    if (permission != Permissions::kStorage)
        Simulation::Answer(events.checkFailed);
    else if (lastAnswer == kGranted)
        Simulation::Answer(events.alreadyGranted);
    else
        Simulation::Answer(lastAnswer == kRefused ? events.needsExplanation : events.mayRequest);
}

void PermissionCheck::Request(const std::string& permission) const {
    // The event is copied into the callback, so the request does not depend on this object's
    // lifetime. A refusal is answered with an empty list.
    AskPlayer(permission, [permission, answered = events.requestAnswered](bool granted) {
        answered(granted ? std::vector{permission} : std::vector<std::string>());
    });
}

void PermissionCheck::ExplainAndRequest(const std::string& permission, const std::string& title,
                                        const std::string& message) const {
    // The sheet offers no choices and its result is ignored: every way out of it goes on to the
    // request.
    PhoneSheet::Show({.title = title, .picture = "icon_info", .body = message, .leave = "Continue"},
                     [check = *this, permission](std::optional<int>) { check.Request(permission); });
}

} // namespace kv::sdk
