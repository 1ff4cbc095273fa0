// A player without a plan, to find what a sensible one never would.

#include "backend/LocalServer.h"
#include "base/Saturating.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/core/EnumNames.h"
#include "engine/net/Http.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointer.h"
#include "framework/QvSceneManager.h"
#include "platform/QvNetManager.h"
#include "playtest/Probe.h"
#include "playtest/lines/Ledgers.h"
#include "playtest/player/Player.h"
#include "sdk/Purchases.h"
#include "sdk/desktop/PhoneStore.h"
#include "sdk/desktop/Simulation.h"
#include "server/QvServer.h"
#include "server/ServerConfirmMgr.h"
#include "server/protocol/Items.h"
#include "shop/stores/GemPackDelivery.h"

#include <set>

namespace kv::playtest {
namespace {

constexpr const char* kFaults[] = {"server down", "server delay 1", "server drop 1", "server drop 12",
                                   "server up",   "server up",      "server up",     "server up"};

// What signs the player in or out, or offers another account: pressed now and then, not whenever it is in reach. The
// phone's sheet of accounts offers two; the monkey's phone is mostly signed in to the first, as a player's has one.
constexpr std::string_view kLeavesAccount[] = {
    "ON_CLICK_SETTING_LOGOUT", "ON_CLICK_LOGOUT",    "OnClick_GoogleLogin", "OnClick_FacebookLogin",
    "OnClick_FacebookLogout",  "OnClick_AppleLogin", "ON_CLICK_CHOICE(1)"};
constexpr float kLeaveOdds = 0.03f;
constexpr int kWaysHome = 12;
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

bool IsLoggedIn() {
    return QvNetManager::Static && QvNetManager::Static->GetState() == QvNetManager::State::FINISH;
}

bool IsPressable(Session& session, const std::string& name) {
    return Probes::Read(session, "pressable:" + name) == "true";
}

// What the session remembers under that name, or nothing.
std::string Memo(const Session& session, const std::string& name) {
    const auto found = session.Remembered().find(name);
    return found == session.Remembered().end() ? "" : found->second;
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
// that is applied as it is shown. The popup's retry goes straight to the server's facade, past the confirmation
// manager, and in the pauses between its attempts nothing is in flight and no popup is open: only the facade's count
// of posts knows that it is on its way. A battle's gold and gems, and the experience, levels and records of its play,
// reach the server only with the stage's report, which takes over the director's sums and the snapshot of the record:
// until then the game is ahead of the server by design.
bool IsSettled() {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    const Ref<ServerConfirmMgr> confirmer = ServerConfirmMgr::Static;
    const Ref<QvInven> inven = QvInven::Static;
    if (!IsLoggedIn() || Http::InFlight() > 0 || !director || !confirmer || !inven || !QvSceneManager::Static ||
        confirmer->ChangesUnderWay() > 0 || !confirmer->m_server || confirmer->m_server->ItemPostsUnderWay() > 0 ||
        QvSceneManager::Static->PopupCount() > 0)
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

// The store's orders that the session's purchases made, gathered before each launch ends: the store's journal of a
// launch lasts only as long as it, and an order stays open on the device until the game has delivered it.
std::set<std::string> SoldOrders(Session& session) {
    std::set<std::string> sold;
    if (const std::string known = Memo(session, "sold orders"); !known.empty()) {
        for (const std::string& order : Split(known, " "))
            sold.insert(order);
    }
    for (const std::string& line : sdk::Simulation::Journal()) {
        if (const std::vector<std::string> words = Split(line, " "); words.size() > 1 && words[0] == "purchase")
            sold.insert(words[1]);
    }
    for (const sdk::Purchases::Purchase& purchase : sdk::Purchases::Unfinished())
        sold.insert(purchase.order);
    sold.erase("");
    session.Remember("sold orders", fmt::to_string(fmt::join(sold, " ")));
    return sold;
}

// The server keeps each store order that it pays, with how often it paid it: each is one that the store sold, and paid
// once. An order under another name is one that the server cannot know again, and may pay again.
void CheckOrdersPaidOnce(Session& session) {
    if (!session.App().Server())
        Fail("the settings name a server elsewhere");
    const std::set<std::string> sold = SoldOrders(session);
    std::string orders;
    for (const backend::PaidOrder& paid : session.App().Server()->GetService().GetPaidOrders()) {
        if (paid.times > 1)
            orders += fmt::format("\n  {} of account {} was paid {} times", paid.order, paid.account, paid.times);
        if (!sold.contains(paid.order))
            orders += fmt::format("\n  {} of account {} was paid, and the store sold no such order", paid.order,
                                  paid.account);
    }
    if (!orders.empty())
        Fail("the server paid a store order more than once, or one that the store never sold:{}", orders);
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

// What a run reached is kept in the session's memory under this prefix, so that it outlives the launches.
constexpr std::string_view kReached = "reached ";

int Reached(const Session& session, const std::string& what) {
    const std::string count = Memo(session, std::string(kReached) + what);
    return count.empty() ? 0 : std::stoi(count);
}

void AddReached(Session& session, const std::string& what, int count = 1) {
    session.Remember(std::string(kReached) + what, std::to_string(Reached(session, what) + count));
}

// The screen a player would say the game was on.
std::string ScreenName() {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    if (!director || !IsLoggedIn())
        return "start";
    std::string screen =
        QvGameMaster::gameMode == GameMode::CHALLENGE && director->GetState() != QvGameMaster::State::IDLE
            ? "challenge"
            : EnumName(director->GetState());
    if (QvSceneManager::Static->PopupCount() > 0)
        screen += " under a popup";
    return screen;
}

class Monkey {
public:
    Monkey(Session& session, Words& words) : session(session), resumed(words.TakeIf("resumed")) {
        // A run that goes on after a relaunch may have no action left: it still checks the kill, and ends as runs do.
        actionsLeft = resumed ? words.Integer(0) : words.Count();
        while (!words.IsEmpty()) {
            const std::string word = words.Text();
            if (word != "faults" && word != "kills")
                Fail("the monkey knows no '{}'", word);
            (word == "faults" ? faults : kills) = true;
        }
        if (!resumed)
            BeginRun();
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
                Observe();
                WatchDrift();
            }
            session.Run("server up");
            session.Run("sdk cloud ask");
            Player::GoToLobby(session);
            Observe();
            CountTraffic();
            PrintReached();
            CheckOrdersPaidOnce(session);
            CheckPaidWithinRules(session,
                                 [&](const std::string& request) { return Reached(session, "applied " + request); });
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
                session.Run("tap " + name);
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
        NotePress(target.handlers.empty() ? "a control" : target.handlers.front());
        session.Touch({target.point});
    }

    void FireOrDrag() {
        if (Player::CanFire())
            Player::Fire(session, dice.Range(-80, 80));
        else
            session.Touch({AnyPoint(), AnyPoint()});
    }

    void Kill() {
        CheckNothingLostToKill();
        AddReached(session, "kills on " + ScreenName());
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

    // The run keeps to the account it first logged in to. When a press has taken it elsewhere, it goes back the way a
    // player would, through the settings, and reads back that it is there.
    void KeepToHome() {
        if (!IsLoggedIn())
            return;
        const uint32_t account = QvNetManager::Static->accountIdx;
        if (Memo(session, "home").empty()) {
            session.Remember("home", std::to_string(account));
            session.Remember("wave seen", std::to_string(session.App().Server()->GetService().GetPlayer(account).wave));
        }
        const auto home = uint32_t(std::stoul(session.Recall("$home")));
        if (account == home)
            return;
        const std::string presses = Memo(session, "last press").empty() ? "a start" : Memo(session, "last press");
        AddReached(session, "left its account after " + presses);
        const std::optional<WayHome> known = FindWayHome(home);
        for (int way = 0; way < kWaysHome && QvNetManager::Static->accountIdx != home; ++way)
            TryWayHome(known ? *known : BlindWay(way), known.has_value());
        if (!IsLoggedIn() || QvNetManager::Static->accountIdx != home)
            Fail("the monkey left account {} for {} after {}, and found no way back{}", home,
                 IsLoggedIn() ? std::to_string(QvNetManager::Static->accountIdx) : "none", presses,
                 known ? fmt::format(" through {} as {}", known->button,
                                     sdk::PhoneStore::Accounts::People()[known->choice])
                       : ": no login of the phone leads to it");
        AddReached(session, "came back to its account");
    }

    // The last few presses, which say how the run left its account.
    void NotePress(const std::string& handler) {
        std::vector<std::string> presses = Split(Memo(session, "last press"), ", ");
        presses.push_back(handler);
        if (presses.size() > 4)
            presses.erase(presses.begin());
        session.Remember("last press", fmt::to_string(fmt::join(presses, ", ")));
    }

    // A login of the settings, and whom to choose on the phone's sheet of accounts.
    struct WayHome {
        const char* button;
        size_t choice;
    };

    // The player knows which of the phone's people their account is: the one whose login of games services or of the
    // social network the server holds for it. An account that holds none, a guest's, has no way back once left.
    std::optional<WayHome> FindWayHome(uint32_t home) {
        using sdk::PhoneStore::Accounts;
        const struct {
            Accounts accounts;
            const char* platform;
            const char* item; // what the game signs in with
            const char* button;
        } logins[] = {{{"games", sdk::Simulation::Service::Games}, "7", "token", "OnClick_GoogleLogin"},
                      {{"social", sdk::Simulation::Service::Social}, "4", "id", "OnClick_FacebookLogin"}};
        if (!session.App().Server())
            Fail("the settings name a server elsewhere");
        for (const auto& login : logins) {
            for (size_t person = 0; person < Accounts::People().size(); ++person) {
                // A person who never signed in has no token yet, nor any account.
                const std::string token =
                    sdk::PhoneStore::Get(login.accounts.KeyOf(Accounts::People()[person], login.item));
                if (!token.empty() &&
                    session.App().Server()->GetService().GetLoginOwner(login.platform, token) == int64_t(home))
                    return WayHome{login.button, person};
            }
        }
        return std::nullopt;
    }

    // Where the server names no way, the logins and the people in turn.
    static WayHome BlindWay(int way) {
        return {(way / 2) % 2 == 0 ? "OnClick_GoogleLogin" : "OnClick_FacebookLogin", size_t(way % 2)};
    }

    // From the lobby of another account: the settings' login of games services or of the social network, with one of
    // the phone's accounts, and the switch it offers. When that login is the account in use's already, or, on a blind
    // way, both logins are, a logout first: the next start is a new guest's, from which the login switches.
    void TryWayHome(const WayHome& way, bool isKnown) {
        Player::GoToLobby(session);
        if (!Player::TryTap(session, "ON_CLICK_SETTING"))
            return;
        session.Wait(Player::kGlanceSeconds);
        if (Player::TryTap(session, way.button)) {
            // The game may ask to link first, the phone which of its accounts, and the game whether to switch.
            const std::string choice = fmt::format("ON_CLICK_CHOICE({})", way.choice);
            for (int prompt = 0; prompt < 3 && IsLoggedIn(); ++prompt) {
                session.WaitUntil(
                    [&] {
                        return !IsLoggedIn() || IsPressable(session, choice) || IsPressable(session, "OnClick_CONFIRM");
                    },
                    5);
                if (!Player::TryTap(session, choice))
                    Player::TryTap(session, "OnClick_CONFIRM");
            }
        } else if ((isKnown ||
                    (!IsPressable(session, "OnClick_GoogleLogin") && !IsPressable(session, "OnClick_FacebookLogin"))) &&
                   Player::TryTap(session, "ON_CLICK_SETTING_LOGOUT")) {
            Player::TryTap(session, "ON_CLICK_LOGOUT");
        }
        session.Wait(1);
        session.WaitUntil([] { return !IsLoggedIn(); }, 3);
        Player::GoToLobby(session);
        session.WaitUntil(IsLoggedIn, 10);
    }

    // What the game shows of its progress, as it happens: the waves that its account clears, the bosses it meets and
    // beats, and the challenges it begins.
    void Observe() {
        KeepToHome();
        const Ref<QvGameMaster> director = QvGameMaster::Static;
        if (!IsLoggedIn() || !director || !QvInven::Static || Memo(session, "home").empty())
            return;
        const int wave = QvInven::Static->waveCurrent;
        const bool isChallenge = QvGameMaster::gameMode == GameMode::CHALLENGE;
        // Before the account has been read into the game, its wave is the first.
        if (const int seen = std::stoi(session.Recall("$wave seen")); !isChallenge && wave > seen) {
            for (int cleared = std::max(seen, 1); cleared < wave; ++cleared) {
                AddReached(session, "waves cleared");
                if (QvData::Static->GetWaveType(cleared) == QvCSVParserStage::Wave_Type::BOSS)
                    AddReached(session, "bosses beaten");
            }
            session.Remember("wave seen", std::to_string(wave));
        }

        const bool inBattle = director->IsInBattle();
        if (inBattle && !wasInBattle) {
            isFocused = dice.Fraction() < kFocusOdds;
            if (isChallenge)
                AddReached(session, "challenges begun");
            else if (QvData::Static->GetWaveType(wave) == QvCSVParserStage::Wave_Type::BOSS)
                AddReached(session, "boss waves begun");
            else
                AddReached(session, "waves begun");
        }
        wasInBattle = inBattle;
    }

    // Adds what the server of this launch was asked for to what the run has reached.
    void CountTraffic() {
        SoldOrders(session);
        if (!session.App().Server())
            return;
        const backend::Traffic traffic = session.App().Server()->GetTraffic();
        for (const auto& [request, count] : traffic.received)
            AddReached(session, "sent " + request, count);
        for (const auto& [request, count] : traffic.applied)
            AddReached(session, "applied " + request, count);
    }

    void PrintReached() {
        std::string text = "The monkey reached:\n";
        for (const auto& [name, value] : session.Remembered()) {
            if (!name.starts_with(kReached) || value == "0")
                continue;
            std::string what = name.substr(kReached.size());
            if (const std::string item = "sent POST /item "; what.starts_with(item)) {
                const int code = std::stoi(what.substr(item.size()));
                what += fmt::format(" {} (applied {})", EnumName(ItemActionType(code)),
                                    Reached(session, "applied POST /item " + std::to_string(code)));
            } else if (what.starts_with("applied POST /item ")) {
                continue;
            }
            text += fmt::format("  {}: {}\n", what, value);
        }
        fmt::print("{}", text);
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
        driftSeen = differences;
        const auto agreedOrBusy = [&] {
            differences = LedgerDifferences(session, account);
            return differences.empty() || !IsSettled();
        };
        const double left = kLedgerSeconds - (Time::PreciseReal() - *driftSince);
        if (left > 0 && session.WaitUntil(agreedOrBusy, float(left))) {
            if (differences.empty())
                driftSince.reset();
            return;
        }
        FailLedgers(differences);
    }

    // What the game holds at a quiet moment and the server does not is lost to the kill: nothing is left to bring it.
    // So is a difference that an earlier quiet moment saw, if a kill in a busy stretch finds it as it was, on both
    // sides, with nothing on its way that might carry it: a report in flight, or one that is being made, may.
    void CheckNothingLostToKill() {
        if (IsSettled()) {
            if (const std::string differences = LedgerDifferences(session, QvNetManager::Static->accountIdx);
                !differences.empty()) {
                FailLedgers(differences);
            }
            return;
        }
        const Ref<ServerConfirmMgr> confirmer = ServerConfirmMgr::Static;
        if (!driftSince || !IsLoggedIn() || Http::InFlight() > 0 || !confirmer || confirmer->ChangesUnderWay() > 0)
            return;
        const std::vector<std::string> now = Split(LedgerDifferences(session, QvNetManager::Static->accountIdx), "\n");
        std::string standing;
        for (const std::string& line : Split(driftSeen, "\n")) {
            if (!line.empty() && std::ranges::find(now, line) != now.end())
                standing += "\n" + line;
        }
        if (!standing.empty())
            FailLedgers(standing);
    }

    // The next launch goes on with the actions left, none perhaps, and checks the kill first.
    [[noreturn]] void Relaunch() {
        CountTraffic();
        session.Relaunch(
            fmt::format("monkey resumed {}{}{}", actionsLeft, faults ? " faults" : "", kills ? " kills" : ""));
    }

    // A new line of script is a new run, which may begin on another account: what an earlier one reached is not its.
    void BeginRun() {
        session.Remember("home", "");
        session.Remember("last press", "");
        for (const auto& [name, value] : Session::Memory(session.Remembered())) {
            if (name.starts_with(kReached))
                session.Remember(name, "0");
        }
    }

    Session& session;
    bool resumed;
    int actionsLeft = 0;
    bool wasInBattle = false;
    bool isFocused = false;
    bool faults = false;
    bool kills = false;
    // When the quiet moments began to find a difference, since the last one that found none.
    std::optional<double> driftSince;
    std::string driftSeen; // the differences that the last of them found, as `ledger` words them
    Random::Sequence dice{uint64_t(Random::Range(0, INT32_MAX))};
};

const Lines lines{
    {"monkey [resumed] N [faults] [kills]",
     "N random touches, back keys and waits, with server faults and kills if asked; then makes its way to the lobby "
     "and prints what it reached. It keeps to the account it began on. A quit is a relaunch, after which the run goes "
     "on `resumed`",
     [](Session& session, Words& words) { Monkey(session, words).Play(); }},
    {"kill",
     "ends the process as the monkey's kill does, and checks the account over the next start as the monkey does",
     [](Session& session, Words&) {
         Words none("resumed 0 kills");
         Monkey(session, none).KillNow();
     }},
};

const Probes probes{
    {"kills", "how many of the monkey's kills the account has come through",
     [](Session& session, const std::string&) { return std::to_string(KillsSoFar(session)); }, Printed::Number},
    {"reached:WHAT",
     "how many times the monkey's run reached it, as its closing summary words it, with _ for a space: "
     "`waves_cleared`, `applied_POST_/item_600`",
     [](Session& session, const std::string& what) {
         std::string words = what;
         std::ranges::replace(words, '_', ' ');
         return std::to_string(Reached(session, words));
     },
     Printed::Number},
    {"monkey_home", "whether the game is logged in to the account that the monkey's run began on",
     [](Session& session, const std::string&) {
         return fmt::to_string(IsLoggedIn() && !Memo(session, "home").empty() &&
                               std::to_string(QvNetManager::Static->accountIdx) == session.Recall("$home"));
     },
     Printed::Truth},
};

} // namespace
} // namespace kv::playtest
