/*
 * Fills one coupon row from an inventory item and, when pressed, opens the matching management tab
 * and closes the coupon popup.
 */
#include "shop/coupons/CouponSlot.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/localization/QvUITextFromTable.h"
#include "shop/ShopTexts.h"

namespace kv {

COMPONENT(CouponSlot, FIELD(m_imgIcon), FIELD(m_textCouponName), FIELD(m_textCouponExplane), FIELD(m_textCouponAmount),
          METHOD(OnClick_Coupon))

void CouponSlot::SetCouponInfo(const UserItem& coupon) {
    // The item's id holds the coupon type and its sub id the level reached. For an unknown type
    // the texts stay untouched and a press does nothing.
    m_type = CouponType(coupon.item_id);
    m_iTargetLevel = coupon.item_sub_id;
    m_iAmount = coupon.item_qty;
    if (!IsKnownType())
        return;
    // A coupon for level 5 reads as from 4 to 5; targets below 2 start from the base level's text.
    const std::string from =
        m_iTargetLevel < 2 ? QvData::Static->GetString(ShopText::BaseLevel) : std::to_string(m_iTargetLevel - 1);
    m_textCouponName->SetStringFormat(QvData::Static->GetString(ShopText::Level, m_iTargetLevel));
    m_textCouponExplane->SetStringFormat(QvUITextFromTable::Values{from, m_iTargetLevel});
    m_textCouponAmount->SetText(Format("X {0}", m_iAmount));
}

void CouponSlot::OnClick_Coupon() {
    if (!IsKnownType())
        return;
    using Tab = QvGameMaster::INVEN_TAB;
    QvGameMaster::Static->OpenKnightManage(m_type == CouponType::HERO ? Tab::SPECIAL : Tab::CANNON);
    QvGameMaster::Static->ON_CLICK_COUPON_POPUP_CLOSE();
}

} // namespace kv
