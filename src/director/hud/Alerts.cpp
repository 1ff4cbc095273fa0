// The notices over the field: the approach warning, the boss alert, words of praise, and the launcher's tips.

#include "battle/cameras/OrbitCamera.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "battle/spells/QvSpellManager.h"
#include "data/QvConfig.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "framework/motion/Playback.h"
#include "framework/sound/SoundIds.h"

namespace kv {

// Shows short notices over the battlefield and keeps them from covering one another. The approach
// warning, boss alert and praise raise onMessage while they run, and praise and the shooting tip
// hold back when it is set. The warning is ended by request: DismissApproachWarning sets
// forceBreakAlert, and CoroutineAlert sees it and cleans up. EVENT_PLAYER_STATE ties the tips and
// the recall button to what the launcher is doing.
COMPONENT_SECTION(QvGameMaster, Alerts, METHOD(EVENT_MONSTER_APPROACH_WARNING), METHOD(EVENT_UI_MSG_BOSS_ALERT),
                  METHOD(EVENT_UI_MSG_GOOD), METHOD(EVENT_UI_MSG_NICE), METHOD(EVENT_PLAYER_STATE),
                  METHOD(EVENT_DISPLAY_RECALL_TIP))

namespace {

constexpr float kLongestWarningSeconds = 100;
constexpr float kBossZoom = 80;
constexpr float kBossZoomSeconds = 2;
constexpr float kBossZoomReturnSpeed = 200;
constexpr float kBossAlertSecondsWithoutZoom = 3;
constexpr float kGoodSeconds = 0.75f;
constexpr float kNiceSeconds = 0.5f;
constexpr float kPraiseFadeSeconds = 0.1f;

// Jumps to the boss zoom, holds it, then eases back to the zoom found on entry. At 200 units a
// second, a return from 80 to 180 takes half a second.
Routine ZoomOnBoss(Ref<OrbitCamera> orbit) {
    const float zoom = orbit->GetZoom();
    orbit->SetZoom(kBossZoom);
    co_await Seconds(kBossZoomSeconds);
    // An exit has swung the camera elsewhere in the meantime.
    if (orbit->GetZoom() != kBossZoom)
        co_return;
    while (orbit->GetZoom() < zoom) {
        // The cap makes the last step land exactly on the old zoom, whatever the frame time.
        orbit->SetZoom(std::min(orbit->GetZoom() + kBossZoomReturnSpeed * Time::Delta(), zoom));
        co_await NextFrame();
    }
}

void Praise(QvGameMaster& director, Ref<Node> message, Vec3 fieldPoint, float seconds) {
    // Praise that comes while another notice is up is dropped, not queued.
    if (director.onMessage)
        return;
    message->SetPosition(director.OnHud(fieldPoint));
    director.StartRoutine(&QvGameMaster::CoroutineMsg, message, seconds);
}

// Limits the tip to wave 1 and to a player with few shots: a limit of 3 allows it after 0, 1 or 2
// shots. There must also be a monster to shoot at and no message, spell or warning in the way.
bool NeedsShootingTip(const QvGameMaster& director) {
    return director.gameStarted && director.currentWave == 1 &&
           director.playerShotCount < QvConfig::Static->displayTouchDragTipStage &&
           director.enemyForce->IsThereAnyMonster() && !director.onMessage && !director.spellManager->OnSpell() &&
           !director.imageWarningMobApproach->IsActive();
}

void ShowRecallButton(QvGameMaster& director, bool shown) {
    // Other modes leave the button as it is, even when asked to hide it.
    if (QvGameMaster::gameMode == GameMode::CHALLENGE)
        director.buttonQuickChallengeRecall->node->SetActive(shown);
}

} // namespace

void QvGameMaster::EVENT_MONSTER_APPROACH_WARNING(bool inEnable) {
    if (inEnable) {
        // A dismissal left over from the previous warning would end the new one immediately.
        forceBreakAlert = false;
        RestartRoutine(&QvGameMaster::CoroutineAlert);
        tipShoot->Hide();
    } else {
        DismissApproachWarning();
    }
    StartRoutine(&QvGameMaster::CoroutineSpearGuideDisplay);
}

// Merely asks for the end; CoroutineAlert hides the image when it next wakes. With no warning on
// screen the flag is left alone.
void QvGameMaster::DismissApproachWarning() {
    if (imageWarningMobApproach->IsActive())
        forceBreakAlert = true;
}

Routine QvGameMaster::CoroutineAlert() {
    onMessage = true;
    imageWarningMobApproach->Show();
    JxUITweener::Play(imageWarningMobApproach, false);
    // Ends on a dismissal or, if none comes, after about 100 seconds, so onMessage cannot stay
    // raised by a forgotten warning.
    for (float seconds = 0; !forceBreakAlert && seconds <= kLongestWarningSeconds; seconds += Time::Delta())
        co_await NextFrame();

    forceBreakAlert = false;
    imageWarningMobApproach->Hide();
    onMessage = false;
}

void QvGameMaster::EVENT_UI_MSG_BOSS_ALERT(const std::string& imagePath) {
    StartRoutine(&QvGameMaster::CoroutineBossAlert, imagePath);
}

// Takes the path by value because the coroutine outlives the handler's call, and a reference could
// dangle after the first wait.
Routine QvGameMaster::CoroutineBossAlert(std::string imagePath) {
    JxEventListener::Broadcast("EVENT_PLAY_SOUND_BGM", SOUND_BGM::BGM_3, true);
    onMessage = true;
    bossAlertRoot->Show();
    imageBossAlert->sprite = JxObjectPool::Static->TakeSprite(imagePath);
    imageBossAlert->SetNativeSize();

    // The camera is zoomed during play alone; in another state the alert simply stands for 3
    // seconds. If there is no main orbit camera, neither wait happens and the guide follows
    // directly.
    if (m_State != State::ON_GAME)
        co_await Seconds(kBossAlertSecondsWithoutZoom);
    else if (const Ref<OrbitCamera> orbit = OrbitCamera::Main())
        co_await ZoomOnBoss(orbit);

    co_await ShowMeteorGuide();
    bossAlertRoot->Hide();
    onMessage = false;
}

void QvGameMaster::EVENT_UI_MSG_GOOD(Vec3 inPosition) {
    Praise(*this, imageMsgGood, inPosition, kGoodSeconds);
}

void QvGameMaster::EVENT_UI_MSG_NICE(Vec3 inPosition) {
    Praise(*this, imageMsgNice, inPosition, kNiceSeconds);
}

// Holds onMessage for the full life of one praise image: a frame, the spring, the given time and
// the fade. For 0.5 seconds the fade starts just as the spring ends.
Routine QvGameMaster::CoroutineMsg(Ref<Node> imageMsg, float inDuration) {
    onMessage = true;
    co_await NextFrame();
    imageMsg->Show(); // Its own fade-in undoes the last fade.
    // Uses the remembered scale, not the current one, so a spring that was cut short cannot shrink
    // the next message.
    Motion::ScaleFrom(imageMsg, {.scale = originalLocalScaleAlert * 0.1f, .time = 0.5f, .ease = Ease::OutElastic});
    co_await Seconds(inDuration);

    Motion::FadeTo(imageMsg, {.alpha = 0, .time = kPraiseFadeSeconds});
    // FadeTo returns at once, so its length is waited out before the image is hidden.
    co_await Seconds(kPraiseFadeSeconds);
    Motion::StopRecursive(imageMsg);
    imageMsg->Hide();
    onMessage = false;
}

void QvGameMaster::EVENT_PLAYER_STATE(QvUnitPlayerState inState) {
    // The launcher also changes state during breaks and the lead-in, when tips and the recall
    // button must stay away.
    if (m_State != State::ON_GAME)
        return;
    switch (inState) {
    case QvUnitPlayerState::IDLE:
        if (NeedsShootingTip(*this))
            tipShoot->Show();
        ShowOwedKnightManageGuide();
        ShowRecallButton(*this, false);
        break;
    case QvUnitPlayerState::AIM:
        // Aiming counts as having noticed the warning, and takes both hints off the field.
        DismissApproachWarning();
        tipShoot->Hide();
        break;
    case QvUnitPlayerState::ATTACK:
        ++playerShotCount;
        // Recall is offered from the shot until the launcher is idle again or retreats.
        ShowRecallButton(*this, true);
        break;
    case QvUnitPlayerState::RETREAT: ShowRecallButton(*this, false); break;
    default: break;
    }
}

void QvGameMaster::EVENT_DISPLAY_RECALL_TIP(bool inEnable) {
    tipRecall->SetActive(inEnable);
}

} // namespace kv
