// The defeat, its result panel, and the way out of it.

#include "battle/cameras/OrbitCamera.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "director/widgets/QvSkeletonAnimator.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "platform/QvNetManager.h"
#include "platform/services/JxAdHelper.h"

namespace kv {

// Plays the defeat, shows the result and leads back to the lobby. END_STATE runs the ending, lets
// the current mode fill the result panel through ShowResult, and moves on to the lobby state with
// that panel still open. The player's exit then goes through an interstitial, if there is a helper
// for it, to CoroutineAdsFinished, which closes the panel and shows the start screen.
COMPONENT_SECTION(QvGameMaster, GameOver, ROUTINE(END_STATE), METHOD(EVENT_END_OF_GAME), METHOD(ON_CLICK_EXIT))

namespace {

constexpr float kEndingSeconds = 3.5f;
constexpr float kShakeDegrees = 0.05f;
constexpr float kShakeSeconds = 100; // A shake dies away; this one is cut off long before that shows.

} // namespace

void QvGameMaster::EVENT_END_OF_GAME() {
    SetNextState(State::END);
}

Routine QvGameMaster::END_STATE() {
    // ON_CLICK_CONTINUE resumes from this wave, so a challenge run must leave it alone.
    if (gameMode == GameMode::NORMAL)
        QvInven::Static->waveCurrent = currentWave;
    StopButtonChecks();
    // The orbit control rests while the shake moves the camera, and returns only after the motion
    // has been stopped below.
    orbitCamera->SetEnabled(false);
    objectSmokeRoot->Show();
    tipShoot->Hide();
    SpringBanner(imageGameOver);
    JxEventListener::Broadcast("EVENT_PAUSE_SOUND_BGM");
    JxEventListener::Broadcast("EVENT_UI_PRINCESS_ENDING");
    ShakeMainCamera(kShakeDegrees, kShakeSeconds);
    co_await Seconds(kEndingSeconds);

    JxEventListener::Broadcast("EVENT_UI_ENDING_EVENT_ENDED");
    Motion::StopRecursive(orbitCamera->node);
    orbitCamera->SetEnabled(true);

    if (gameMode == GameMode::CHALLENGE) {
        ProcessGameResultChallenge();
        PlayerRecord::Report(ItemActionType::INFINITE_MODE_GAMEOVER);
    } else {
        ProcessGameResult();
        PlayerRecord::Report(ItemActionType::GAME_OVER);
    }
    // The borrowed friend is reported before being cleared; the other order would leave nothing to
    // report.
    PlayerRecord::ReportBorrowedFriend();
    QvInven::Static->ClearSocialFriend();

    imageGameOver->Hide();
    JxEventListener::Broadcast("EVENT_UI_PRINCESS_ANIMATION", std::string("idle"));
    // IDLE_STATE sees the open result panel and keeps the start screen hidden until the player
    // exits.
    Goto(State::GOTO_IDLE);
}

void QvGameMaster::ProcessGameResult() {
    if (QvApplication::Static)
        ShowResult(currentWave, QvInven::Static->maxWave, newRecord);
}

void QvGameMaster::ShowResult(int reached, int best, bool isRecord) {
    resultRoot->Show();
    imageResultShareIconGoogle->Show();
    imageResultShareIconApple->Hide();
    textResultStageNo->SetText(std::to_string(reached));
    // The best is shown as at least 1, so a player with a record of 0 reads 1.
    textResultStageNoBest->SetText(std::to_string(std::max(best, 1)));
    imageResultNewRecord->SetActive(isRecord);
    if (isRecord)
        JxEventListener::Broadcast("EVENT_FXGUI_PLAY", QvSkeletonAnimator::EVENT::NEW_RECORD);
}

void QvGameMaster::ON_CLICK_EXIT() {
    pauseRoot->Hide();
    if (JxAdHelper::Static)
        JxAdHelper::Static->PlayAdsInterstitial({this, &QvGameMaster::CallbackAdsFinishedGameOver});
    else
        CallbackAdsFinishedGameOver(true);
}

void QvGameMaster::CallbackAdsFinishedGameOver(bool isComplete) {
    if (isComplete)
        StartRoutine(&QvGameMaster::CoroutineAdsFinished);
}

Routine QvGameMaster::CoroutineAdsFinished() {
    co_await NextFrame();
    // The lobby state was already entered after the defeat; this asks for it again through
    // EVENT_GOTO_IDLE, which also reports the stage as left.
    JxEventListener::Broadcast("EVENT_GOTO_IDLE");
    resultRoot->Hide();
    objectSmokeRoot->Hide();
    startRoot->Show();
    if (QvNetManager::Static)
        QvNetManager::Static->GetInboxList();
    JxEventListener::Broadcast("EVENT_RESUME_SOUND_BGM");
}

} // namespace kv
