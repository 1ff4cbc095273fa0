#pragma once

#include "live/events/EventMgr.h"

namespace kv {

class AttendanceSlotCtrl;
class Button;
class QvUITextFromTable;
class Text;

// The popup of the six-day attendance track. Showing it claims today's reward, which is presented when it closes.
class AttendanceMgr : public Component {
    DECLARE_COMPONENT(AttendanceMgr, Component);

public:
    static constexpr int32_t TotalDay = EventMgr::kAttendanceDays;

    void OnClick_OK();
    void EVENT_NET_RECEIVE_ATTENDANCE_DAILY_REWARD(bool success);
    void EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine CoroutineOpenOnANewDay();
    void Open();
    bool IsTrackUsable() const;
    void DrawSlots();
    void AllowClosing();
    Routine CoroutineSlotStateChangeToReceived();
    void RequestConfirm_ApplyReward();
    std::vector<UserItem> RowsOfToday() const;
    void PresentReward();

    std::vector<Ref<AttendanceSlotCtrl>> m_arrRewardSlot;
    Ref<Text> m_textAlreadyAquired;
    Ref<QvUITextFromTable> m_textTime;
    Ref<Button> m_btnOK;
    Ref<Node> m_objPanel; // hidden while the status is read again

    int32_t CurAttendDay = -1;
    int32_t LastAttendedDay = -1; // for which the slots were drawn
    bool RewardedToday = false;
    eREWARD_TYPE m_eRewardTypeToday = eREWARD_TYPE::UNKNOWN;
    int32_t m_iIDToday = 0;
    int32_t m_iSubIDToday = 0;
    int32_t m_iAmountToday = 0;
    bool m_bNetReceived = false;
    bool m_bNetReceiveSuccess = false;
    bool rewardAwaitsPresenting = false; // its echo has been applied
};

} // namespace kv
