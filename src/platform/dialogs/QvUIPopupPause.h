#pragma once

#include "framework/popups/QvUIPopup.h"

namespace kv {

class Toggle;

// Stops game time while it is shown, offers the sound switches, and leaves the battle through an interstitial.
class QvUIPopupPause : public QvUIPopup {
    DECLARE_COMPONENT(QvUIPopupPause, QvUIPopup);

public:
    void OnEnable() override;
    void OnDisable() override;

    // A toggle also reports that it has been turned off, which chooses nothing.
    void ON_CHECK_BGM_ON(bool chosen);
    void ON_CHECK_BGM_OFF(bool chosen);
    void ON_CHECK_FXSOUND_ON(bool chosen);
    void ON_CHECK_FXSOUND_OFF(bool chosen);

    void ON_CLICK_CLOSE() { node->Hide(); }
    void ON_CLICK_CONTINUE() { node->Hide(); }
    void ON_CLICK_EXIT();

private:
    void OnInterstitialOver(bool isComplete);
    Routine LeaveBattle();

    Ref<Toggle> toggleBGM_On, toggleBGM_Off;
    Ref<Toggle> toggleFxSound_On, toggleFxSound_Off;
    float timeScaleOld = 1;
};

} // namespace kv
