// What is granted outside the stores: the extra reward of every fifth wave, and the offers for watching an ad.

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "director/lobby/StageNavigation.h"
#include "engine/ui/Widgets.h"
#include "framework/QvSceneManager.h"
#include "live/rewards/Goods.h"
#include "live/rewards/Popup_AddClearReward.h"
#include "platform/services/JxAdHelper.h"
#include "sdk/Analytics.h"
#include "shop/requests/ItemRequests.h"

namespace kv {

// Grants rewards outside the stores by sending rows for the server to confirm. Opening the extra
// reward popup requests the reward for the cleared wave, and a fully watched ad requests it once
// more under another action before closing the popup. A separate ad on clearing a stage grants
// gems. The ad callbacks do nothing when the ad was not completed.
COMPONENT_SECTION(QvGameMaster, ClearRewards, FIELD(canvasAddClearRewardPopup), FIELD(buttonWatchAd),
                  FIELD(buttonMissionClearWatchAd), FIELD(textWatchAdReward),
                  METHOD(ON_CLICK_ADD_CLEAR_REWARD_POPUP_OPEN), METHOD(ON_CLICK_ADD_CLEAR_REWARD_AD),
                  METHOD(ON_CLICK_ADD_CLEAR_REWARD_CLOSE), METHOD(ON_CLICK_CLEAR_GEM_FREE), METHOD(ON_CLICK_AD))

using namespace ItemRequests;

namespace {

constexpr int kAdForExtraReward = 5; // the "how" of the analytics event

Rows Multiplied(ItemType currency, int amount) {
    // With a multiple of 2, an amount of 300 becomes 600. A total that does not fit a row yields
    // no rows at all, not a clipped amount.
    const std::optional<int32_t> total = Times(StageNavigation::GetRewardMultiple(), amount);
    return total ? Rows{UserItem::Amount(currency, *total)} : Rows{};
}

Rows StrongestKnight() {
    const int id = Goods::StrongestKnight();
    // The qualifier is needed because Goods is also the name of the scope that StrongestKnight
    // comes from.
    Rows rows = QvInven::Static->CreateItem(ItemRequests::Goods(ItemType::BULLET, id, 1));
    // The row naming the knight goes ahead of those that change the inventory, so code reading the
    // rows by position depends on this order.
    rows.insert(rows.begin(), ItemRequests::Goods(ItemType::BULLET_ID, id, 1));
    return rows;
}

Rows ExtraRewardOf(int wave) {
    switch (StageNavigation::GetRewardType(wave)) {
    case StageNavigation::RewardType::GOLD:
        return Multiplied(ItemType::GOLD, QvData::Static->GetRecentStageMinGold(wave));
    case StageNavigation::RewardType::GEM: return Multiplied(ItemType::GEM, QvData::Static->GetWaveReward(wave));
    case StageNavigation::RewardType::BULLET: return StrongestKnight();
    // Other reward types give an empty list, and the caller still sends its request with it.
    default: return {};
    }
}

} // namespace

void QvGameMaster::ON_CLICK_ADD_CLEAR_REWARD_POPUP_OPEN(int iSlotWave, bool bOnlyExplain) {
    // Each opening sends a reward request, so a second call while the popup is up must stop here.
    if (canvasAddClearRewardPopup->IsActive())
        return;
    const Ref<Popup_AddClearReward> popup = canvasAddClearRewardPopup->Get<Popup_AddClearReward>();
    // A watched ad leaves this button disabled, so it is enabled again for the next reward.
    popup->m_buttonAd->interactable = true;
    popup->PopupOpen(iSlotWave, bOnlyExplain);
    RequestConfirm_StageClearAdditionalReward(false);
    QvSceneManager::Static->RegisterClose(Action(this, &QvGameMaster::ON_CLICK_ADD_CLEAR_REWARD_CLOSE));
}

void QvGameMaster::RequestConfirm_StageClearAdditionalReward(bool bAdWatched) {
    // Both cases send the same rows, and only the action tells them apart. Watching the ad
    // therefore asks for the same reward a second time.
    Send(bAdWatched ? ItemActionType::STAGE_CLEAR_REWARD_AD : ItemActionType::STAGE_CLEAR_REWARD,
         ExtraRewardOf(ClearedWave()));
}

void QvGameMaster::ON_CLICK_ADD_CLEAR_REWARD_AD() {
    JxAdHelper::Static->PlayAds(Callback<bool>(this, &QvGameMaster::CallbackAdsFinishedAddClearReward));
}

void QvGameMaster::CallbackAdsFinishedAddClearReward(bool completed) {
    if (!completed)
        return;
    canvasAddClearRewardPopup->Get<Popup_AddClearReward>()->m_buttonAd->interactable = false;
    // The flag holds through the request and the close, which resets it as its last step. Anything
    // that SetNextState runs directly can still see that an ad was watched.
    haveAdWatchAddClearReward = true;
    RequestConfirm_StageClearAdditionalReward(true);
    ON_CLICK_ADD_CLEAR_REWARD_CLOSE();
    sdk::Analytics::CustomEvent("AD_Played", {{"how", kAdForExtraReward}});
}

void QvGameMaster::ON_CLICK_ADD_CLEAR_REWARD_CLOSE() {
    QvSceneManager::Static->UnregisterClose(Action(this, &QvGameMaster::ON_CLICK_ADD_CLEAR_REWARD_CLOSE));
    canvasAddClearRewardPopup->Hide();
    // A popup opened only to explain the reward leaves the game's state alone. Otherwise closing
    // it is what moves the game on.
    if (!canvasAddClearRewardPopup->Get<Popup_AddClearReward>()->m_bOnlyExplain)
        SetNextState(State::ON_GAME);
    haveAdWatchAddClearReward = false;
}

void QvGameMaster::ON_CLICK_CLEAR_GEM_FREE() {
    JxAdHelper::Static->PlayAds(Callback<bool>(this, &QvGameMaster::CallbackAdsFinishedClear));
}

void QvGameMaster::CallbackAdsFinishedClear(bool completed) {
    if (completed)
        RequestConfirm_StageClearAd();
}

void QvGameMaster::RequestConfirm_StageClearAd() {
    // The configured number of free gems passes through the event bonus before it is sent.
    const int32_t gems = Goods::WithEventBonus(ItemType::GEM, QvConfig::Static->storeGemNumberProductFree);
    Send(ItemActionType::STAGE_CLEAR_AD, {UserItem::Amount(ItemType::GEM, gems)});
}

void QvGameMaster::ON_CLICK_AD() {
    // Set before the ad starts, so it holds whether or not the ad is watched to the end.
    needUpdateSkillButton = true;
    JxAdHelper::Static->PlayAds(Callback<bool>(this, &QvGameMaster::CallbackAdsFinished));
}

} // namespace kv
