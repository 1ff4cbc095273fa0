/*
 * Draws one day's slot of the attendance track. Refresh uses the number of the status as an index
 * into the widget lists, so each of them needs an entry for every status, in the order of the
 * enum. It first clears what an earlier call left on, then fills in the chosen face alone.
 */
#include "live/attendance/AttendanceSlotCtrl.h"

#include "engine/text/Format.h"
#include "engine/ui/Widgets.h"
#include "framework/JxUtil.h"
#include "live/events/EventMgr.h"
#include "live/rewards/Goods.h"

namespace kv {

COMPONENT(AttendanceSlotCtrl, FIELD(m_arrObjEachStatus), FIELD(m_imgRewardIcon_Gold), FIELD(m_imgRewardIcon_Gem),
          FIELD(m_imgRewardIcon_Knight), FIELD(m_imgRewardIcon_UpgradeCoupon_CannonBall),
          FIELD(m_imgRewardIcon_UpgradeCoupon_Hero), FIELD(m_objRewardLevel), FIELD(m_textRewardLevel),
          FIELD(m_textRewardAmount), FIELD(m_objCheckIcon), PROBE(m_eStatus, self.m_eStatus))

void AttendanceSlotCtrl::Refresh(eATTENDANCE_REWARD_STATUS status, eREWARD_TYPE kind, int32_t amount, int32_t subId) {
    using enum eREWARD_TYPE;
    const auto face = size_t(status);
    m_eStatus = status;
    JxUtil::ActivateGameObject(m_arrObjEachStatus, false);
    // Only coupons turn a level back on further down, so a slot that changes from a coupon to gold
    // keeps no old level.
    JxUtil::ActivateGameObject(m_objRewardLevel, false);
    m_arrObjEachStatus[face]->Show();
    m_objCheckIcon->SetActive(status == eATTENDANCE_REWARD_STATUS::CURRENT);
    m_textRewardAmount[face]->SetText(Format("X {0}", amount));

    // At most one icon stays on, and a kind that is not among these five leaves the face without
    // one.
    m_imgRewardIcon_Gold[face]->node->SetActive(kind == GOLD);
    m_imgRewardIcon_Gem[face]->node->SetActive(kind == GEM);
    m_imgRewardIcon_Knight[face]->node->SetActive(kind == BULLET);
    m_imgRewardIcon_UpgradeCoupon_CannonBall[face]->node->SetActive(kind == UPGRADE_COUPON_CANNONBALL);
    m_imgRewardIcon_UpgradeCoupon_Hero[face]->node->SetActive(kind == UPGRADE_COUPON_HERO);
    if (kind == BULLET)
        m_imgRewardIcon_Knight[face]->sprite = Goods::IconOfKnight(EventMgr::Instance()->PicturedKnight());
    // subId is read for coupons alone, as their level.
    if (kind == UPGRADE_COUPON_CANNONBALL || kind == UPGRADE_COUPON_HERO) {
        m_objRewardLevel[face]->Show();
        m_textRewardLevel[face]->SetText(Goods::CouponLevel(subId));
    }
}

} // namespace kv
