#pragma once

#include "engine/Engine.h"
#include "live/rewards/RewardType.h"
#include "server/protocol/Items.h"

#include <queue>

namespace kv {

class Popup_Reward;

struct RewardContainer {
    bool bSupplyWithPopup = false; // the goods are granted when the reward is shown
    eREWARD_TYPE eType = eREWARD_TYPE::UNKNOWN;
    int32_t iID = 0;
    int32_t iSubID = 0; // a coupon's level
    int32_t iAmount = 0;
    int32_t iLevel = 0;
};

// Shows confirmed rewards one at a time. Queueing shows the head of the queue at once, even over a reward on screen.
class RewardPopupMgr : public Component, public Published<RewardPopupMgr> {
    DECLARE_COMPONENT(RewardPopupMgr, Component);

public:
    void ShowRewardPopup(bool bSupplyWithPopup, const std::vector<UserItem>& listItem);
    void ShowRewardPopup(bool bSupplyWithPopup, eREWARD_TYPE eType, int32_t iAmount, int32_t iID, int32_t iSubID,
                         int32_t iLevel);
    void ShowPopup();
    static void SupplyReward(const RewardContainer& reward);
    // Whether the queue holds goods that are granted only as they come to be shown.
    bool HoldsUngranted() const;
    void EVENT_POPUP_REWARD_CLOSED() { ShowPopup(); }

private:
    void OnCreate() override;

    Ref<Popup_Reward> m_scriptPopup;
    std::queue<RewardContainer> m_queueReward;
};

} // namespace kv
