#pragma once

#include "engine/Engine.h"
#include "server/protocol/Items.h"

namespace kv {

class Image;
class QvUITextFromTable;
class Text;

// One row of the coupon list. Pressing it leads to the tab where the coupon is spent.
class CouponSlot : public Component {
    DECLARE_COMPONENT(CouponSlot, Component);

public:
    void SetCouponInfo(const UserItem& coupon);
    void OnClick_Coupon();

private:
    bool IsKnownType() const { return m_type == CouponType::HERO || m_type == CouponType::CANNON_BALL; }

    Ref<Image> m_imgIcon;
    Ref<QvUITextFromTable> m_textCouponName, m_textCouponExplane;
    Ref<Text> m_textCouponAmount;
    CouponType m_type{};
    int m_iTargetLevel = 0;
    int m_iAmount = 0;
};

} // namespace kv
