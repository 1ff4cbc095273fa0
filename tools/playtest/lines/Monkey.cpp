// A player without a plan, to find what a sensible one never would: what it does, and the lines that run it. Its
// rooms keep it to its account, watch for drift, audit the orders and sum it up.

#include "backend/Service.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/core/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointer.h"
#include "platform/QvNetManager.h"
#include "playtest/Probe.h"
#include "playtest/lines/monkey/Drift.h"
#include "playtest/lines/monkey/EndAudits.h"
#include "playtest/lines/monkey/Home.h"
#include "playtest/lines/monkey/Kills.h"
#include "playtest/lines/monkey/Run.h"
#include "playtest/lines/monkey/Summary.h"
#include "playtest/player/Player.h"

namespace kv::playtest {
namespace {

using namespace monkey;

constexpr const char* kFaults[] = {"server down", "server delay 1", "server drop 1", "server drop 12",
                                   "server up",   "server up",      "server up",     "server up"};

// What signs the player in or out, or offers another account: pressed now and then, not whenever it is in reach. The
// phone's sheet of accounts offers two; the monkey's phone is mostly signed in to the first, as a player's has one.
constexpr std::string_view kLeavesAccount[] = {
    "ON_CLICK_SETTING_LOGOUT", "ON_CLICK_LOGOUT",    "OnClick_GoogleLogin", "OnClick_FacebookLogin",
    "OnClick_FacebookLogout",  "OnClick_AppleLogin", "ON_CLICK_CHOICE(1)"};
constexpr float kLeaveOdds = 0.03f;
constexpr float kFocusOdds = 0.85f;     // of the battles that the monkey means to win
constexpr float kChallengeOdds = 0.25f; // of the starts from the lobby
constexpr float kAdPatience = 0.8f;     // how often the monkey lets an ad play on, where it could skip it

bool LeavesAccount(const Pointer::Target& target) {
    return std::ranges::any_of(target.handlers, [](const std::string& handler) {
        return std::ranges::any_of(kLeavesAccount, [&](std::string_view name) {
            return handler == name || handler.substr(0, handler.find('(')) == name;
        });
    });
}

// The phone's sheet of an ad offers nothing to choose, only a way out.
bool IsShowingAd() {
    const std::vector<Pointer::Target> targets = Pointer::Targets();
    const auto offers = [&](std::string_view handler) {
        return std::ranges::any_of(targets, [&](const Pointer::Target& target) {
            return target.CanBePressed() && std::ranges::any_of(target.handlers, [&](const std::string& name) {
                       return name.starts_with(handler);
                   });
        });
    };
    return offers("ON_CLICK_LEAVE") && !offers("ON_CLICK_CHOICE");
}

bool IsPressable(Session& session, const std::string& name) {
    return Probes::Read(session, "pressable:" + name) == "true";
}

class Monkey {
public:
    Monkey(Session& session, Words& words) : session(session), drift(session), resumed(words.TakeIf("resumed")) {
        // A run that goes on after a relaunch may have no action left: it still checks the kill, and ends as runs do.
        actionsLeft = resumed ? words.Integer(0) : words.Count();
        while (!words.IsEmpty()) {
            const std::string word = words.Text();
            if (word != "faults" && word != "kills")
                Fail("the monkey knows no '{}'", word);
            (word == "faults" ? faults : kills) = true;
        }
        LocalServerOf(session); // before the first action
        if (!resumed)
            BeginRun();
    }

    void Play() {
        try {
            CheckLastKill(session);
            session.Run("sdk cloud fail"); // A restore would change the game's record and not the server's.
            while (actionsLeft > 0) {
                --actionsLeft;
                Act();
                Observe();
                drift.Watch();
            }
            session.Run("server up");
            session.Run("sdk cloud ask");
            Player::GoToLobby(session);
            Observe();
            CountTraffic(session);
            PrintReached(session);
            AuditRunEnd(session);
        } catch (const Session::Quit&) {
            AddReached(session, "quits");
            Relaunch();
        } catch (const std::runtime_error&) {
            // How soon the search found it, for whoever measures the search.
            fmt::print("monkey: stopped with {} actions left, {:.0f} s into the launch\n", actionsLeft,
                       Time::PreciseReal());
            throw;
        }
    }

private:
    void Act() {
        const float roll = dice.Range(0, 100);
        if (IsShowingAd() && dice.Fraction() < kAdPatience)
            session.Wait(dice.Range(0.5f, 6));
        else if (roll < 0.4f && kills)
            Kill();
        else if (roll < 2.4f && faults)
            session.Run(kFaults[dice.Next() % std::size(kFaults)]);
        else if (roll < 3)
            session.Run("background 40");
        else if (isFocused && QvGameMaster::Static && QvGameMaster::Static->IsInBattle())
            PlayTurn(roll);
        else if (roll < 50)
            TapAnyControl();
        else if (roll < 58)
            StartPlaying();
        else if (roll < 66)
            FireOrDrag();
        else if (roll < 74)
            session.Touch({AnyPoint()});
        else if (roll < 80)
            session.PressBack();
        else
            session.Wait(dice.Range(0, 3) * dice.Fraction());
    }

    // A wave the monkey means to get through: fair shots mostly, and now and then whatever comes to hand.
    void PlayTurn(float roll) {
        if (roll < 7)
            TapAnyControl();
        else if (roll < 8)
            VisitStore();
        else if (roll < 10)
            session.Touch({AnyPoint()});
        else if (roll < 11)
            session.PressBack();
        else if (Player::CanFire())
            Player::Fire(session, roll < 25 ? dice.Range(-80, 80) : Player::HumanAngle());
        else if (!Player::Dismiss(session))
            session.Wait(dice.Range(0.2f, 2));
    }

    // In the lobby or on the clear screen, the way on is the most likely press: the next wave, or now and then a
    // challenge, paid for when its free try has gone.
    void StartPlaying() {
        if (!QvGameMaster::Static || QvGameMaster::Static->IsInBattle())
            FireOrDrag();
        else if (Player::TryTap(session, "ON_CLICK_NEXT_WAVE") ||
                 Player::TryTap(session, "ON_CLICK_CHALLENGE_CONFIRM_YES"))
            return;
        else if (dice.Fraction() < kChallengeOdds ? !StartChallenge()
                                                  : !Player::TryTap(session, "Lobby:ON_CLICK_CONTINUE"))
            TapAnyControl();
    }

    bool StartChallenge() {
        if (!Player::TryTap(session, "ON_CLICK_CONTINUE_CHALLENGE"))
            return false;
        session.Wait(Player::kGlanceSeconds);
        // The tier of the princess's level is open, and the others not: the monkey presses what gives.
        const auto first = int(dice.Next() % QvInven::kChallengeTiers);
        for (int tier = 0; tier < QvInven::kChallengeTiers; ++tier) {
            const std::string name =
                fmt::format("ON_CLICK_CONTINUE_QUICK({})", (first + tier) % QvInven::kChallengeTiers);
            if (IsPressable(session, name)) {
                if (!Player::TryTap(session, name))
                    return false;
                // Once the free try has gone, a try costs gems.
                if (dice.Fraction() < 0.5f)
                    Player::TryTap(session, "ON_CLICK_CHALLENGE_CONFIRM_YES");
                return true;
            }
        }
        return false;
    }

    // A look at the stores in the middle of a wave, which reports the wave's earnings so far.
    void VisitStore() {
        if (!Player::TryTap(session, dice.Fraction() < 0.5f ? "ON_CLICK_STORE_GOLD" : "ON_CLICK_STORE_GEM"))
            TapAnyControl();
    }

    Vec2 AnyPoint() { return {dice.Range(0, kScreenWidth), dice.Range(0, kScreenHeight)}; }

    void TapAnyControl() {
        std::vector<Pointer::Target> targets = Pointer::Targets();
        std::erase_if(targets, std::not_fn(&Pointer::Target::CanBePressed));
        if (dice.Fraction() >= kLeaveOdds)
            std::erase_if(targets, LeavesAccount);
        // Left to chance, it would pause or shop at every turn and never see a wave end.
        if (targets.empty() || (Player::CanFire() && dice.Fraction() < 0.7f)) {
            FireOrDrag();
            return;
        }
        const Pointer::Target& target = targets[dice.Next() % targets.size()];
        NotePress(session, target.handlers.empty() ? "a control" : target.handlers.front());
        session.Touch({target.point});
    }

    void FireOrDrag() {
        if (Player::CanFire())
            Player::Fire(session, dice.Range(-80, 80));
        else
            session.Touch({AnyPoint(), AnyPoint()});
    }

    void Kill() {
        AddReached(session, "kills on " + ScreenName());
        NoteBeforeKill(session);
        Relaunch();
    }

    void Observe() {
        KeepToHome(session);
        if (progress.Observe(session))
            isFocused = dice.Fraction() < kFocusOdds;
    }

    // The next launch goes on with the actions left, none perhaps, and checks the kill first.
    [[noreturn]] void Relaunch() {
        CountTraffic(session);
        session.Relaunch(
            fmt::format("monkey resumed {}{}{}", actionsLeft, faults ? " faults" : "", kills ? " kills" : ""));
    }

    void BeginRun() {
        ForgetHome(session);
        ForgetReached(session);
        session.Remember("run actions", std::to_string(actionsLeft));
    }

    Session& session;
    DriftWatch drift;
    Progress progress;
    bool resumed;
    int actionsLeft = 0;
    bool isFocused = false;
    bool faults = false;
    bool kills = false;
    Random::Sequence dice{uint64_t(Random::Range(0, INT32_MAX))};
};

// The `kill` line: the monkey's kill, and over the next start the monkey's check of it, and nothing of its run.
void KillLine(Session& session, Words& words) {
    LocalServerOf(session);
    if (!words.TakeIf("resumed")) {
        NoteBeforeKill(session);
        session.Relaunch("kill resumed");
    }
    if (!CheckLastKill(session))
        Fail("no kill to check: `resumed` is how the start after a kill goes on");
}

// A count that no run keeps would read 0 whatever the run did.
std::string ReadReached(Session& session, const std::string& what) {
    std::string written = what;
    std::ranges::replace(written, ' ', '_');
    for (const auto& [name, value] : session.Remembered()) {
        std::string kept = name.substr(std::min(name.size(), kReached.size()));
        std::ranges::replace(kept, ' ', '_');
        if (name.starts_with(kReached) && kept == written)
            return value;
    }
    if (!IsCounted(written))
        Fail("a monkey's run counts no '{}'; it counts {}", what, CountForms());
    return "0";
}

const Lines lines{
    {"monkey [resumed] N [faults] [kills]",
     "N random touches, back keys and waits, with server faults and kills if asked; then makes its way to the lobby "
     "and prints what it reached. It keeps to the account it began on. A quit is a relaunch, after which the run goes "
     "on `resumed`",
     [](Session& session, Words& words) { Monkey(session, words).Play(); }},
    {"kill [resumed]",
     "ends the process as the monkey's kill does, and checks the account over the next start as the monkey does; the "
     "next start goes on `resumed`",
     KillLine},
};

const Probes probes{
    {"kills", "how many of the monkey's kills the account has come through",
     [](Session& session, const std::string&) { return std::to_string(KillsSoFar(session)); }, Printed::Number},
    {"reached:WHAT",
     "how many times the monkey's run reached it, as its closing summary words it, with _ for a space: "
     "`waves_cleared`, `kills_on_ON_GAME`, `applied_POST_/item_600`; a count that no run keeps fails the line",
     ReadReached, Printed::Number},
    {"monkey_home", "whether the game is logged in to the account that the monkey's run began on",
     [](Session& session, const std::string&) {
         return fmt::to_string(IsLoggedIn() && !Memo(session, "home").empty() &&
                               std::to_string(QvNetManager::Static->accountIdx) == session.Recall("$home"));
     },
     Printed::Truth},
};

} // namespace
} // namespace kv::playtest
