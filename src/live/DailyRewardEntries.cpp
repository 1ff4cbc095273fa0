// The director's doors to the attendance track, the missions, the mailbox and the time-reward box, and their badges.

#include "director/QvGameMaster.h"
#include "engine/storage/Preferences.h"
#include "framework/JxEventListener.h"
#include "live/Panels.h"
#include "live/mail/MailMgr.h"
#include "live/missions/DailyMissionMgr.h"
#include "live/missions/MissionTable.h"
#include "live/rewards/Goods.h"
#include "live/treasure/MagicBoxMgr.h"
#include "shop/requests/ItemRequests.h"

namespace kv {
namespace {

constexpr std::string_view kMissionBadgeKey = "ACTIVATE_NEWMARK_DAILY_MISSION";
constexpr std::string_view kMailBadgeKey = "ACTIVATE_NEWMARK_MAIL";

// Only a stored 1 counts as lit.
bool IsBadgeOn(std::string_view key) {
    return Preferences::GetInt(key) == 1;
}

// Written through at once: a kill must neither lose a badge that was lit nor bring back one that was put out.
void SetBadge(std::string_view key, Ref<Node> badge, bool shown) {
    Preferences::SetInt(key, shown ? 1 : 0);
    Preferences::Flush();
    // The flag is saved even when no badge node is bound.
    if (badge)
        badge->SetActive(shown);
}

} // namespace

COMPONENT_SECTION(QvGameMaster, DailyRewards, FIELD(canvasDailyMission), FIELD(canvasDailyMissionCompletePopup),
                  FIELD(canvasAttendance), FIELD(canvasMagicBoxPopup), FIELD(m_objNewMark), FIELD(m_objNewMark_Mission),
                  FIELD(m_objNewMark_Mail), FIELD(m_objNewMark_Attendance), METHOD(ON_CLICK_ATTENDANCE),
                  METHOD(ON_CLICK_ATTENDANCE_CLOSE), METHOD(ON_CLICK_DAILY_MISSION),
                  METHOD(ON_CLICK_DAILY_MISSION_CLOSE), METHOD(EVENT_UI_ACTIVATE_NEWMARK_DAILY_MISSION),
                  METHOD(EVENT_UI_ACTIVATE_NEWMARK_MAIL), METHOD(EVENT_UI_ACTIVATE_NEWMARK_MISSION_MAIL))

void QvGameMaster::StartMissionsAndMail() {
    // Missions and mail are two components of the same canvas, so both are fetched from
    // canvasDailyMission.
    canvasDailyMission->Get<DailyMissionMgr>()->Initialize();
    // Replays a badge that was lit in an earlier run. The handler below writes the same 1 back and
    // also refreshes the combined mark.
    if (IsBadgeOn(kMissionBadgeKey))
        JxEventListener::Broadcast("EVENT_UI_ACTIVATE_NEWMARK_DAILY_MISSION", true);
    canvasDailyMission->Get<MailMgr>()->Initialize();
}

// The popup offers the back key by itself, once the server has answered its claim.
void QvGameMaster::ON_CLICK_ATTENDANCE() {
    if (!PreventInput)
        canvasAttendance->Show();
}

// The action must name the same object and method as the one that AttendanceMgr::AllowClosing
// registers, since that is what Close takes off the back-key stack.
void QvGameMaster::ON_CLICK_ATTENDANCE_CLOSE() {
    Panels::Close(canvasAttendance, {this, &QvGameMaster::ON_CLICK_ATTENDANCE_CLOSE});
}

// A tap while input is held is dropped. A tap while the panel is already shown does nothing
// either, because Panels::Open refuses it.
void QvGameMaster::ON_CLICK_DAILY_MISSION() {
    if (!PreventInput)
        Panels::Open(canvasDailyMission, {this, &QvGameMaster::ON_CLICK_DAILY_MISSION_CLOSE});
}

void QvGameMaster::ON_CLICK_DAILY_MISSION_CLOSE() {
    Panels::Close(canvasDailyMission, {this, &QvGameMaster::ON_CLICK_DAILY_MISSION_CLOSE});
}

// Unlike the two buttons above, this does not ask PreventInput.
void QvGameMaster::ON_CLICK_DAILY_MISSION_COMPLETE_POPUP_OPEN() {
    Panels::Open(canvasDailyMissionCompletePopup, {this, &QvGameMaster::ON_CLICK_DAILY_MISSION_COMPLETE_POPUP_CLOSE});
}

void QvGameMaster::ON_CLICK_DAILY_MISSION_COMPLETE_POPUP_CLOSE() {
    Panels::Close(canvasDailyMissionCompletePopup, {this, &QvGameMaster::ON_CLICK_DAILY_MISSION_COMPLETE_POPUP_CLOSE});
}

// An ad that was not watched to its end neither counts for the missions nor claims the reward.
void QvGameMaster::CallbackAdsFinishedDailyMission(bool complete) {
    if (!complete)
        return;
    JxEventListener::Broadcast("EVENT_DAILY_MISSION_AD_WATCHED");
    RequestConfirm_DailyMissionCompleteAdReward();
}

// Sends the claim for the reward that the table lists for clearing all missions. With no such
// entry, nothing is sent.
void QvGameMaster::RequestConfirm_DailyMissionCompleteAdReward() {
    if (const std::optional<UserItem> reward = MissionTable::Reward(eDAILY_MISSION::ALL_CLEAR))
        ItemRequests::Send(ItemActionType::DAILY_MISSION_REWARD_AD, {*reward});
}

// The flag has to be saved before the combined mark is refreshed, because that reads the saved
// flags and not the badge nodes.
void QvGameMaster::EVENT_UI_ACTIVATE_NEWMARK_DAILY_MISSION(bool shown) {
    SetBadge(kMissionBadgeKey, m_objNewMark_Mission, shown);
    EVENT_UI_ACTIVATE_NEWMARK_MISSION_MAIL();
}

void QvGameMaster::EVENT_UI_ACTIVATE_NEWMARK_MAIL(bool shown) {
    SetBadge(kMailBadgeKey, m_objNewMark_Mail, shown);
    EVENT_UI_ACTIVATE_NEWMARK_MISSION_MAIL();
}

// One mark stands for both badges. When the missions go out (0) while mail is still lit (1), it
// stays on; it goes dark only when both are out.
void QvGameMaster::EVENT_UI_ACTIVATE_NEWMARK_MISSION_MAIL() {
    m_objNewMark->SetActive(IsBadgeOn(kMissionBadgeKey) || IsBadgeOn(kMailBadgeKey));
}

// PreventInput is not asked: the box holds it while its lid opens.
void QvGameMaster::ON_CLICK_MAGIC_BOX_POPUP_OPEN() {
    Panels::Open(canvasMagicBoxPopup, {this, &QvGameMaster::ON_CLICK_MAGIC_BOX_POPUP_CLOSE});
}

void QvGameMaster::ON_CLICK_MAGIC_BOX_POPUP_CLOSE() {
    Panels::Close(canvasMagicBoxPopup, {this, &QvGameMaster::ON_CLICK_MAGIC_BOX_POPUP_CLOSE});
    // Told after the panel has been closed, and only if the box manager exists.
    if (MagicBoxMgr::Static)
        MagicBoxMgr::Static->OnClick_CloseMagicBoxPopup();
}

} // namespace kv
