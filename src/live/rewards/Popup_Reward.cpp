/*
 * Shows one reward of the queue: its amount, a sentence naming the goods and the icon of its kind.
 * SetInfo fills the view and is called before the node is shown. While the popup is enabled, the
 * back action does the same as the OK button, and closing broadcasts the event that brings up the
 * next reward.
 */
#include "live/rewards/Popup_Reward.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/localization/QvUITextFromTable.h"
#include "live/Panels.h"
#include "live/rewards/Goods.h"
#include "live/rewards/RewardTexts.h"

namespace kv {
namespace {

using namespace RewardTexts;

// Some words of the table bring the blank that follows them, a no-break one where the next word must stay on the
// same line ("Power" and its number): they take no other.
std::string Joined(std::string first, std::string_view second) {
    // "Power" and "250" give "Power 250", and so does "Power " with its own blank. An empty first
    // part gains a blank too.
    if (!first.ends_with(' ') && !first.ends_with("\u00a0"))
        first += ' ';
    return first.append(second);
}

std::string DescribeKnight(int32_t id) {
    const QvData& data = *QvData::Static;
    const int32_t name = data.GetBullet().GetName(id);
    // A name of -1 stands for a knight without one, who gets the general word.
    return Joined(Joined(data.GetString(kPower), std::to_string(data.GetAmmo().GetPower(id))),
                  data.GetString(name == -1 ? kKnight : name));
}

} // namespace

COMPONENT(Popup_Reward, FIELD(m_textExplanation), FIELD(m_arrIcon), FIELD(m_textAmount), FIELD(m_btnOK),
          METHOD(OnClick_PopupReward_OK), PROBE(m_eType, self.m_eType), PROBE(m_iAmount, self.m_iAmount))

void Popup_Reward::OnEnable() {
    Panels::AddBackAction({this, &Popup_Reward::OnClick_PopupReward_OK});
}

void Popup_Reward::OnDisable() {
    Panels::RemoveBackAction({this, &Popup_Reward::OnClick_PopupReward_OK});
}

void Popup_Reward::SetInfo(const RewardContainer& reward) {
    m_eType = reward.eType;
    m_iAmount = reward.iAmount;
    m_iID = reward.iID;
    m_iSubID = reward.iSubID;

    m_textAmount->SetText(QvGameMaster::SetDigitWithScaling(m_iAmount));
    // All icons are hidden first, since the kinds without a name return early and show none.
    JxUtil::ActivateGameObject(m_arrIcon, false);
    const std::string goods = NameOfGoods();
    if (goods.empty()) {
        m_textExplanation->SetString("");
        return;
    }
    m_textExplanation->SetString(Joined(goods, QvData::Static->GetString(kReceived)));
    // The kind is the index, so the list must reach up to the highest kind that has a name:
    // UPGRADE_COUPON_HERO is 6, which takes seven entries. With fewer, at() throws.
    const Ref<Image> icon = m_arrIcon.at(size_t(m_eType));
    if (m_eType == eREWARD_TYPE::BULLET)
        icon->sprite = Goods::IconOfKnight(m_iID);
    icon->node->Show();
}

// Empty for the kinds of which the popup shows only the amount.
std::string Popup_Reward::NameOfGoods() const {
    using enum eREWARD_TYPE;
    const QvData& data = *QvData::Static;
    switch (m_eType) {
    case GOLD: return data.GetString(kGold);
    case GEM: return data.GetString(kGems);
    case BULLET: return DescribeKnight(m_iID);
    case UPGRADE_COUPON_CANNONBALL: return data.GetString(kCannonballCoupon, Goods::CouponLevel(m_iSubID));
    case UPGRADE_COUPON_HERO: return data.GetString(kHeroCoupon, Goods::CouponLevel(m_iSubID));
    default: return "";
    }
}

void Popup_Reward::OnClick_PopupReward_OK() {
    // Hidden before the broadcast, because RewardPopupMgr answers the event by showing this same
    // node for the next reward.
    node->Hide();
    JxEventListener::Broadcast("EVENT_POPUP_REWARD_CLOSED");
}

} // namespace kv
