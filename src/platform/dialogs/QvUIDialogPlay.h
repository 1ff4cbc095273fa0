#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;
class Text;

// Offers a run from the first wave, or from a later one for a watched video. A player who has not come far enough to
// skip anything never sees it: the run starts at once.
class QvUIDialogPlay : public Component {
    DECLARE_COMPONENT(QvUIDialogPlay, Component);

public:
    // The wave that a video buys.
    static int CalculateStartStage();
    static bool CanSkipAhead();

    void ON_CLICK_START_IMMEDIATELY();
    void ON_CLICK_START_WITH_AD();
    void ON_CLICK_CLOSE();
    void Play();

    static inline bool oncePlayed = false; // later starts are preceded by an interstitial

private:
    void OnStart() override;
    void PlayFrom(int wave);
    void Dismiss();
    Routine WatchForAds();

    Ref<Text> textPlay, textPlayWithAd;
    Ref<Button> buttonPlayImmediately, buttonPlayWithAd;
};

} // namespace kv
