// From the lobby into a battle, and the battle itself.

#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/motion/Fades.h"
#include "framework/sound/SoundIds.h"
#include "platform/services/JxAdHelper.h"

namespace kv {

// Carries a run from the start request to the end of a wave's play. EVENT_START_GAME selects
// GOTO_READY, which resets the field and swings the camera, READY shows the tutorial and start
// banner, and ON_GAME polls touches for as long as m_State stays ON_GAME. Event handlers steer
// these routines by changing m_State, so a wave ends when another part of the director selects a
// different state. The stage handler keeps the displayed position current, and a confirmed restart
// goes through the same start event as a fresh run.
COMPONENT_SECTION(QvGameMaster, Run, ROUTINE(GOTO_READY_STATE), ROUTINE(READY_STATE), ROUTINE(ON_GAME_STATE),
                  ROUTINE(TIP_STATE), METHOD(EVENT_START_GAME), METHOD(EVENT_NEXT_STAGE), METHOD(ON_CLICK_PAUSE),
                  METHOD(ON_CLICK_RESTART), METHOD(ON_CLICK_RESTART_OK), METHOD(ON_CLICK_RESTART_CANCEL))

namespace {

constexpr float kBreathSeconds = 0.5f;
constexpr float kStartBannerSeconds = 1;

void HideAdBanner() {
    if (JxAdHelper::Static)
        JxAdHelper::Static->HideBanner();
}

} // namespace

void QvGameMaster::ChooseMode(GameMode mode) {
    gameMode = mode;
    rootWaveNormal->SetActive(mode == GameMode::NORMAL);
    rootWaveQuick->SetActive(mode != GameMode::NORMAL);
    // A chosen mode begins afresh; ON_CLICK_RESTART_OK sets this flag again for a restart.
    QvSceneManager::Static->isRestart = false;
}

void QvGameMaster::EVENT_START_GAME() {
    // A restart abandons a run. What that run earned is reported before the snapshot would drop it.
    if (gameStarted)
        PlayerRecord::Report(ItemActionType::STAGE_OUT);
    PlayerRecord::TakeSnapshot();
    objectSmokeRoot->Hide();
    SetNextState(State::GOTO_READY);
}

Routine QvGameMaster::GOTO_READY_STATE() {
    JxEventListener::Broadcast("EVENT_PLAY_SOUND_BGM", SOUND_BGM::BGM_2, true);
    HideAdBanner();
    gameRoot->Show();
    textVersion->node->Hide();
    rootTimeLineText->SetActive(gameMode == GameMode::NORMAL);
    textTimeLineRemain->node->SetActive(gameMode != GameMode::NORMAL);
    // Blanked so that the last run's remaining time does not show until a new one is written.
    textTimeLineRemain->SetText("");
    SlideBands(View::Battle);
    startRoot->Hide();

    Reset();
    // While the shooting tutorial is still to be done the field stays empty here, and READY_STATE
    // makes the first spawn after it.
    if (QvApplication::Static->IsDoneTip())
        enemyForce->FirstSpawn();
    // Gains still queued from the previous run would otherwise pop up beside the gold counter in
    // this one.
    listAddGold.clear();
    StartRoutine(&QvGameMaster::CoroutineChangeTile);
    co_await SwingCamera(View::Battle);
    // The tile change runs alongside the camera swing and may outlast it; READY begins when both
    // are over.
    co_await While([this] { return imageTileChange->IsActive(); });

    ++PlayerRecord::Counters().playTime;
    playerScript->HideCannonDamageDigit(false);
    Goto(State::READY);
}

Routine QvGameMaster::READY_STATE() {
    co_await Seconds(kBreathSeconds);
    // The next state is selected first, but its routine takes over at NextState() below, after the
    // tutorial and banner.
    SetNextState(State::ON_GAME);
    playerScript->StartGame();
    OfferFriend();

    if (!QvApplication::Static->IsDoneTip()) {
        co_await CoroutineTipShoot();
        // Clears what the tutorial left on the field, so that the first spawn starts from an empty
        // one.
        enemyForce->Reset();
        co_await Seconds(kBreathSeconds);
        enemyForce->FirstSpawn();
    }

    SpringBanner(imageGameStart);
    // The spring takes 0.5 of this second, leaving the banner at full size for the other half.
    co_await Seconds(kStartBannerSeconds);
    HideAdBanner();
    imageGameStart->Get<JxUIFadein>()->FadeoutDeactive();
    NextState();
}

void QvGameMaster::OfferFriend() {
    // Last wave's borrowed friend is dropped in both modes, before the normal mode may offer
    // another.
    QvInven::Static->ClearSocialFriend();
    if (gameMode == GameMode::NORMAL && QvInven::Static->IsCanBorrowFriend())
        ON_CLICK_FRIEND_LIST(true);
}

// Springs from a tenth of the banner's current scale back to that scale, so the banner must be at
// its full size when this is called.
void QvGameMaster::SpringBanner(Ref<Node> banner) {
    banner->Show();
    Motion::ScaleFrom(banner, {.scale = banner->LocalScale() * 0.1f, .time = 0.5f, .ease = Ease::OutElastic});
}

Routine QvGameMaster::ON_GAME_STATE() {
    JxEventListener::Broadcast("EVENT_PLAY_SOUND_BGM", SOUND_BGM::BGM_2, false);
    buttonPause->node->Show();
    enemyForce->StartGame();
    // Must precede the IDLE call below, since the shooting tip needs gameStarted. It also makes a
    // later EVENT_START_GAME report the abandoned run.
    gameStarted = true;
    // This state is entered anew after each wave break, so the checks are restarted rather than
    // left to run twice.
    RestartRoutine(&QvGameMaster::CoroutineCheckSkillButton);
    RestartRoutine(&QvGameMaster::CoroutineKnaightManageButton);
    // EVENT_PLAYER_STATE ignores whatever arrives outside ON_GAME, so the idle state is replayed
    // here to bring up its tip and guide.
    EVENT_PLAYER_STATE(QvUnitPlayerState::IDLE);

    while (m_State == State::ON_GAME) {
        if (!testFxMode)
            UpdateTouch();
        co_await NextFrame();
    }

    DropTouch();
    NextState();
    // Without this the approach warning could stay over the break for the rest of its 100 seconds.
    DismissApproachWarning();
    buttonPause->node->Hide();
}

Routine QvGameMaster::TIP_STATE() {
    playerScript->StartAim(Vec2(kScreenWidth, kScreenHeight) * 0.5f);
    co_await NextFrame();
}

void QvGameMaster::EVENT_NEXT_STAGE(int inStage) {
    stageOccurBossKill = false;
    stageMobKillCount = 0;
    currentStage = inStage;
    currentLine = std::min(currentStage - QvData::Static->GetStartStageFromWave(currentWave) + 1,
                           QvData::Static->GetWaveLength(currentWave));
    ShowRunPosition();
}

void QvGameMaster::ShowRunPosition() {
    const int length = QvData::Static->GetWaveLength(currentWave);
    textWave->SetText(std::to_string(currentWave));
    textLine->SetText(Format("{0}/{1}", currentLine, length));
    textWaveLineCurrent->SetText(std::to_string(currentLine));
    textWaveLineEnd->SetText(std::to_string(length));
    textStageQMode->SetText(std::to_string(currentStage));
}

void QvGameMaster::ON_CLICK_PAUSE() {
    if (gameMode == GameMode::NORMAL)
        QvInven::Static->waveCurrent = currentWave;
    pauseRoot->Show();
}

void QvGameMaster::ON_CLICK_RESTART() {
    canvasRestart->Show();
    // Lets the scene manager's close action cancel the dialog; ON_CLICK_RESTART_CANCEL removes the
    // same registration, so the two must stay paired.
    QvSceneManager::Static->RegisterClose({this, &QvGameMaster::ON_CLICK_RESTART_CANCEL});
}

void QvGameMaster::ON_CLICK_RESTART_OK() {
    // Both values are set before the broadcast, so its listeners already see a restart from the
    // configured first wave.
    QvSceneManager::Static->isRestart = true;
    QvSceneManager::Static->startWave = QvConfig::Static->startWave;
    JxEventListener::Broadcast("EVENT_START_GAME");
    // Cancelling just hides the dialog and unregisters it, so confirming reuses it to close.
    ON_CLICK_RESTART_CANCEL();
}

void QvGameMaster::ON_CLICK_RESTART_CANCEL() {
    canvasRestart->Hide();
    QvSceneManager::Static->UnregisterClose({this, &QvGameMaster::ON_CLICK_RESTART_CANCEL});
}

} // namespace kv
