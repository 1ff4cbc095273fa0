#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;
class Text;

// Celebrates the all-clear, and offers its reward a second time for watching an ad.
class Popup_DailyMissionComplete : public Component {
    DECLARE_COMPONENT(Popup_DailyMissionComplete, Component);

public:
    void OnClick_MissionClear_WatchAd_BonusGem();
    void OnClick_Share();
    void OnClick_Exit();
    void EVENT_DAILY_MISSION_AD_WATCHED();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PulseAdButton(bool pulsing);

    bool m_bAdWatched = false;
    Ref<Text> m_textRewardGem, m_textRewardGemByAd;
    std::vector<Ref<Node>> m_arrObjTip;
    Ref<Button> m_btnWatchAd;
};

} // namespace kv
