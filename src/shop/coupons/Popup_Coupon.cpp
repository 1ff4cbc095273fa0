/*
 * Builds the coupon rows each time the popup is enabled and destroys them when it is disabled, so
 * the list reflects the inventory at the moment of opening.
 */
#include "shop/coupons/Popup_Coupon.h"

#include "data/QvInven.h"
#include "engine/ui/Text.h"
#include "shop/coupons/CouponSlot.h"

namespace kv {
namespace {

std::vector<UserItem> CouponsByLevel(CouponType type) {
    // A type without a list yields an empty one. The result is a copy, so sorting it leaves the
    // inventory's order alone.
    auto coupons = QvInven::Static->GetUpgradeCoupon().GetCouponList(type).value_or(std::vector<UserItem>());
    std::ranges::stable_sort(coupons, {}, &UserItem::item_sub_id);
    return coupons;
}

} // namespace

COMPONENT(Popup_Coupon, FIELD(m_objRootContent), FIELD(m_objTemplateHero), FIELD(m_objTemplateCannonBall),
          FIELD(m_textNoCoupon))

void Popup_Coupon::OnEnable() {
    m_iTotalCouponCount = QvInven::Static->GetUpgradeCoupon().GetTotalCouponCount();
    m_textNoCoupon->node->SetActive(m_iTotalCouponCount <= 0);
    if (m_iTotalCouponCount <= 0)
        return;
    m_listCoupon_Hero = CouponsByLevel(CouponType::HERO);
    m_listCoupon_CannonBall = CouponsByLevel(CouponType::CANNON_BALL);
    AddRows(m_listCoupon_Hero, m_objTemplateHero, dicSlot_Hero);
    AddRows(m_listCoupon_CannonBall, m_objTemplateCannonBall, dicSlot_CannonBall);
}

void Popup_Coupon::AddRows(const std::vector<UserItem>& coupons, Ref<Node> pattern, Slots& slots) {
    for (const UserItem& coupon : coupons) {
        const Ref<CouponSlot> slot = Instantiate(pattern, m_objRootContent)->Get<CouponSlot>();
        slot->node->Show();
        slot->SetCouponInfo(coupon);
        // Several coupons may share a level; a plain map would drop the second row, and OnDisable
        // could not destroy it.
        slots.emplace(coupon.item_sub_id, slot);
    }
}

void Popup_Coupon::OnDisable() {
    for (Slots* slots : {&dicSlot_Hero, &dicSlot_CannonBall}) {
        // The map is emptied as its rows are taken out, so the next opening starts without dead
        // references.
        for (const auto& [level, slot] : std::exchange(*slots, {}))
            slot->node->Destroy();
    }
}

} // namespace kv
