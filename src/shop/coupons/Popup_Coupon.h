#pragma once

#include "engine/Engine.h"
#include "server/protocol/Items.h"

namespace kv {

class CouponSlot;
class Text;

// Lists the player's coupons for as long as it is shown: those for heroes first, each kind by level.
class Popup_Coupon : public Component {
    DECLARE_COMPONENT(Popup_Coupon, Component);

private:
    using Slots = std::multimap<int, Ref<CouponSlot>>; // by level

    void OnEnable() override;
    void OnDisable() override;
    void AddRows(const std::vector<UserItem>& coupons, Ref<Node> pattern, Slots& slots);

    Ref<Node> m_objRootContent, m_objTemplateHero, m_objTemplateCannonBall;
    Ref<Text> m_textNoCoupon;
    Slots dicSlot_Hero, dicSlot_CannonBall;
    std::vector<UserItem> m_listCoupon_Hero, m_listCoupon_CannonBall;
    int m_iTotalCouponCount = 0;
};

} // namespace kv
