/*
 * Shows the all-clear's reward beside a random tip and lets the player start an ad. The ad's end
 * comes back as an event that sets m_bAdWatched, and OnDisable broadcasts that flag, from which
 * DailyMissionMgr chooses the amount to show. No currency is granted here.
 */
#include "live/missions/Popup_DailyMissionComplete.h"

#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "live/missions/MissionTable.h"
#include "platform/services/JxAdHelper.h"

namespace kv {

COMPONENT(Popup_DailyMissionComplete, FIELD(m_textRewardGem), FIELD(m_textRewardGemByAd), FIELD(m_arrObjTip),
          FIELD(m_btnWatchAd), METHOD(OnClick_MissionClear_WatchAd_BonusGem), METHOD(OnClick_Share),
          METHOD(OnClick_Exit), METHOD(EVENT_DAILY_MISSION_AD_WATCHED))

void Popup_DailyMissionComplete::OnCreate() {
    JxEventListener::AddListener("EVENT_DAILY_MISSION_AD_WATCHED", this);
}

void Popup_DailyMissionComplete::OnEnable() {
    // The same popup is shown again for later all-clears, so the flag and the button start over
    // each time.
    m_bAdWatched = false;
    m_btnWatchAd->interactable = true;
    if (const std::optional<UserItem> reward = MissionTable::Reward(eDAILY_MISSION::ALL_CLEAR))
        m_textRewardGem->SetText(std::to_string(reward->item_qty));
    JxUtil::ActivateGameObject(m_arrObjTip, false);
    // The list must hold at least one tip, since at() throws for an index outside it.
    m_arrObjTip.at(size_t(Random::Range(0, int32_t(m_arrObjTip.size()))))->Show();
}

void Popup_DailyMissionComplete::OnDisable() {
    // Sent from OnDisable so that it goes out whichever way the popup is closed.
    JxEventListener::Broadcast("EVENT_DAILY_MISSION_COMPLETE", m_bAdWatched);
}

void Popup_DailyMissionComplete::OnClick_MissionClear_WatchAd_BonusGem() {
    // The button stays off until the popup is next enabled, which allows one ad for each showing.
    m_btnWatchAd->interactable = false;
    PulseAdButton(false);
    JxAdHelper::Static->PlayAds({QvGameMaster::Static.get(), &QvGameMaster::CallbackAdsFinishedDailyMission});
}

void Popup_DailyMissionComplete::EVENT_DAILY_MISSION_AD_WATCHED() {
    m_bAdWatched = true;
    PulseAdButton(true);
}

void Popup_DailyMissionComplete::PulseAdButton(bool pulsing) {
    m_btnWatchAd->node->Get<ScaleTween>()->SetEnabled(pulsing);
}

void Popup_DailyMissionComplete::OnClick_Share() {
    QvGameMaster::Static->ON_CLICK_SHARE();
}

void Popup_DailyMissionComplete::OnClick_Exit() {
    QvGameMaster::Static->ON_CLICK_DAILY_MISSION_COMPLETE_POPUP_CLOSE();
}

} // namespace kv
