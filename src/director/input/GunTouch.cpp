// One finger's press, drag and release, turned into the launcher's aim, fire and recall.

#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "battle/spells/QvSpellManager.h"
#include "director/QvGameMaster.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "framework/JxEventListener.h"
#include "framework/popups/QvUIPopup.h"

namespace kv {

namespace {

constexpr float kRecallSwipePixels = 256.0f / 3;
constexpr float kStillSquarePixels = 2;
constexpr float kLockSeconds = 1;

void ReadFinger(QvGameMaster& director) {
    if (Input::Pressed()) {
        director.onPressed = true;
        director.clickPosition = director.movePosition = Input::Position();
    } else if (Input::Released()) {
        director.onPressed = false;
        director.releasePosition = Input::Position();
    } else if (Input::Held() && Input::Movement() != Vec2(0)) {
        director.onPressed = true;
        director.movePosition = Input::Position();
        director.positionDelata = director.movePosition - director.movePositionPrev;
    }
}

bool IsRecallSwipe(const QvGameMaster& director) {
    const QvUnitPlayerState state = director.playerScript->GetState();
    const Vec2 swipe = director.clickPosition - director.movePosition;
    return (state == QvUnitPlayerState::WAIT || state == QvUnitPlayerState::ATTACK) && swipe.y > kRecallSwipePixels &&
           swipe.y > std::abs(swipe.x) && director.playerScript->IsHitGround(director.clickPosition);
}

bool MayStartAim(const QvGameMaster& director) {
    return director.enemyForce->CanControlAim() && director.playerScript->CanConrolAim() &&
           !director.bossAlertRoot->IsActive() && director.playerScript->IsHitGround(director.movePosition);
}

void Aim(QvGameMaster& director) {
    const bool isStill = glm::dot(director.positionDelata, director.positionDelata) < kStillSquarePixels;
    director.lockAccum = isStill ? director.lockAccum + Time::Delta() : 0;

    QvUnitPlayer& launcher = *director.playerScript;
    const bool isLocked = director.lockAccum > kLockSeconds;
    launcher.LockAim(isLocked);
    if (isLocked)
        return;
    if (launcher.IsHitGround(director.movePosition))
        launcher.Drag(director.movePosition);
    else
        launcher.CancelAim();
}

} // namespace

void QvGameMaster::UpdateTouch() {
    if (Input::Held()) {
        tipCannonPurchase->Hide();
        tipCannonUpgrade->Hide();
    }
    // A finger that came down on a button, a panel or a phone's sheet is none of the field's business, even once that
    // has closed under it.
    if (!Pointer::IsFingerOnField() || QvUIPopup::IsThereAny() || spellManager->OnSpell() ||
        m_State != State::ON_GAME) {
        DropTouch();
        return;
    }

    const bool released = onPressed && Input::Released();
    ReadFinger(*this);
    if (released && IsRecallSwipe(*this))
        JxEventListener::Broadcast("EVENT_UNIT_RETREAT");

    if (onPressed && !aimStarted && MayStartAim(*this))
        aimStarted = playerScript->StartAim(movePosition);
    if (onPressed && aimStarted)
        Aim(*this);

    if (released) {
        if (playerScript->IsHitGround(releasePosition))
            playerScript->Attack();
        aimStarted = false;
    }
    movePositionPrev = movePosition;
}

// A finger that lifts unseen, behind a panel or between waves, must not leave an aim: the next tap would fire it, and a
// break would wait for it for ever.
void QvGameMaster::DropTouch() {
    onPressed = false;
    const QvUnitPlayerState state = playerScript->GetState();
    if (std::exchange(aimStarted, false) && (state == QvUnitPlayerState::AIM || state == QvUnitPlayerState::AIM_LOCK))
        playerScript->CancelAim();
}

bool QvGameMaster::CheckAnyTouch() {
    return Input::Released();
}

} // namespace kv
