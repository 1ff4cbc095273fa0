/*
 * Starts a normal run, either from the configured first wave or from a later one bought with a
 * video. OnStart bypasses the dialog for players with nothing to skip; for others it registers the
 * close handler and starts a routine that keeps the video button in step with the supply of ads.
 * Both buttons lead through PlayFrom, which sets the wave, and Play, which announces the start and
 * removes the dialog.
 */
#include "platform/dialogs/QvUIDialogPlay.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvSceneManager.h"
#include "platform/services/JxAdHelper.h"

namespace kv {
namespace {

constexpr int32_t kLookingForAdText = 10033;
constexpr int32_t kStartWithAdText = 10011;
constexpr int32_t kNoAdText = 10034;
constexpr float kFirstLookDelay = 0.5f;
constexpr float kLookInterval = 1;

} // namespace

COMPONENT(QvUIDialogPlay, FIELD(textPlay), FIELD(textPlayWithAd), FIELD(buttonPlayImmediately), FIELD(buttonPlayWithAd),
          METHOD(ON_CLICK_START_IMMEDIATELY), METHOD(ON_CLICK_START_WITH_AD), METHOD(ON_CLICK_CLOSE))

int QvUIDialogPlay::CalculateStartStage() {
    const int interval = QvConfig::Static->stageIntervalPlayWithAd;
    // Integer division rounds down to a whole interval. With an interval of 10 and a best wave of
    // 37 this gives 37 / 10 * 10 + 1 = 31, unless stageMaxJump is lower.
    return std::min(QvInven::Static->maxWave / interval * interval + 1, QvConfig::Static->stageMaxJump);
}

bool QvUIDialogPlay::CanSkipAhead() {
    // With an interval of 10, a best wave of 9 gives 1 and fails, while 10 gives 11 and passes. A
    // stageMaxJump no larger than the interval rules skipping out altogether.
    return CalculateStartStage() > QvConfig::Static->stageIntervalPlayWithAd;
}

void QvUIDialogPlay::OnStart() {
    if (!CanSkipAhead()) {
        ON_CLICK_START_IMMEDIATELY();
        node->Hide();
        return;
    }
    QvSceneManager::Static->RegisterClose({this, &QvUIDialogPlay::ON_CLICK_CLOSE});
    StartRoutine(&QvUIDialogPlay::WatchForAds);
    buttonPlayImmediately->interactable = true;
}

Routine QvUIDialogPlay::WatchForAds() {
    const QvData& data = *QvData::Static;
    // Starts disabled, so the first look that finds an ad counts as a change and plays the
    // animation.
    buttonPlayWithAd->interactable = false;
    textPlayWithAd->SetText(data.GetString(kLookingForAdText));
    co_await Seconds(kFirstLookDelay);

    // The wait sits in the loop's step, so it follows each look, whichever branch was taken.
    for (;; co_await Seconds(kLookInterval)) {
        const bool ready = CanSkipAhead() && JxAdHelper::Static->IsThereAds();
        // exchange stores the new state and returns the old one. The bounce and the text are
        // therefore set only when ads become available, not again at each look.
        const bool wasReady = std::exchange(buttonPlayWithAd->interactable, ready);
        if (!ready) {
            textPlayWithAd->SetText(data.GetString(kNoAdText));
        } else if (!wasReady) {
            ScaleTween::Begin(buttonPlayWithAd->node,
                              {.from = kOne * 1.25f, .to = kOne, .duration = 0.25f, .ease = Ease::BounceIn});
            textPlayWithAd->SetText(data.GetString(kStartWithAdText) + Format(":{0:#}", CalculateStartStage()));
        }
    }
}

void QvUIDialogPlay::ON_CLICK_START_IMMEDIATELY() {
    // The result is ignored, so the run starts even if the interstitial was not completed.
    const Callback<bool> start(this, [this](bool) { PlayFrom(QvConfig::Static->startWave); });
    // oncePlayed is static and outlives the dialog, so only the first run since the app started
    // goes without this ad.
    if (oncePlayed)
        JxAdHelper::Static->PlayAdsInterstitial(start);
    else
        start(true);
}

void QvUIDialogPlay::ON_CLICK_START_WITH_AD() {
    JxAdHelper::Static->PlayAds({this, [this](bool watched) {
                                     // An unfinished video changes nothing, and the dialog stays
                                     // open for another try.
                                     if (watched)
                                         PlayFrom(CalculateStartStage());
                                 }});
}

void QvUIDialogPlay::ON_CLICK_CLOSE() {
    QvGameMaster::Static->startRoot->Show();
    Dismiss();
}

void QvUIDialogPlay::PlayFrom(int wave) {
    // Set before Play, which broadcasts the start of the game.
    QvSceneManager::Static->startWave = wave;
    Play();
}

void QvUIDialogPlay::Play() {
    QvGameMaster::Static->ChooseMode(GameMode::NORMAL);
    JxEventListener::Broadcast("EVENT_START_GAME");
    oncePlayed = true;
    Dismiss();
}

void QvUIDialogPlay::Dismiss() {
    // Taken out before the node is destroyed, or the scene manager would keep a handler of a
    // dialog that is gone.
    QvSceneManager::Static->UnregisterClose({this, &QvUIDialogPlay::ON_CLICK_CLOSE});
    node->Destroy();
}

} // namespace kv
