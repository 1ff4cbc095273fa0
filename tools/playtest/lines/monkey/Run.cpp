/*
 * Keeps the counts and notes of a run as text in the session's memory, and holds the list of forms
 * that a count may take. AddReached checks each name against kCountForms before it stores the new
 * total, so a new kind of count needs a form there first. Reached and Memo read the same memory
 * back.
 */
#include "playtest/lines/monkey/Run.h"

#include "backend/LocalServer.h"
#include "backend/Service.h"
#include "director/QvGameMaster.h"
#include "engine/core/EnumNames.h"
#include "engine/text/Format.h"
#include "platform/QvNetManager.h"

#include <algorithm>

namespace kv::playtest::monkey {
namespace {

// The counts of a run as its summary words them, "_" standing for a space: SCREEN is a screen that a kill can come on,
// REQUEST one that the server counts, PRESSES any that could lead away.
constexpr std::string_view kCountForms[] = {"quits",
                                            "quiet_moments",
                                            "played_on_from_a_guest's_account_that_it_left",
                                            "kills_on_SCREEN",
                                            "left_its_account_after_PRESSES",
                                            "came_back_to_its_account",
                                            "waves_cleared",
                                            "bosses_beaten",
                                            "challenges_begun",
                                            "boss_waves_begun",
                                            "waves_begun",
                                            "sent_REQUEST",
                                            "applied_REQUEST"};

bool IsScreen(std::string_view screen) {
    // The suffix goes first, so that "challenge_under_a_popup" is judged as "challenge".
    if (const std::string_view popup = "_under_a_popup"; screen.ends_with(popup))
        screen.remove_suffix(popup.size());
    const std::vector<std::string> states = DeclaredNames<QvGameMaster::State>();
    return screen == "start" || screen == "challenge" || std::ranges::find(states, screen) != states.end();
}

// "POST_/item_600": an endpoint, and the code of an action where its body names one.
bool IsRequest(std::string_view request) {
    for (const std::string& endpoint : backend::Service::Endpoints()) {
        // Counts are written with "_" for a space, so the endpoint is brought to the same
        // spelling. After it may come "_" and a number: "POST_/item_600" fits where "POST_/item"
        // is an endpoint, and "POST_/item_x" does not.
        std::string named = endpoint;
        std::ranges::replace(named, ' ', '_');
        if (request == named || (request.starts_with(named + "_") && ParseInt(request.substr(named.size() + 1))))
            return true;
    }
    return request.starts_with("GET_/") && request.find("/board/") != std::string_view::npos;
}

bool FitsForm(std::string_view form, std::string_view count) {
    // The first capital letter starts the placeholder, so the fixed words of a form have to stay
    // in lower case. "kills_on_SCREEN" splits after its 9 characters of "kills_on_".
    const size_t placeholder = form.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (placeholder == std::string_view::npos)
        return form == count;
    // The placeholder has to stand for something: "kills_on_" alone is refused.
    if (!count.starts_with(form.substr(0, placeholder)) || count.size() == placeholder)
        return false;
    const std::string_view rest = count.substr(placeholder);
    const std::string_view kind = form.substr(placeholder);
    // PRESSES takes any text that is not empty, as the names of handlers are not checked.
    return kind == "SCREEN" ? IsScreen(rest) : kind == "REQUEST" ? IsRequest(rest) : true;
}

} // namespace

backend::LocalServer& LocalServerOf(Session& session) {
    return session.LocalServer();
}

bool IsLoggedIn() {
    return QvNetManager::Static && QvNetManager::Static->GetState() == QvNetManager::State::FINISH;
}

std::string Memo(const Session& session, const std::string& name) {
    // A name stored with an empty value reads the same as one never stored, which is how callers
    // forget a note.
    const auto found = session.Remembered().find(name);
    return found == session.Remembered().end() ? "" : found->second;
}

bool IsCounted(std::string_view written) {
    return std::ranges::any_of(kCountForms, [&](std::string_view form) { return FitsForm(form, written); });
}

std::string CountForms() {
    return fmt::to_string(fmt::join(kCountForms, " "));
}

int Reached(const Session& session, const std::string& what) {
    const std::string count = Memo(session, std::string(kReached) + what);
    return count.empty() ? 0 : std::stoi(count);
}

void AddReached(Session& session, const std::string& what, int count) {
    std::string written = what;
    // Only the check uses the underscores. The memory's key keeps the spaces, so Reached has to be
    // asked for "waves cleared", not "waves_cleared".
    std::ranges::replace(written, ' ', '_');
    if (!IsCounted(written))
        Fail("the monkey counts '{}', which fits none of the forms that `reached:` reads: {}", what, CountForms());
    session.Remember(std::string(kReached) + what, std::to_string(Reached(session, what) + count));
}

} // namespace kv::playtest::monkey
