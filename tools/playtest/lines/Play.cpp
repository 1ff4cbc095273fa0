// Lines that play the game.

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "playtest/Probe.h"
#include "playtest/player/Player.h"

namespace kv::playtest {
namespace {

// Bounds the wait for the tables as well as the wait for a turn.
constexpr float kLongestTurnSeconds = 60;
constexpr float kLongestWinSeconds = 600;

// A wave of the game's tables, which the game reads as it boots.
int AnyWave(Session& session, Words& words) {
    // Static is tested first, as it may still be null while the game boots. The highest wave is
    // asked for only once the table is read.
    if (!session.WaitUntil([] { return QvData::Static && QvData::Static->dataStageTable.readDone; },
                           kLongestTurnSeconds))
        Fail("the game has not read its tables");
    return words.Integer(1, QvData::Static->GetMaxWave());
}

void Aim(Session& session, Words& words) {
    const float degrees = words.Number();
    if (!session.WaitUntil(Player::CanFire, kLongestTurnSeconds))
        Fail("the player's turn did not come");
    // Taken before the drag, so that a count above it within a second proves that this drag fired,
    // and not an earlier one.
    const int volleys = QvGameMaster::Static->playerShotCount;
    Player::Fire(session, degrees);
    if (!session.WaitUntil([&] { return QvGameMaster::Static->playerShotCount > volleys; }, 1))
        Fail("the drag fired no volley");
}

// Unlike `autoplay` this closes nothing, so that a script can look at whatever comes up.
void Fight(Session& session, Words& words) {
    const std::string probe = words.Text();
    const std::string value = words.Text();
    Probes::CheckReadable(probe, value);
    // As `expect ... == VALUE` has it: a probe of numbers by value, any other as text.
    const bool byValue = Probes::ReadingsOf(probe).printed == Printed::Number;
    // By value, a reading of "3" meets a wanted "3.0"; as text the two would differ.
    const auto reached = [&] {
        const std::string now = Probes::Read(session, probe);
        return byValue ? ParseDouble(now) == ParseDouble(value) : now == value;
    };
    // Ten minutes if the script gives no SECONDS. The deadline is looked at only between steps, so
    // a volley under way may run past it.
    const double deadline = Time::PreciseReal() + words.Seconds(600);
    // Tested ahead of the deadline and of any shot: a probe that already has the value fires
    // nothing, and one that reaches it with the last volley still passes.
    while (!reached()) {
        if (Time::PreciseReal() > deadline)
            Fail("{} is still {}", probe, Probes::Read(session, probe));
        // Between turns a single frame passes at a time, so the probe is read again after each
        // one.
        if (Player::CanFire())
            Player::Fire(session, Player::BestAngle());
        else
            session.Frame();
    }
}

// Unlike Fight, this closes what comes up between volleys. After a successful Dismiss it looks
// again at once, so popups that lie on each other go one after another; it waits only when there
// was nothing to close.
void Win(Session& session, Words&) {
    const double deadline = Time::PreciseReal() + kLongestWinSeconds;
    // Looked at before each step, so that once the clear screen shows, the loop ends without
    // another volley or Dismiss.
    while (!QvGameMaster::Static->clearRoot->IsActive()) {
        if (Time::PreciseReal() > deadline)
            Fail("the wave was not cleared");
        if (Player::CanFire())
            Player::Fire(session, Player::BestAngle());
        else if (!Player::Dismiss(session))
            session.Wait(Player::kGlanceSeconds);
    }
}

// `autoplay` and `hoard` read their wave through AnyWave, which waits for the tables before play
// begins.
const Lines lines{
    {"lobby", "waits for the lobby, or leaves the battle for it, and closes the popups in front of it",
     [](Session& session, Words&) { Player::GoToLobby(session); }},
    {"battle", "goes on to the player's next turn, and closes what is in front of the field",
     [](Session& session, Words&) { Player::GoToTurn(session); }},
    {"aim DEGREES",
     "waits for the player's turn, and fires a volley at that angle, 0 straight ahead; fails if the launcher aims "
     "more than half a degree off",
     Aim},
    {"fight PROBE VALUE [SECONDS]", "fires well-aimed volleys until the probe has that value", Fight},
    {"win", "fires, and closes what comes up, until the clear screen shows", Win},
    {"surrender", "fires no more, and closes what comes up, until the princess has fallen",
     [](Session& session, Words&) { Player::Surrender(session); }},
    {"autoplay WAVE", "plays and shops like a sensible player until that wave is cleared, then returns to the lobby",
     [](Session& session, Words& words) { Player::PlayThrough(session, AnyWave(session, words)); }},
    {"hoard WAVE", "as `autoplay`, but buys nothing, and gives up when one wave has won three times",
     [](Session& session, Words& words) { Player::Hoard(session, AnyWave(session, words)); }},
    {"challenge", "shops, and plays the challenge tier of the princess's level until she falls",
     [](Session& session, Words&) { Player::PlayChallenge(session); }},
};

// The same test that `aim` waits on, so a script that reads true here can aim without waiting.
const Probes probes{
    {"my_turn", "whether a drag would fire a volley now",
     [](Session&, const std::string&) { return fmt::to_string(Player::CanFire()); }, Printed::Truth},
};

} // namespace
} // namespace kv::playtest
