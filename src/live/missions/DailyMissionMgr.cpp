/*
 * Turns game actions into counts sent to the server, and the server's answers into the panel's
 * state and its rewards. A count leaves through TryApplyProgress and shows once an answer brings
 * it back into m_DailyMissionStatus. A reward takes two exchanges: the mission request, whose
 * answer puts a Claim in the queue, and then an item request, whose confirmation pays the currency
 * and marks the mission. Claims go out one at a time, with m_eMissionIndexOfRequestConfirm naming
 * the one under way. A refusal of either exchange leads to a redraw from the state then held.
 */
#include "live/missions/DailyMissionMgr.h"

#include "battle/spells/QvSpell.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/time/Calendar.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/localization/QvUITextFromTable.h"
#include "framework/notices/NoticeKinds.h"
#include "live/GameDay.h"
#include "live/Panels.h"
#include "live/missions/MissionTable.h"
#include "live/rewards/Goods.h"
#include "live/rewards/RewardTexts.h"
#include "platform/QvNetManager.h"
#include "server/ServerConfirmMgr.h"
#include "shop/requests/ItemRequests.h"

namespace kv {
namespace {

using enum eDAILY_MISSION;

constexpr int32_t kResetTimeText = 10235;
constexpr auto kAllClear = size_t(ALL_CLEAR);

// The protocol numbers the missions from 1 and the enum from 0: KNIGHT_GET goes out as 1,
// ALL_CLEAR as 4.
uint32_t NumberOnTheWire(eDAILY_MISSION mission) {
    return uint32_t(mission) + 1;
}

void RequestStatus() {
    if (QvNetManager::Static)
        QvNetManager::Static->Send_DailyMissionStatus();
}

// An item of another type grants nothing.
void GrantCurrency(const UserItem& item) {
    if (item.item_type == ItemType::GEM)
        Goods::GrantGems(item.item_qty);
    else if (item.item_type == ItemType::GOLD)
        Goods::GrantGold(item.item_qty);
}

} // namespace

COMPONENT(DailyMissionMgr, METHOD(OnClick_GetReward_1), METHOD(OnClick_GetReward_2), METHOD(OnClick_GetReward_3),
          METHOD(OnClick_OpenMissionCompletePopup), METHOD(OnClick_Go1), METHOD(OnClick_Go2), METHOD(OnClick_Go3),
          METHOD(On_Click_Popup_Close), METHOD(EVENT_NET_RECEIVE_DAILY_MISSION_STATUS),
          METHOD(EVENT_NET_RECEIVE_DAILY_MISSION_PROGRESS), METHOD(EVENT_NET_RECEIVE_DAILY_MISSION_REWARD),
          METHOD(EVENT_RECEIVE_SERVER_CONFIRM), METHOD(EVENT_DAILY_MISSION_KNIGHT_GET), METHOD(EVENT_PRINCESS_SKILL),
          METHOD(EVENT_DAILY_MISSION_STAGE_CLEAR), METHOD(EVENT_DAILY_MISSION_COMPLETE), METHOD(EVENT_EVENT_OPEN),
          METHOD(EVENT_EVENT_CLOSE))

void DailyMissionMgr::Initialize() {
    JxEventListener::AddListeners(
        this, {"EVENT_NET_RECEIVE_DAILY_MISSION_STATUS", "EVENT_NET_RECEIVE_DAILY_MISSION_PROGRESS",
               "EVENT_NET_RECEIVE_DAILY_MISSION_REWARD", "EVENT_DAILY_MISSION_KNIGHT_GET", "EVENT_PRINCESS_SKILL",
               "EVENT_DAILY_MISSION_STAGE_CLEAR", "EVENT_DAILY_MISSION_COMPLETE", "EVENT_EVENT_OPEN",
               "EVENT_EVENT_CLOSE", "EVENT_RECEIVE_SERVER_CONFIRM"});
    // A refusal comes through this delegate and not as a named event, so the listener list above
    // does not cover it.
    if (ServerConfirmMgr::Static)
        ServerConfirmMgr::Static->onRefused.Add({this, &DailyMissionMgr::OnConfirmRefused});
    RequestStatus();
    m_textRemainTime->node->Show();
    m_textRemainTime->SetStringFormat(kResetTimeText, GameDay::NextChangeOnTheClock());
    m_eMissionIndexOfRequestConfirm = KNIGHT_GET;
}

void DailyMissionMgr::OnEnable() {
    QvGameMaster::gameMode = GameMode::NORMAL;
    ReadAnew();
    Panels::ShowBanner(true);
}

void DailyMissionMgr::ReadAnew() {
    // This clears the widgets alone. m_DailyMissionStatus keeps its last reading, so actions are
    // still counted while the new answer is on its way.
    InitializeUI();
    RequestStatus();
}

void DailyMissionMgr::OnDisable() {
    Panels::ShowBanner(false);
}

void DailyMissionMgr::OnTabOpened() {
    JxUtil::ActivateGameObject(m_arrObjCompleteEffect, false);
    JxEventListener::Broadcast("EVENT_UI_ACTIVATE_NEWMARK_DAILY_MISSION", false);
}

// A refused count or claim comes here too: its record is the server's correction.
void DailyMissionMgr::EVENT_NET_RECEIVE_DAILY_MISSION_STATUS(const Answer& answer) {
    // An answer without a record leaves the last reading and its expiry as they were.
    if (!answer.mission)
        return;
    m_UserMission = *answer.mission;
    m_DailyMissionStatus.emplace(m_UserMission);
    // The expiry is set together with the counters, since IsStatusOfToday judges the one by the
    // other.
    statusUntil = GameDay::NextChange();
    Refresh();
}

bool DailyMissionMgr::IsStatusOfToday() const {
    // The comparison is strict: at the very moment of the day change the reading already counts as
    // yesterday's.
    return m_DailyMissionStatus && Calendar::UtcNow() < statusUntil;
}

void DailyMissionMgr::EVENT_EVENT_OPEN(eEVENT event) {
    // Rewards are paid in gems or gold with the event bonus included, so the amounts are drawn
    // again when one of these events opens or closes. No count has moved, so the bars are not
    // filled anew.
    if (event == eEVENT::GEM_DOUBLE || event == eEVENT::GOLD_DOUBLE)
        ResetUI(false);
}

// Counting

void DailyMissionMgr::EVENT_DAILY_MISSION_KNIGHT_GET(int count) {
    TryApplyProgress(KNIGHT_GET, uint32_t(count));
}

void DailyMissionMgr::EVENT_PRINCESS_SKILL(bool enable, QvSpellType /*spell*/) {
    // The event also reports the skill's end, with enable false, and that must not count as a
    // second use.
    if (enable)
        TryApplyProgress(USE_PRINCESS_SKILL, 1);
}

void DailyMissionMgr::EVENT_DAILY_MISSION_STAGE_CLEAR() {
    TryApplyProgress(STAGE_CLEAR, 1);
}

// A status of an earlier day would keep the new day's counts from the server, which stops each count at its goal: the
// count goes as it is, and today's status is read.
void DailyMissionMgr::TryApplyProgress(eDAILY_MISSION mission, uint32_t count) {
    const auto i = size_t(mission);
    if (!m_DailyMissionStatus || !QvNetManager::Static)
        return;
    if (!IsStatusOfToday()) {
        QvNetManager::Static->Send_DailyMissionProgress(NumberOnTheWire(mission), count);
        return RequestStatus();
    }
    if (m_DailyMissionStatus->IsComplete(i))
        return;
    // The test above leaves only a progress below the goal, so this unsigned difference cannot
    // wrap. With a goal of 10, a progress of 8 and a count of 5, missing is 2 and 2 is sent. The
    // stored progress stays at 8 until the answer comes.
    const uint32_t missing = m_DailyMissionStatus->GetGoal(i) - m_DailyMissionStatus->GetProgress(i);
    QvNetManager::Static->Send_DailyMissionProgress(NumberOnTheWire(mission), std::min(count, missing));
}

void DailyMissionMgr::EVENT_NET_RECEIVE_DAILY_MISSION_PROGRESS(const Answer& answer) {
    if (!answer.success)
        return EVENT_NET_RECEIVE_DAILY_MISSION_STATUS(answer);
    if (!answer.mission || !m_DailyMissionStatus)
        return;
    // Every count is taken before any is shown: a mission that completes moves the all-clear's count with it, and a
    // redraw of the one must not show the other's older count.
    const DailyMissionStatus reported(*answer.mission);
    std::array<bool, kMissionCount> changed{};
    for (size_t i = 0; i < kMissionCount; ++i) {
        // Compared before the stored count is overwritten, because the second loop still has to
        // know which missions moved.
        changed[i] = reported.GetProgress(i) != m_DailyMissionStatus->GetProgress(i);
        if (changed[i])
            m_DailyMissionStatus->SetProgress(i, reported.GetProgress(i));
    }
    // Stops short of the all-clear, which gets no notice of its own. Its new count is stored by
    // now, and the redraw for another mission shows it too.
    for (size_t i = 0; i < kAllClear; ++i) {
        if (changed[i])
            ApplyProgress(eDAILY_MISSION(i));
    }
}

void DailyMissionMgr::ApplyProgress(eDAILY_MISSION mission) {
    const uint32_t current = m_DailyMissionStatus->GetProgress(size_t(mission));
    const uint32_t goal = m_DailyMissionStatus->GetGoal(size_t(mission));
    // A status record is stored unchecked and may hold a count above its goal. Such a mission was
    // over before, so it lights no badge and shows no notice.
    if (current > goal)
        return;
    if (current == goal)
        JxEventListener::Broadcast("EVENT_UI_ACTIVATE_NEWMARK_DAILY_MISSION", true);
    ShowProgressNoti(mission, current, goal);
    // While the panel is hidden the stored counts are enough: OnEnable clears the rows and reads
    // the status again.
    if (node->IsActive())
        Refresh();
}

void DailyMissionMgr::ShowProgressNoti(eDAILY_MISSION mission, uint32_t current, uint32_t goal) {
    const std::string suffix = current < goal ? "" : QvData::Static->GetString(RewardTexts::kClear);
    // The text of a single mission takes the goal once more in front: 3 of 5 gives {5, 3, 5, ""},
    // while the all-clear would give {3, 5, ""}.
    std::vector<FormatArg> values = {current, goal, suffix};
    if (mission != ALL_CLEAR)
        values.insert(values.begin(), goal);
    // The notices follow one another in the order of eDAILY_MISSION, so STAGE_CLEAR is the first
    // one plus 2. Both enums have to keep that order.
    const auto notice = eCENTER_NOTI(int32_t(eCENTER_NOTI::DAILY_MISSION_ONE_PROGRESS) + int32_t(mission));
    JxEventListener::Broadcast("EVENT_UI_SHOW_NOTI_WITH_ARGS", notice, eNOTI_POSITION::TOP, values);
}

// Claiming

bool DailyMissionMgr::MayClaim(eDAILY_MISSION mission) const {
    // A mission in the queue counts as taken although it is not marked yet; without this a second
    // answer could queue it twice. Completion is not asked here: DrawProgress shows the Get button
    // on complete rows only.
    return m_DailyMissionStatus && !m_DailyMissionStatus->GetRewarded(size_t(mission)) &&
           std::ranges::count(claims, mission, &Claim::mission) == 0;
}

void DailyMissionMgr::OnClick_OpenMissionCompletePopup() {
    if (!MayClaim(ALL_CLEAR))
        return;
    m_arrObjRewardCurrent[kAllClear]->Hide();
    m_arrObjBtnGet[kAllClear]->Hide();
    QvGameMaster::Static->ON_CLICK_DAILY_MISSION_COMPLETE_POPUP_OPEN();
    // Nothing has been queued since the test above, so the same test inside this call passes
    // again.
    TryApplyReward(ALL_CLEAR);
}

void DailyMissionMgr::TryApplyReward(eDAILY_MISSION mission) {
    if (!MayClaim(mission))
        return;
    // The mission enters the queue only with the answer, so until then the dead button is what
    // stops a second tap. The next DrawProgress makes it live again.
    m_arrObjBtnGet[size_t(mission)]->Get<Button>()->interactable = false;
    if (QvNetManager::Static)
        QvNetManager::Static->Send_DailyMissionReward(NumberOnTheWire(mission));
}

void DailyMissionMgr::EVENT_NET_RECEIVE_DAILY_MISSION_REWARD(const Answer& answer) {
    if (!answer.success)
        return EVENT_NET_RECEIVE_DAILY_MISSION_STATUS(answer);
    if (!answer.mission)
        return;
    const DailyMissionStatus reported(*answer.mission);
    // The answer does not say which mission was asked for, so all of them are walked and MayClaim
    // drops the ones already marked or queued. With flags 1, 1, 0, 0 reported and 1, 0, 0, 0
    // stored, only USE_PRINCESS_SKILL is queued.
    for (size_t i = 0; i < kMissionCount; ++i) {
        if (reported.GetRewarded(i))
            RequestConfirm_ApplyReward(eDAILY_MISSION(i));
    }
}

void DailyMissionMgr::RequestConfirm_ApplyReward(eDAILY_MISSION mission) {
    if (!MayClaim(mission))
        return;
    // The amount is settled here and waits in the queue with its claim. A mission for which the
    // table has no reward is not queued and stays unmarked.
    if (const std::optional<UserItem> reward = MissionTable::Reward(mission)) {
        claims.push_back({mission, *reward});
        // A size of 1 means that nothing else is under way. Otherwise FinishClaim sends this claim
        // when its turn comes.
        if (claims.size() == 1)
            SendOldestClaim();
    }
}

void DailyMissionMgr::SendOldestClaim() {
    // The claim stays at the front while it is under way, so that MayClaim still finds it there.
    m_eMissionIndexOfRequestConfirm = claims.front().mission;
    ItemRequests::Send(ItemActionType::DAILY_MISSION_REWARD, {claims.front().reward});
}

// Runs after a confirmation and after a refusal alike, so one refused claim does not hold up those
// behind it. The queue must not be empty; both callers test that.
void DailyMissionMgr::FinishClaim() {
    claims.pop_front();
    if (!claims.empty())
        SendOldestClaim();
}

void DailyMissionMgr::EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items) {
    if (items.empty())
        return;
    // The ad's reward belongs to no claim, so the queue is left alone.
    if (action == ItemActionType::DAILY_MISSION_REWARD_AD) {
        GrantCurrency(items.front());
        ResetUI(false);
    } else if (action == ItemActionType::DAILY_MISSION_REWARD && !claims.empty()) {
        // Copied first, because FinishClaim sends the next claim and overwrites the member. With
        // KNIGHT_GET under way and STAGE_CLEAR behind it, a later reading would mark STAGE_CLEAR.
        const eDAILY_MISSION mission = m_eMissionIndexOfRequestConfirm;
        FinishClaim();
        GrantCurrency(items.front());
        MarkRewarded(mission);
    }
}

void DailyMissionMgr::OnConfirmRefused(ItemActionType action) {
    if (action != ItemActionType::DAILY_MISSION_REWARD || claims.empty())
        return;
    FinishClaim();
    // The mission was not marked, so this redraw offers its Get button again.
    ResetUI(false);
}

void DailyMissionMgr::MarkRewarded(eDAILY_MISSION mission) {
    // A status is present here: both ways to this method pass MayClaim first, and nothing empties
    // the optional afterwards.
    m_DailyMissionStatus->SetRewarded(size_t(mission), true);
    JxEventListener::Broadcast("EVENT_REFRESH_UI");
    // The redraw hides the effects of every row, so it has to come before ShowCompleteEffect.
    ResetUI(false);
    ShowCompleteEffect(size_t(mission));
}

void DailyMissionMgr::EVENT_DAILY_MISSION_COMPLETE(bool adWatched) {
    // This changes the display alone; the currency comes with the confirmations. A reward of 10
    // shows as 20 after a watched ad.
    if (const std::optional<UserItem> reward = MissionTable::Reward(ALL_CLEAR))
        ShowAmount(kAllClear, adWatched ? reward->item_qty * 2 : reward->item_qty);
    ShowCompleteEffect(kAllClear);
}

void DailyMissionMgr::ApplyReward(eDAILY_MISSION mission) {
    if (!MayClaim(mission))
        return;
    if (const std::optional<UserItem> reward = MissionTable::Reward(mission))
        GrantCurrency(*reward);
    MarkRewarded(mission);
}

// Leaving

void DailyMissionMgr::OnClick_Go1() {
    On_Click_Popup_Close();
    QvGameMaster::Static->ON_CLICK_KNIGHT_MANAGE(false);
}

void DailyMissionMgr::OnClick_Go2() {
    On_Click_Popup_Close();
    QvGameMaster::Static->ON_CLICK_CONTINUE();
}

void DailyMissionMgr::On_Click_Popup_Close() {
    QvGameMaster::Static->ON_CLICK_DAILY_MISSION_CLOSE();
}

} // namespace kv
