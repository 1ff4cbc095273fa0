/*
 * Runs the attendance popup from opening to reward. OnEnable first reads the status again if it is
 * not today's, then Open draws the slots and asks the server for the daily reward. The answer
 * arrives as an event that only sets flags; a waiting routine sees them and sends the reward's
 * rows. The server's echo of those rows grants the goods and marks the slot. The reward popup is
 * held back until this one closes, or follows at once if it has closed already.
 */
#include "live/attendance/AttendanceMgr.h"

#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/localization/QvUITextFromTable.h"
#include "live/GameDay.h"
#include "live/Panels.h"
#include "live/attendance/AttendanceSlotCtrl.h"
#include "live/rewards/Goods.h"
#include "live/rewards/RewardPopupMgr.h"
#include "platform/QvNetManager.h"
#include "shop/requests/ItemRequests.h"

namespace kv {
namespace {

// The status holds no day yet. IsTrackUsable lets this value pass, and Open then draws no slots.
constexpr int32_t kDayUnread = -1;

UserItem CouponRow(CouponType type, int32_t level, int32_t amount) {
    return {ItemType::COUPON, int32_t(type), level, amount, 0, 0, 0};
}

} // namespace

COMPONENT(AttendanceMgr, FIELD(m_arrRewardSlot), FIELD(m_textAlreadyAquired), FIELD(m_textTime), FIELD(m_btnOK),
          METHOD(OnClick_OK), METHOD(EVENT_NET_RECEIVE_ATTENDANCE_DAILY_REWARD), METHOD(EVENT_RECEIVE_SERVER_CONFIRM),
          PROBE(CurAttendDay, self.CurAttendDay))

void AttendanceMgr::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_NET_RECEIVE_ATTENDANCE_DAILY_REWARD", "EVENT_RECEIVE_SERVER_CONFIRM"});
    m_objPanel = node->Find("panel");
}

void AttendanceMgr::OnEnable() {
    // Without a net manager there is nobody to ask, so the status at hand has to do.
    if (EventMgr::Instance()->IsAttendanceStatusOfToday() || !QvNetManager::Static) {
        Open();
        return;
    }
    // Neither the button nor the old slots may be used while the new status is on its way.
    m_btnOK->interactable = false;
    m_objPanel->Hide();
    RestartRoutine(&AttendanceMgr::CoroutineOpenOnANewDay);
}

// The status read before the day changed no longer says which day is today's, nor whether it has been taken, so the
// panel waits for the new one behind the spinner, and shows nothing of the old. An answer without a status leaves
// today unknown: the panel closes with nothing claimed, and the next opening reads it again.
Routine AttendanceMgr::CoroutineOpenOnANewDay() {
    try {
        co_await QvNetManager::Static->GetAttendAsync();
    } catch (const std::exception& error) {
        Log::Warning("The attendance status was not read again: {}", error.what());
        QvGameMaster::Static->ON_CLICK_ATTENDANCE_CLOSE();
        co_return;
    }
    Open();
}

// Resets everything that belongs to one showing, since the same component is shown again and
// again.
void AttendanceMgr::Open() {
    if (!IsTrackUsable()) {
        node->Hide();
        return;
    }
    m_objPanel->Show();
    const EventMgr& events = *EventMgr::Instance();
    // Cleared before the request goes out: an answer that came first would be wiped, and the
    // routine would wait for it in vain.
    m_btnOK->interactable = m_bNetReceived = m_bNetReceiveSuccess = false;
    // An amount of 0 also means that there is nothing to present, which PresentReward relies on.
    m_iIDToday = m_iSubIDToday = m_iAmountToday = 0;
    LastAttendedDay = CurAttendDay = events.AttendanceDay;
    RewardedToday = events.RewardedToday;
    if (CurAttendDay != kDayUnread)
        DrawSlots();

    m_textAlreadyAquired->node->SetActive(RewardedToday);
    // With the reward already taken there is no answer to wait for, so the popup can be closed at
    // once. Otherwise the button stays off until the server has answered.
    if (RewardedToday) {
        AllowClosing();
    } else {
        if (QvNetManager::Static)
            QvNetManager::Static->Send_GetDailyReward();
        RestartRoutine(&AttendanceMgr::CoroutineSlotStateChangeToReceived);
    }
    if (events.AttendanceSystemCondition == "1") {
        m_textTime->node->Show();
        m_textTime->SetStringFormat(GameDay::NextChangeOnTheClock());
    }
}

// Closing is the moment at which a reward that the echo has already granted is presented.
void AttendanceMgr::OnDisable() {
    StopAllRoutines();
    PresentReward();
}

// Guards what the other methods take for granted. Each day has a reward, so DrawSlots may
// dereference without a check, and the day is below TotalDay, so it can index a slot. With six
// days, -1 to 5 pass and 6 does not.
bool AttendanceMgr::IsTrackUsable() const {
    const EventMgr& events = *EventMgr::Instance();
    for (int32_t day = 1; day <= TotalDay; ++day) {
        if (!events.GetAttendanceRewardInfo(day))
            return false;
    }
    return events.IsUseAttendanceSystem() && events.HaveAttendReward() && events.AttendanceDay >= kDayUnread &&
           events.AttendanceDay < TotalDay;
}

// Slots count from 0 and days from 1. With CurAttendDay at 2, slots 0 and 1 are drawn as received,
// and slot 2, which is day 3, is today's; it is drawn as received too once RewardedToday is set.
void AttendanceMgr::DrawSlots() {
    using enum eATTENDANCE_REWARD_STATUS;
    for (int32_t slot = 0; slot < TotalDay; ++slot) {
        const AttendanceRewardInfo& info = *EventMgr::Instance()->GetAttendanceRewardInfo(slot + 1);
        const bool taken = slot < CurAttendDay || (slot == CurAttendDay && RewardedToday);
        m_arrRewardSlot[size_t(slot)]->Refresh(taken ? RECEIVED : NORMAL, info.m_eRewardType, info.m_iAmount,
                                               info.m_iSubID);
        // Today's reward is noted only while it can still be claimed, so opening the popup again
        // later leaves the amount at 0.
        if (slot == CurAttendDay && !taken) {
            m_eRewardTypeToday = info.m_eRewardType;
            m_iAmountToday = info.m_iAmount;
            m_iSubIDToday = info.m_iSubID;
        }
    }
}

void AttendanceMgr::AllowClosing() {
    m_btnOK->interactable = true;
    // Registered on the director with the same method that its close call removes.
    Panels::AddBackAction({QvGameMaster::Static.get(), &QvGameMaster::ON_CLICK_ATTENDANCE_CLOSE});
}

void AttendanceMgr::EVENT_NET_RECEIVE_ATTENDANCE_DAILY_REWARD(bool success) {
    m_bNetReceived = true;
    m_bNetReceiveSuccess = success;
    if (!success)
        AllowClosing();
}

// Waits for the flags set by the event above. A refusal sends nothing, but the popup can be closed
// either way.
Routine AttendanceMgr::CoroutineSlotStateChangeToReceived() {
    co_await Until([this] { return m_bNetReceived; });
    if (m_bNetReceiveSuccess) {
        // An unread day (-1) becomes 0, the first slot; a day such as 3 stays. The echo uses it as
        // an index, and size_t(-1) would make at() throw.
        CurAttendDay = std::max(CurAttendDay, 0);
        RequestConfirm_ApplyReward();
    }
    AllowClosing();
}

void AttendanceMgr::RequestConfirm_ApplyReward() {
    // Noted here as well as at the echo, which names only their gun when all the knights fit into it.
    if (m_eRewardTypeToday == eREWARD_TYPE::BULLET)
        m_iIDToday = Goods::StrongestKnight();
    ItemRequests::Send(ItemActionType::ATTENDANCE_REWARD, RowsOfToday());
}

// A bullet reward can become several rows, because CreateItem returns a list of its own. A kind
// not named here gives no rows.
std::vector<UserItem> AttendanceMgr::RowsOfToday() const {
    using enum eREWARD_TYPE;
    switch (m_eRewardTypeToday) {
    case GOLD: return {UserItem::Amount(ItemType::GOLD, m_iAmountToday)};
    case GEM: return {UserItem::Amount(ItemType::GEM, m_iAmountToday)};
    case BULLET: return QvInven::Static->CreateItem(UserItem(ItemType::BULLET, m_iIDToday, 0, m_iAmountToday, 0, 0, 0));
    case UPGRADE_COUPON_CANNONBALL: return {CouponRow(CouponType::CANNON_BALL, m_iSubIDToday, m_iAmountToday)};
    case UPGRADE_COUPON_HERO: return {CouponRow(CouponType::HERO, m_iSubIDToday, m_iAmountToday)};
    default: return {};
    }
}

// The echoes of other requests arrive here as well and are passed over. What is granted comes from
// the echoed rows, not from the amounts noted when the slots were drawn.
void AttendanceMgr::EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items) {
    if (action != ItemActionType::ATTENDANCE_REWARD)
        return;
    for (const UserItem& item : items) {
        const eREWARD_TYPE kind = JxUtil::GetRewardTypeFromItemType(item.item_type, item.item_id);
        // The id in the echo replaces the one noted at sending, so the reward popup shows what the
        // server confirmed.
        if (kind == eREWARD_TYPE::BULLET)
            m_iIDToday = item.item_id;
        if (kind != eREWARD_TYPE::SPECIAL)
            Goods::Grant(kind, item.item_id, item.item_sub_id, item.item_qty);
    }
    if (m_eRewardTypeToday == eREWARD_TYPE::BULLET)
        JxEventListener::Broadcast("EVENT_REFRESH_UI"); // The lobby counts the knights in the guns.

    m_arrRewardSlot.at(size_t(CurAttendDay))
        ->Refresh(eATTENDANCE_REWARD_STATUS::CURRENT, m_eRewardTypeToday, m_iAmountToday, m_iSubIDToday);
    rewardAwaitsPresenting = true;
    // If the popup has closed before the echo came, OnDisable has already run and will not present
    // this reward, so it is done here.
    if (!IsLive())
        PresentReward();
}

void AttendanceMgr::PresentReward() {
    // exchange clears the flag as it reads it, so one echo is presented at most once, whichever of
    // the two callers comes first.
    if (std::exchange(rewardAwaitsPresenting, false) && m_iAmountToday != 0 && RewardPopupMgr::Static)
        RewardPopupMgr::Static->ShowRewardPopup(false, m_eRewardTypeToday, m_iAmountToday, m_iIDToday, m_iSubIDToday,
                                                0);
}

void AttendanceMgr::OnClick_OK() {
    QvGameMaster::Static->ON_CLICK_ATTENDANCE_CLOSE();
}

} // namespace kv
