// A player without a plan, to find what a sensible one never would.

#include "engine/ui/Pointer.h"
#include "platform/QvNetManager.h"
#include "playtest/Probe.h"
#include "playtest/player/Player.h"

namespace kv::playtest {
namespace {

constexpr const char* kFaults[] = {"server down", "server delay 1", "server drop 1", "server drop 12",
                                   "server up",   "server up",      "server up",     "server up"};

bool IsLoggedIn() {
    return QvNetManager::Static && QvNetManager::Static->GetState() == QvNetManager::State::FINISH;
}

int KillsSoFar(const Session& session) {
    return session.Remembered().contains("kills") ? std::stoi(session.Recall("$kills")) : 0;
}

class Monkey {
public:
    Monkey(Session& session, Words& words) : session(session), actionsLeft(words.Integer()) {
        while (!words.IsEmpty()) {
            const std::string word = words.Text();
            if (word != "faults" && word != "kills")
                Fail("the monkey knows no '{}'", word);
            (word == "faults" ? faults : kills) = true;
        }
    }

    void Play() {
        try {
            CheckLastKill();
            session.Run("sdk cloud fail"); // A restore would change the game's record and not the server's.
            while (actionsLeft > 0) {
                --actionsLeft;
                Act();
            }
            session.Run("server up");
            session.Run("sdk cloud ask");
            Player::GoToLobby(session);
        } catch (const Session::Quit&) {
            Relaunch();
        }
    }

private:
    void Act() {
        const float roll = dice.Range(0, 100);
        if (roll < 50)
            TapAnyControl();
        else if (roll < 62)
            FireOrDrag();
        else if (roll < 72)
            session.Touch({AnyPoint()});
        else if (roll < 79)
            session.PressBack();
        else if (roll < 80)
            session.Run("background 40");
        else if (roll < 82 && faults)
            session.Run(kFaults[dice.Next() % std::size(kFaults)]);
        else if (roll < 83 && kills)
            Kill();
        else
            session.Wait(dice.Range(0, 3) * dice.Fraction());
    }

    Vec2 AnyPoint() { return {dice.Range(0, kScreenWidth), dice.Range(0, kScreenHeight)}; }

    void TapAnyControl() {
        std::vector<Pointer::Target> targets = Pointer::Targets();
        std::erase_if(targets, std::not_fn(&Pointer::Target::CanBePressed));
        // Left to chance, it would pause or shop at every turn and never see a wave end.
        if (targets.empty() || (Player::CanFire() && dice.Fraction() < 0.7f))
            FireOrDrag();
        else
            session.Touch({targets[dice.Next() % targets.size()].point});
    }

    void FireOrDrag() {
        if (Player::CanFire())
            Player::Fire(session, dice.Range(-80, 80));
        else
            session.Touch({AnyPoint(), AnyPoint()});
    }

    void Kill() {
        if (IsLoggedIn()) {
            const std::string probe = fmt::format("stored:{}", QvNetManager::Static->accountIdx);
            session.Remember("killed", probe);
            session.Remember("before_kill", Probes::Read(session, probe));
        }
        Relaunch();
    }

    // The start after a kill reaches the lobby, and neither takes from the account nor adds to it on the way.
    void CheckLastKill() {
        if (!session.Remembered().contains("killed") || session.Recall("$killed").empty())
            return;
        const std::string probe = session.Recall("$killed");
        session.Remember("killed", "");
        session.WaitUntil(IsLoggedIn, 5);
        if (const std::string now = Probes::Read(session, probe); now != session.Recall("$before_kill"))
            Fail("the account changed over a kill, from{}\nto{}", session.Recall("$before_kill"), now);
        Player::GoToLobby(session);
        session.Run("ledger");
        session.Remember("kills", std::to_string(KillsSoFar(session) + 1));
    }

    [[noreturn]] void Relaunch() {
        session.Relaunch(fmt::format("monkey {}{}{}", actionsLeft, faults ? " faults" : "", kills ? " kills" : ""));
    }

    Session& session;
    int actionsLeft;
    bool faults = false;
    bool kills = false;
    Random::Sequence dice{uint64_t(Random::Range(0, INT32_MAX))};
};

const Lines lines{
    {"monkey N [faults] [kills]",
     "N random touches, back keys and waits, with server faults and kills if asked; then makes its way to the lobby. "
     "A quit is a relaunch",
     [](Session& session, Words& words) { Monkey(session, words).Play(); }},
};

const Probes probes{
    {"kills", "how many of the monkey's kills the account has come through",
     [](Session& session, const std::string&) { return std::to_string(KillsSoFar(session)); }},
};

} // namespace
} // namespace kv::playtest
