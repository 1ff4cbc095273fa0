/*
 * Queues rewards and shows them one by one in a single popup, granting those marked for it as they
 * are shown. Each call of ShowPopup takes one reward off the queue, and the popup's closing event
 * calls it again until the queue is empty.
 */
#include "live/rewards/RewardPopupMgr.h"

#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "live/rewards/Goods.h"
#include "live/rewards/Popup_Reward.h"

namespace kv {

COMPONENT(RewardPopupMgr, FIELD(m_scriptPopup), METHOD(EVENT_POPUP_REWARD_CLOSED))

void RewardPopupMgr::OnCreate() {
    Static = this;
    JxEventListener::AddListener("EVENT_POPUP_REWARD_CLOSED", this);
}

void RewardPopupMgr::ShowRewardPopup(bool bSupplyWithPopup, const std::vector<UserItem>& listItem) {
    if (listItem.empty())
        return;
    for (const UserItem& item : listItem) {
        // The normal and the reserve quantity count as one amount: 5 and 3 give 8.
        m_queueReward.push({bSupplyWithPopup, JxUtil::GetRewardTypeFromItemType(item.item_type, item.item_id),
                            item.item_id, item.item_sub_id, item.item_qty + item.item_reserve_qty, item.level});
    }
    // This shows only the head of the queue; the rest follow as popups are closed.
    ShowPopup();
}

void RewardPopupMgr::ShowRewardPopup(bool bSupplyWithPopup, eREWARD_TYPE eType, int32_t iAmount, int32_t iID,
                                     int32_t iSubID, int32_t iLevel) {
    m_queueReward.push({bSupplyWithPopup, eType, iID, iSubID, iAmount, iLevel});
    ShowPopup();
}

void RewardPopupMgr::ShowPopup() {
    if (m_queueReward.empty())
        return;
    // Copied, because pop destroys the element. The reward leaves the queue before it is granted,
    // so HoldsUngranted no longer counts it.
    const RewardContainer reward = m_queueReward.front();
    m_queueReward.pop();

    m_scriptPopup->node->Hide();
    m_scriptPopup->SetInfo(reward);
    m_scriptPopup->node->Show();
    if (reward.bSupplyWithPopup)
        SupplyReward(reward);
}

bool RewardPopupMgr::HoldsUngranted() const {
    // A std::queue cannot be iterated, so a copy is emptied and the real queue stays intact.
    for (std::queue<RewardContainer> left = m_queueReward; !left.empty(); left.pop()) {
        if (left.front().bSupplyWithPopup)
            return true;
    }
    return false;
}

void RewardPopupMgr::SupplyReward(const RewardContainer& reward) {
    Goods::Grant(reward.eType, reward.iID, reward.iSubID, reward.iAmount);
}

} // namespace kv
