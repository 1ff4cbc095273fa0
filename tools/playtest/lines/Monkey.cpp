// A player without a plan, to find what a sensible one never would.

#include "backend/LocalServer.h"
#include "base/Saturating.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/net/Http.h"
#include "engine/storage/Profile.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointer.h"
#include "framework/QvSceneManager.h"
#include "platform/QvNetManager.h"
#include "playtest/Probe.h"
#include "playtest/lines/Ledgers.h"
#include "playtest/player/Player.h"
#include "sdk/Purchases.h"
#include "server/ServerConfirmMgr.h"
#include "shop/stores/GemPackDelivery.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <set>

namespace kv::playtest {
namespace {

constexpr float kDriftSeconds = 30; // as long as `ledger` waits for the game and the server to agree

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
// its answer was lost. So the gems that an account gains over a kill are those of some of its open packs, each once,
// as far as the record's count holds them: the server stops the gems at its top.
bool IsDue(int64_t gemsBefore, int64_t gained, const std::vector<int64_t>& packs) {
    std::set<int64_t> sums{0};
    for (const int64_t gems : packs) {
        for (const int64_t sum : std::set(sums))
            sums.insert(sum + gems);
    }
    return std::ranges::any_of(
        sums, [&](int64_t sum) { return Held<decltype(QvInven::haveGem)>(gemsBefore + sum) - gemsBefore == gained; });
}

// Nothing is on its way between the game and the server, and the game's record holds nothing that a report has yet to
// carry. A change that the confirmation manager has started and not yet posted, a request between its attempts, or held
// by the network popup for the player's retry, may have been taken by the server already; a popup may hold a reward
// that is applied as it is shown. A battle's gold and gems, and the experience, levels and records of its play, reach
// the server only with the stage's report, which takes over the director's sums and the snapshot of the record: until
// then the game is ahead of the server by design.
bool IsSettled() {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    const Ref<ServerConfirmMgr> confirmer = ServerConfirmMgr::Static;
    const Ref<QvInven> inven = QvInven::Static;
    if (!IsLoggedIn() || Http::InFlight() > 0 || !director || !confirmer || !inven || !QvSceneManager::Static ||
        confirmer->ChangesUnderWay() > 0 || QvSceneManager::Static->PopupCount() > 0)
        return false;
    if (director->stageGoldSum != 0 || director->stageGoldSpend != 0 || director->stageGemSpend != 0 ||
        director->GoldInFlight() != 0)
        return false;
    const PrincessInfo& reported = confirmer->princessBackUp;
    return reported.items.empty() && reported.level == inven->princessLevel && reported.exp == inven->princessExp &&
           reported.wave == inven->maxWave && reported.challenge1 == inven->challengeRecent1 &&
           reported.challenge2 == inven->challengeRecent2 && reported.challenge3 == inven->challengeRecent3 &&
           reported.challenge4 == inven->challengeRecent4 && reported.challenge5 == inven->challengeRecent5;
}

// How often the server has paid each store order that it paid more than once. Until the server keeps a record of the
// orders it pays, this reads the answers that it keeps for good under the gem packs' keys, and counts an order once
// for each key that names it; the phone's store names its orders "order-" and digits.
std::map<std::string, int> OrdersPaidTwice(Session&) {
    constexpr std::string_view kPackKeyPrefix = "gem-pack-";
    constexpr std::string_view kOrderPrefix = "order-";
    std::map<std::string, int> paid;
    const SQLite::Database server(*Profile::Folder() / "server.db", SQLite::OPEN_READONLY);
    SQLite::Statement answers(server, "SELECT key FROM answer WHERE key GLOB ? AND instr(body, '\"success\":true')");
    answers.bind(1, std::string(kPackKeyPrefix) + "*");
    while (answers.executeStep()) {
        const std::string named = answers.getColumn(0).getString().substr(kPackKeyPrefix.size());
        const size_t digits = named.starts_with(kOrderPrefix) ? kOrderPrefix.size() : 0;
        ++paid[named.substr(0, named.find_first_not_of("0123456789", digits))];
    }
    std::erase_if(paid, [](const auto& order) { return order.second < 2; });
    return paid;
}

void CheckOrdersPaidOnce(Session& session) {
    const std::map<std::string, int> twice = OrdersPaidTwice(session);
    if (!twice.empty()) {
        std::string orders;
        for (const auto& [order, times] : twice)
            orders += fmt::format("\n  {} was paid {} times", order, times);
        Fail("the server paid a store order more than once:{}", orders);
    }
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
    Monkey(Session& session, Words& words) : session(session), actionsLeft(words.Integer()) {
        while (!words.IsEmpty()) {
            const std::string word = words.Text();
            if (word != "faults" && word != "kills")
                Fail("the monkey knows no '{}'", word);
            (word == "faults" ? faults : kills) = true;
        }
    }

    // One of the monkey's kills, checked over the next start as the monkey checks its own.
    void KillNow() { Kill(); }

    void Play() {
        try {
            CheckLastKill();
            session.Run("sdk cloud fail"); // A restore would change the game's record and not the server's.
            while (actionsLeft > 0) {
                --actionsLeft;
                Act();
                WatchDrift();
            }
            session.Run("server up");
            session.Run("sdk cloud ask");
            Player::GoToLobby(session);
            CheckOrdersPaidOnce(session);
        } catch (const Session::Quit&) {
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
        CheckNothingLostToKill();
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
        const int64_t gemsBefore = std::stoll(session.Recall("$gems_before_kill"));
        if (const int64_t gained = StoredGems(session, account) - gemsBefore; !IsDue(gemsBefore, gained, packs))
            Fail("the account's gems changed by {} over a kill, where the packs open at the kill held {}", gained,
                 packs.empty() ? "none" : fmt::to_string(fmt::join(packs, ", ")));
        Player::GoToLobby(session);
        session.Run("ledger");
        session.Remember("kills", std::to_string(KillsSoFar(session) + 1));
    }

    // At quiet moments, the game and the server agree, or come to agree in the time that `ledger` gives them. That
    // time runs on over the busy stretches between quiet moments, until one of them finds no difference: a battle
    // soon earns again, and would otherwise hide a difference that stays. The wait, without a touch, comes only when
    // they differ; a kill would wipe the difference before anything saw it.
    void WatchDrift() {
        if (!IsSettled())
            return;
        const uint32_t account = QvNetManager::Static->accountIdx;
        std::string differences = LedgerDifferences(session, account);
        if (differences.empty()) {
            driftSince.reset();
            return;
        }
        driftSince = driftSince.value_or(Time::PreciseReal());
        const auto agreedOrBusy = [&] {
            differences = LedgerDifferences(session, account);
            return differences.empty() || !IsSettled();
        };
        const double left = kDriftSeconds - (Time::PreciseReal() - *driftSince);
        if (left > 0 && session.WaitUntil(agreedOrBusy, float(left))) {
            if (differences.empty())
                driftSince.reset();
            return;
        }
        FailLedgers(differences);
    }

    // What the game holds at a quiet moment and the server does not is lost to the kill: nothing is left to bring it.
    void CheckNothingLostToKill() {
        if (!IsSettled())
            return;
        if (const std::string differences = LedgerDifferences(session, QvNetManager::Static->accountIdx);
            !differences.empty()) {
            FailLedgers(differences);
        }
    }

    [[noreturn]] void Relaunch() {
        session.Relaunch(fmt::format("monkey {}{}{}", actionsLeft, faults ? " faults" : "", kills ? " kills" : ""));
    }

    Session& session;
    int actionsLeft;
    bool faults = false;
    bool kills = false;
    // When the quiet moments began to find a difference, since the last one that found none.
    std::optional<double> driftSince;
    Random::Sequence dice{uint64_t(Random::Range(0, INT32_MAX))};
};

const Lines lines{
    {"monkey N [faults] [kills]",
     "N random touches, back keys and waits, with server faults and kills if asked; then makes its way to the lobby. "
     "A quit is a relaunch",
     [](Session& session, Words& words) { Monkey(session, words).Play(); }},
    {"kill",
     "ends the process as the monkey's kill does, and checks the account over the next start as the monkey does",
     [](Session& session, Words&) {
         Words none("0 kills");
         Monkey(session, none).KillNow();
     }},
};

const Probes probes{
    {"kills", "how many of the monkey's kills the account has come through",
     [](Session& session, const std::string&) { return std::to_string(KillsSoFar(session)); }},
};

} // namespace
} // namespace kv::playtest
