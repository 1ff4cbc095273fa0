// A player without a plan, to find what a sensible one never would.

#include "backend/LocalServer.h"
#include "engine/text/Format.h"
#include "engine/ui/Pointer.h"
#include "platform/QvNetManager.h"
#include "playtest/Probe.h"
#include "playtest/player/Player.h"
#include "sdk/Purchases.h"
#include "shop/stores/GemPackDelivery.h"

#include <set>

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

int64_t StoredGems(Session& session, uint32_t account) {
    if (!session.App().Server())
        Fail("the settings name a server elsewhere");
    return session.App().Server()->GetService().GetPlayer(account).gem;
}

// The gems of each pack that the phone's store holds open for the account, as the store showed them at the purchase.
std::vector<int64_t> OpenPackGems(uint32_t account) {
    std::vector<int64_t> gems;
    for (const sdk::Purchases::Purchase& purchase : sdk::Purchases::Unfinished()) {
        if (purchase.buyer == GemPackDelivery::BuyerOf(account))
            gems.push_back(GemPackDelivery::GemsOf(purchase));
    }
    return gems;
}

// A pack that is open is paid for, and due: the next login delivers it, unless the server had paid it already and only
// its answer was lost. So the gems that an account gains over a kill are those of some of its open packs, each once.
bool IsDue(int64_t gained, const std::vector<int64_t>& packs) {
    std::set<int64_t> sums{0};
    for (const int64_t gems : packs) {
        for (const int64_t sum : std::set(sums))
            sums.insert(sum + gems);
    }
    return sums.contains(gained);
}

// The account as the probe `stored:` reads it, less its gems.
std::string WithoutGems(const std::string& account) {
    std::string rest;
    for (const std::string& line : Split(account, "\n")) {
        if (!Trim(line).starts_with("gem:"))
            rest += line + "\n";
    }
    return rest;
}

class Monkey {
public:
    Monkey(Session& session, Words& words) : session(session), actionsLeft(words.Count()) {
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
            const uint32_t account = QvNetManager::Static->accountIdx;
            session.Remember("killed", std::to_string(account));
            session.Remember("before_kill", Probes::Read(session, fmt::format("stored:{}", account)));
            session.Remember("gems_before_kill", std::to_string(StoredGems(session, account)));
            session.Remember("packs_due", fmt::to_string(fmt::join(OpenPackGems(account), " ")));
        }
        Relaunch();
    }

    // The start after a kill reaches the lobby, and neither takes from the account nor adds to it on the way, but for
    // the gem packs that were paid for and not yet delivered.
    void CheckLastKill() {
        if (!session.Remembered().contains("killed") || session.Recall("$killed").empty())
            return;
        const auto account = uint32_t(std::stoul(session.Recall("$killed")));
        session.Remember("killed", "");
        session.WaitUntil(IsLoggedIn, 5);
        const std::string before = session.Recall("$before_kill");
        if (const std::string now = Probes::Read(session, fmt::format("stored:{}", account));
            WithoutGems(now) != WithoutGems(before))
            Fail("the account changed over a kill, from{}\nto{}", before, now);
        std::vector<int64_t> packs;
        for (const std::string& gems : Split(session.Recall("$packs_due"), " ")) {
            if (!gems.empty())
                packs.push_back(ParseInt64(gems).value());
        }
        if (const int64_t gained = StoredGems(session, account) - std::stoll(session.Recall("$gems_before_kill"));
            !IsDue(gained, packs))
            Fail("the account's gems changed by {} over a kill, where the packs open at the kill held {}", gained,
                 packs.empty() ? "none" : fmt::to_string(fmt::join(packs, ", ")));
        Player::GoToLobby(session);
        session.Run("ledger");
        session.Remember("kills", std::to_string(KillsSoFar(session) + 1));
    }

    // The next launch goes on as a script would write it, with one action at least, and checks the kill first.
    [[noreturn]] void Relaunch() {
        session.Relaunch(
            fmt::format("monkey {}{}{}", std::max(actionsLeft, 1), faults ? " faults" : "", kills ? " kills" : ""));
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
