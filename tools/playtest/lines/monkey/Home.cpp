#include "playtest/lines/monkey/Home.h"

#include "backend/LocalServer.h"
#include "engine/text/Format.h"
#include "platform/QvNetManager.h"
#include "playtest/Probe.h"
#include "playtest/lines/monkey/Run.h"
#include "playtest/player/Player.h"
#include "sdk/desktop/PhoneStore.h"
#include "server/protocol/Codes.h"

namespace kv::playtest::monkey {
namespace {

constexpr int kWaysHome = 12;
constexpr int kPressesNoted = 4;
constexpr int kPrompts =
    3; // the game may ask to link first, the phone which of its accounts, and the game whether to switch
constexpr float kPromptSeconds = 5;
constexpr float kLogoutSeconds = 3;
constexpr float kLoginSeconds = 10;

bool IsPressable(Session& session, const std::string& name) {
    return Probes::Read(session, "pressable:" + name) == "true";
}

// A login of the settings, and whom to choose on the phone's sheet of accounts.
struct WayHome {
    const char* button;
    size_t choice;
};

// The player knows which of the phone's people their account is: the one whose login of games services or of the
// social network the server holds for it. An account that holds none, a guest's, has no way back once left.
std::optional<WayHome> FindWayHome(Session& session, uint32_t home) {
    using QwSocket::PLATFORM_TYPE;
    using sdk::PhoneStore::Accounts;
    const struct {
        Accounts accounts;
        const char* platform;
        const char* item; // what the game signs in with
        const char* button;
    } logins[] = {
        {{"games", sdk::Simulation::Service::Games}, PLATFORM_TYPE::GOOGLEPLAY, "token", "OnClick_GoogleLogin"},
        {{"social", sdk::Simulation::Service::Social}, PLATFORM_TYPE::FACEBOOK, "id", "OnClick_FacebookLogin"}};
    for (const auto& login : logins) {
        for (size_t person = 0; person < Accounts::People().size(); ++person) {
            // A person who never signed in has no token yet, nor any account.
            const std::string token =
                sdk::PhoneStore::Get(login.accounts.KeyOf(Accounts::People()[person], login.item));
            if (!token.empty() &&
                LocalServerOf(session).GetService().GetLoginOwner(login.platform, token) == int64_t(home))
                return WayHome{login.button, person};
        }
    }
    return std::nullopt;
}

// From the lobby of another account: the settings' login of games services or of the social network, with one of
// the phone's accounts, and the switch it offers. When that login is the account in use's already, a logout first:
// the next start is a new guest's, from which the login switches.
void TryWayHome(Session& session, const WayHome& way) {
    Player::GoToLobby(session);
    if (!Player::TryTap(session, "ON_CLICK_SETTING"))
        return;
    session.Wait(Player::kGlanceSeconds);
    if (Player::TryTap(session, way.button)) {
        const std::string choice = fmt::format("ON_CLICK_CHOICE({})", way.choice);
        for (int prompt = 0; prompt < kPrompts && IsLoggedIn(); ++prompt) {
            session.WaitUntil(
                [&] {
                    return !IsLoggedIn() || IsPressable(session, choice) || IsPressable(session, "OnClick_CONFIRM");
                },
                kPromptSeconds);
            if (!Player::TryTap(session, choice))
                Player::TryTap(session, "OnClick_CONFIRM");
        }
    } else if (Player::TryTap(session, "ON_CLICK_SETTING_LOGOUT")) {
        Player::TryTap(session, "ON_CLICK_LOGOUT");
    }
    session.Wait(1);
    session.WaitUntil([] { return !IsLoggedIn(); }, kLogoutSeconds);
    Player::GoToLobby(session);
    session.WaitUntil(IsLoggedIn, kLoginSeconds);
}

void TakeAsHome(Session& session, uint32_t account) {
    session.Remember("home", std::to_string(account));
    session.Remember("wave seen", std::to_string(LocalServerOf(session).GetService().GetPlayer(account).wave));
}

} // namespace

void ForgetHome(Session& session) {
    session.Remember("home", "");
    session.Remember("last press", "");
}

void KeepToHome(Session& session) {
    if (!IsLoggedIn())
        return;
    const uint32_t account = QvNetManager::Static->accountIdx;
    if (Memo(session, "home").empty())
        TakeAsHome(session, account);
    const auto home = uint32_t(std::stoul(session.Recall("$home")));
    if (account == home)
        return;
    const std::string presses = Memo(session, "last press").empty() ? "a start" : Memo(session, "last press");
    AddReached(session, "left its account after " + presses);
    const std::optional<WayHome> known = FindWayHome(session, home);
    if (!known) {
        AddReached(session, "played on from a guest's account that it left");
        TakeAsHome(session, account);
        return;
    }
    for (int way = 0; way < kWaysHome && QvNetManager::Static->accountIdx != home; ++way)
        TryWayHome(session, *known);
    if (!IsLoggedIn() || QvNetManager::Static->accountIdx != home)
        Fail("the monkey left account {} for {} after {}, and found no way back through {} as {}", home,
             IsLoggedIn() ? std::to_string(QvNetManager::Static->accountIdx) : "none", presses, known->button,
             sdk::PhoneStore::Accounts::People()[known->choice]);
    AddReached(session, "came back to its account");
}

void NotePress(Session& session, const std::string& handler) {
    std::vector<std::string> presses = Split(Memo(session, "last press"), ", ");
    presses.push_back(handler);
    if (presses.size() > kPressesNoted)
        presses.erase(presses.begin());
    session.Remember("last press", fmt::to_string(fmt::join(presses, ", ")));
}

} // namespace kv::playtest::monkey
