#include "playtest/lines/monkey/EndAudits.h"

#include "playtest/lines/Ledgers.h"
#include "playtest/lines/monkey/Orders.h"
#include "playtest/lines/monkey/Run.h"
#include "playtest/lines/monkey/Summary.h"

namespace kv::playtest::monkey {
namespace {

// A run this long goes back to the lobby between its waves, and meets quiet moments there: one that met none has a game
// that never settled, or a rule of quiet that is wrong, and a drift watch that never looked.
constexpr int kActionsThatMeetQuiet = 200;

void CheckQuietMoments(const Session& session) {
    const std::string actions = Memo(session, "run actions");
    if (const int quiet = Reached(session, std::string(kQuietMoments));
        quiet == 0 && !actions.empty() && std::stoi(actions) >= kActionsThatMeetQuiet)
        Fail("the monkey met no quiet moment in {} actions, and so never compared the game with the server", actions);
}

} // namespace

void AuditRunEnd(Session& session) {
    CheckQuietMoments(session);
    CheckOrdersPaidOnce(session);
    CheckPaidWithinRules(
        session, {[&](const std::string& request) { return Reached(session, "applied " + request); },
                  [&](const std::string& request, int64_t account) { return Credited(session, request, account); }});
}

} // namespace kv::playtest::monkey
