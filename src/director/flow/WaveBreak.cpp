// Between two waves: the clear screen of the normal mode, and the challenge's short pause.

#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "director/lobby/StageNavigation.h"
#include "director/widgets/QvSkeletonAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "framework/sound/SoundIds.h"
#include "live/rewards/Goods.h"
#include "platform/services/JxGPGS.h"
#include "sdk/Analytics.h"

namespace kv {

// Runs the pause between two waves. EVENT_NEXT_WAVE stores the coming wave and selects BREAK in
// the normal mode or BREAK_ONESHOT otherwise, which ends the battle loop. BREAK settles records
// and rewards behind the clear screen, then waits until ON_CLICK_NEXT_WAVE or the reward popup
// moves m_State on; BREAK_ONESHOT changes the tiles and goes straight on. Both let the knights
// finish first, and both send the next wave before returning to ON_GAME.
COMPONENT_SECTION(QvGameMaster, WaveBreak, ROUTINE(BREAK_STATE), ROUTINE(BREAK_ONESHOT_STATE), METHOD(EVENT_NEXT_WAVE),
                  METHOD(EVENT_ALL_CLEAR), METHOD(ON_CLICK_NEXT_WAVE))

namespace {

constexpr float kBreathSeconds = 0.5f;

// Polls once a frame until the player can aim again and no added unit is left in the field, so the
// break does not cut a shot short.
Routine WaitForKnights(Ref<QvGameMaster> director) {
    while (!director->playerScript->CanConrolAim() || director->playerScript->IsThereAddUnitInField())
        co_await NextFrame();
}

// Puts the shared result screen into its cleared form, undoing what a failure or an earlier record
// left visible. RecordBestWave has to run later, as the record badge is hidden here.
void ShowClearScreen(QvGameMaster& director, int cleared) {
    for (const auto& hidden : {director.imageClearNewRecord, director.imageClearShareIconApple,
                               director.buttonClearOK->node, director.textClearFailMessage->node})
        hidden->Hide();
    for (const auto& shown :
         {director.imageClearShareIconGoogle, director.buttonClearNext->node, director.textClearMessage->node})
        shown->Show();
    director.textClearStageNo->SetText(std::to_string(cleared));
    // maxWave has not been updated yet, so the wave just cleared is compared too: clearing 7 with
    // a best of 5 shows 7. The result is at least 1.
    director.textClearBestScore->SetText(std::to_string(std::max({cleared, QvInven::Static->maxWave, 1})));
    director.clearRoot->Show();
}

void OfferAd(QvGameMaster& director) {
    director.textClearAdRewardGem->SetText(
        std::to_string(Goods::WithEventBonus(ItemType::GEM, QvConfig::Static->storeGemNumberProductFree)));
    director.buttonClearWatchAd->interactable = true;
    director.buttonClearWatchAd->node->Get<ScaleTween>()->SetEnabled(true);
}

// Each tip once, in order; from then on any but the last.
void ShowTip(QvGameMaster& director) {
    const int count = int(director.arrayTipOnClear.size());
    if (count == 0)
        return;
    // With 5 tips, the first five clears show 0 to 4, and later ones draw from 0 to 3.
    const int index = director.tipClearCount < count ? director.tipClearCount++ : Random::Range(0, count - 1);
    director.arrayTipOnClear[size_t(index)]->Show();
}

void RecordBestWave(QvGameMaster& director, int cleared) {
    // A reference into the inventory, so assigning to it below updates the stored best.
    int32_t& best = QvInven::Static->maxWave;
    // A best of 0 means nothing is recorded yet, so the first clear counts as a record whatever
    // its number.
    if (best < cleared || best == 0) {
        director.newRecord = true;
        director.imageClearNewRecord->Show();
        JxEventListener::Broadcast("EVENT_FXGUI_PLAY", QvSkeletonAnimator::EVENT::NEW_RECORD);
        best = cleared;
    }
    // Equalling the best is reported again, without the badge: with a best of 8, clearing 6 stops
    // here, while clearing 8 reports 8.
    if (cleared < best)
        return;
    if (JxGPGS::Static) {
        JxGPGS::Static->ReportScore(best);
        JxGPGS::Static->ReportAchievementStage(best);
    }
    sdk::Analytics::CustomEvent("wave_check", {{"wave", best}});
}

// Opens at most one prompt per clear, the review first. With a review interval of 5 and nothing
// shown yet, it asks at clears 5 and 10 and so on until doneReview is set. A share prompt due at
// clear 10 as well gives way and comes at 11.
void PromptWhenDue(QvGameMaster& director) {
    auto& counters = PlayerRecord::Counters();
    const int clears = ++counters.clearWaveTimes;
    if (counters.doneReview == 0 && clears - counters.prevReviewPopup >= QvConfig::Static->gotoReviewWaveTime) {
        director.StartRoutine(&QvGameMaster::CoroutineReview);
        counters.prevReviewPopup = clears;
    } else if (counters.prevSharePopup <= 0 &&
               clears - counters.prevSharePopup >= QvConfig::Static->gotoShareWaveTime) {
        director.StartRoutine(&QvGameMaster::CoroutineShare);
        // A positive value here also fails the test above, so the share prompt is not repeated.
        counters.prevSharePopup = clears;
    }
}

void ClaimWaveReward(QvGameMaster& director, int cleared) {
    // The bonus is applied once, and the same figure goes to the screen and into the report, so
    // the two agree.
    const int gems = Goods::WithEventBonus(ItemType::GEM, QvData::Static->GetWaveReward(cleared));
    director.textClearReward->SetText(std::to_string(gems));
    PlayerRecord::Report(ItemActionType::STAGE_CLEAR, UserItem::Amount(ItemType::GEM, gems));
}

void SendNextWave(QvGameMaster& director) {
    director.enemyForce->SetNextState(QvEnemyForceState::SPAWN);
    director.playerScript->SetNextState(QvUnitPlayerState::IDLE);
}

} // namespace

void QvGameMaster::EVENT_NEXT_WAVE(int inWave, bool alreadyFinal) {
    currentWave = inWave;
    haveReachedFinalWave = alreadyFinal;
    // Both spells are limited per wave, so a new wave makes them available again.
    canSkillMeteoPerWave = canSkillSpearPerWave = true;
    SetNextState(gameMode == GameMode::NORMAL ? State::BREAK : State::BREAK_ONESHOT);
}

Routine QvGameMaster::BREAK_STATE() {
    co_await WaitForKnights(this);
    JxEventListener::Broadcast("EVENT_STOP_SOUND_BGM", SOUND_BGM::BGM_2);
    PlaySoundFx(SOUND_FX::STAGE_CLEAR);
    JxEventListener::Broadcast("EVENT_DAILY_MISSION_STAGE_CLEAR");
    StopButtonChecks();
    tipShoot->Hide();

    // ClearedWave reads this stored value, not currentWave, so it must be set first.
    QvInven::Static->waveCurrent = currentWave;
    const int cleared = ClearedWave();
    ShowClearScreen(*this, cleared);
    PlayerRecord::ReportBorrowedFriend();
    OfferAd(*this);
    ShowTip(*this);
    RecordBestWave(*this, cleared);
    PromptWhenDue(*this);
    ClaimWaveReward(*this, cleared);
    co_await SwingCamera(View::Lobby);
    // Holds the clear screen until the state changes. A press during the swing has already changed
    // it, and the wait then ends at once.
    co_await While([this] { return m_State == State::BREAK; });

    StartRoutine(&QvGameMaster::CoroutineChangeTile);
    co_await SwingCamera(View::Battle);
    currentLine = 1;
    ShowRunPosition();
    // Which tip was shown is not remembered, so the whole array is hidden.
    for (const Ref<Node>& tip : arrayTipOnClear)
        tip->Hide();
    JxObjectPool::Static->Clear();
    co_await Seconds(kBreathSeconds);

    JxEventListener::Broadcast("EVENT_RESUME_SOUND_BGM");
    SendNextWave(*this);
    OfferFriend();
    Goto(State::ON_GAME);
}

// waveCurrent already names the coming wave, so 8 means that 7 was cleared. Once the final wave is
// reached the number no longer advances, and it is itself the cleared one.
int QvGameMaster::ClearedWave() const {
    return QvInven::Static->waveCurrent - (haveReachedFinalWave ? 0 : 1);
}

void QvGameMaster::ON_CLICK_NEXT_WAVE() {
    clearRoot->Hide();
    const int cleared = ClearedWave();
    // While the popup is open m_State stays BREAK, so BREAK_STATE keeps waiting.
    if (StageNavigation::IsAddReward() && StageNavigation::GetRewardType(cleared) != StageNavigation::RewardType::NONE)
        ON_CLICK_ADD_CLEAR_REWARD_POPUP_OPEN(cleared, false); // Closing it goes on to the next wave.
    else
        SetNextState(State::ON_GAME);
}

// No click, reward or camera swing here: the challenge resumes by itself once the knights are done
// and half a second has passed.
Routine QvGameMaster::BREAK_ONESHOT_STATE() {
    co_await WaitForKnights(this);
    StopButtonChecks();
    StartRoutine(&QvGameMaster::CoroutineChangeTile);
    textStageQMode->SetText(std::to_string(currentStage));
    JxObjectPool::Static->Clear();
    co_await Seconds(kBreathSeconds);

    SendNextWave(*this);
    Goto(State::ON_GAME);
}

// The bonus is not part of the run's gold, so no report carries it.
void QvGameMaster::EVENT_ALL_CLEAR() {
    // With a factor of 0.2 and 253 gold collected, 50.6 is rounded to 51.
    EVENT_ADD_GOLD_BY_MISSION(RoundToInt(QvConfig::Static->allClearRewardForGoldSum * float(stageGoldSum)));
}

} // namespace kv
