/*
 * Fills a mailbox row and counts its remaining time down while the row is shown. SetInfo must come
 * before the row is shown, because enabling it starts the countdown from the stored seconds. A
 * claim only sends the request; the list removes the row when the answer arrives.
 */
#include "live/mail/MailSlot.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxUtil.h"
#include "live/mail/MailMgr.h"
#include "live/rewards/Goods.h"
#include "platform/QvNetManager.h"

namespace kv {
namespace {

// A row leaves this long before the server would refuse its claim.
constexpr uint64_t kSafetySeconds = 5;

struct TimeUnit {
    uint64_t seconds;
    int32_t wordForOne;
    int32_t wordForMany;
};

// Must stay ordered from the largest unit to the smallest, since the first match wins.
constexpr std::array<TimeUnit, 4> kTimeUnits = {
    {{86400, 10273, 10274}, {3600, 10281, 10281}, {60, 10282, 10282}, {1, 10283, 10283}}};

std::string InLargestUnit(uint64_t seconds) {
    // Takes the largest unit that fits: 7200 seconds give 2 with the text 10281, and 90000 give 1
    // with the text 10273. The seconds must be at least 1, or no unit would match; CountDown
    // passes nothing less.
    const TimeUnit& unit = *std::ranges::find_if(kTimeUnits, [&](const TimeUnit& u) { return seconds >= u.seconds; });
    const uint64_t count = seconds / unit.seconds;
    return std::to_string(count) + QvData::Static->GetString(count == 1 ? unit.wordForOne : unit.wordForMany);
}

} // namespace

COMPONENT(MailSlot, FIELD(m_arrImgIcon), FIELD(m_textTitle), FIELD(m_textRemainTime), FIELD(m_textNum),
          FIELD(m_textLevel_CannonCoupon), FIELD(m_textLevel_HeroCoupon), FIELD(m_btnGet), METHOD(On_Click_Get))

void MailSlot::SetInfo(Ref<MailMgr> list, const QwSocket::UserInbox& mail) {
    scriptMailMgr = list;
    m_post = mail;
    m_eRewardType = JxUtil::GetRewardTypeFromItemType(mail.item_type, mail.item_id);
    m_iRewardType = size_t(m_eRewardType);
    m_ulInboxIdx = mail.inbox_idx;
    // The subtraction is capped because the count is unsigned: 65 becomes 60, and 3 becomes 0
    // instead of wrapping around.
    m_ulRemainSeconds = mail.expired_second - std::min(mail.expired_second, kSafetySeconds);

    m_textTitle->SetText(QvData::Static->GetString(mail.title_id));
    m_textNum->SetText("X " + QvGameMaster::SetDigitWithScaling(mail.item_qty));
    m_textLevel_CannonCoupon->SetText(Goods::CouponLevel(mail.item_sub_id));
    m_textLevel_HeroCoupon->SetText(Goods::CouponLevel(mail.item_sub_id));
    if (m_eRewardType == eREWARD_TYPE::BULLET)
        m_arrImgIcon.at(m_iRewardType)->sprite = Goods::IconOfKnight(mail.item_id);
    for (size_t kind = 0; kind < m_arrImgIcon.size(); ++kind)
        m_arrImgIcon[kind]->node->SetActive(kind == m_iRewardType);
}

void MailSlot::OnEnable() {
    RestartRoutine(&MailSlot::CountDown);
}

Routine MailSlot::CountDown() {
    while (m_ulRemainSeconds > 0) {
        m_textRemainTime->SetText(InLargestUnit(m_ulRemainSeconds--));
        co_await Seconds(1);
    }
    // Comes last, since DeleteSlot hides and destroys this very row.
    scriptMailMgr->DeleteSlot(m_ulInboxIdx);
}

void MailSlot::On_Click_Get() {
    if (QvNetManager::Static)
        QvNetManager::Static->GetInboxItem(m_ulInboxIdx);
}

} // namespace kv
