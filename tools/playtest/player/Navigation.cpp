#include "director/QvGameMaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "framework/QvSceneManager.h"
#include "playtest/Probe.h"
#include "playtest/lines/Widgets.h"
#include "playtest/player/Player.h"

namespace kv::playtest::Player {
namespace {

using State = QvGameMaster::State;

constexpr float kLongestWaySeconds = 180;
constexpr int kQuietGlances = 4; // Some popups and guides come a moment after the lobby.

// What the back key does not close, or closes the wrong way.
constexpr std::array kWaysOut{"ON_CLICK_LEAVE", "OnClick_CONFIRM", "ON_CLICK_TOUCH_EMPTY_SPACE", "BattleGuides",
                              "Result:ON_CLICK_EXIT"};

bool IsPressable(Session& session, const std::string& name) {
    return Probes::Read(session, "pressable:" + name) == "true";
}

// A tutorial step leaves one control to press.
bool TapTopmost(Session& session) {
    const std::vector<Pointer::Target> targets = Pointer::Targets();
    const auto top = std::find_if(targets.rbegin(), targets.rend(), std::mem_fn(&Pointer::Target::CanBePressed));
    if (top != targets.rend())
        session.Touch({top->point});
    return top != targets.rend();
}

bool IsCovered(const Ref<Button>& button) {
    return std::ranges::any_of(Pointer::Targets(), [&](const Pointer::Target& target) {
        return target.control == button && target.coveredBy;
    });
}

bool IsInLobby() {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    return director && director->GetState() == State::IDLE && director->startRoot->IsActive();
}

void LeaveRun(Session& session) {
    if (!TryTap(session, "ON_CLICK_NEXT_WAVE") && TryTap(session, "ON_CLICK_PAUSE"))
        session.Run("tap ON_CLICK_EXIT");
}

} // namespace

bool TryTap(Session& session, const std::string& name) {
    if (!IsPressable(session, name))
        return false;
    session.Wait(kGlanceSeconds); // It may have been on its way out.
    if (!IsPressable(session, name))
        return false;
    // What comes over it before the finger does, a player meets too, and does something else. A press that came
    // down and was lost is the game's fault.
    const int pressesBefore = Pointer::LastPress().number;
    if (const std::optional<std::string> obstacle = TapWhenReady(session, name)) {
        if (Pointer::LastPress().number != pressesBefore)
            Fail("it {}", *obstacle);
        return false;
    }
    return true;
}

bool Dismiss(Session& session) {
    // The start may ask who is playing, and cannot go on without an answer.
    if (!QvGameMaster::Static && (TryTap(session, "ON_CLICK_CHOICE(0)") || TryTap(session, "ON_CLICK_QUIT")))
        return true;
    if (std::ranges::any_of(kWaysOut, [&](const char* name) { return TryTap(session, name); }))
        return true;
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    if (!director)
        return false;

    const State state = director->GetState();
    const bool hasCloseAction = QvSceneManager::Static->PopupCount() > 0;
    const bool hearsBack = state == State::IDLE || state == State::ON_GAME || state == State::PREFARE;
    const bool isBlocked =
        IsCovered(director->buttonContinue) || (director->IsInBattle() && IsCovered(director->buttonPause));
    if (!hasCloseAction && !isBlocked)
        return false;

    if (hasCloseAction && hearsBack && !director->tutWeaponManage_L->IsActive() &&
        !director->tutWeaponManage_I->IsActive()) {
        session.PressBack();
    } else if (!TryTap(session, "close")) {
        TapTopmost(session);
    }
    session.Wait(kGlanceSeconds);
    return true;
}

void GoToLobby(Session& session) {
    const double deadline = Time::PreciseReal() + kLongestWaySeconds;
    for (int quiet = 0; quiet < kQuietGlances;) {
        if (Time::PreciseReal() > deadline)
            Fail("there is no way to the lobby; the director is {}",
                 QvGameMaster::Static ? EnumName(QvGameMaster::Static->GetState()) : "not there");
        session.Wait(kGlanceSeconds);
        if (Dismiss(session)) {
            quiet = 0;
        } else if (IsInLobby()) {
            ++quiet;
        } else {
            quiet = 0;
            LeaveRun(session);
        }
    }
}

void GoToTurn(Session& session) {
    const double deadline = Time::PreciseReal() + kLongestWaySeconds;
    while (!CanFire()) {
        if (Time::PreciseReal() > deadline)
            Fail("the player's turn did not come");
        if (!Dismiss(session) && !TryTap(session, "ON_CLICK_NEXT_WAVE"))
            session.Wait(kGlanceSeconds);
    }
}

} // namespace kv::playtest::Player
