#pragma once

#include "engine/Engine.h"
#include "live/rewards/RewardType.h"

namespace kv {

class Image;
class Text;

enum class eATTENDANCE_REWARD_STATUS {
    NORMAL,
    RECEIVED,
    CURRENT, // taken just now
};

// One day of the attendance track. It has a face for each status, and every list here is by status.
class AttendanceSlotCtrl : public Component {
    DECLARE_COMPONENT(AttendanceSlotCtrl, Component);

public:
    void Refresh(eATTENDANCE_REWARD_STATUS status, eREWARD_TYPE kind, int32_t amount, int32_t subId);

private:
    std::vector<Ref<Node>> m_arrObjEachStatus;
    std::vector<Ref<Image>> m_imgRewardIcon_Gold, m_imgRewardIcon_Gem, m_imgRewardIcon_Knight;
    std::vector<Ref<Image>> m_imgRewardIcon_UpgradeCoupon_CannonBall, m_imgRewardIcon_UpgradeCoupon_Hero;
    std::vector<Ref<Node>> m_objRewardLevel;
    std::vector<Ref<Text>> m_textRewardLevel, m_textRewardAmount;
    Ref<Node> m_objCheckIcon;
    eATTENDANCE_REWARD_STATUS m_eStatus = eATTENDANCE_REWARD_STATUS::NORMAL;
};

} // namespace kv
