/*
 * Runs the live features: attendance, treasure, missions, inbox, friends, portrait, and the tables
 * that the server keeps. Nearly every operation wraps one call of auth in Ask, which repeats it
 * until an answer comes, and hands that answer to a Read method. The Read methods store what the
 * game keeps in EventMgr, MagicBoxMgr, QvInven or QvData, or broadcast an event to whichever
 * screen is listening. Since they run after Ask has returned, an exception thrown in one does not
 * send the request again.
 */
#include "server/QvServer.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/net/Uuid.h"
#include "engine/text/Characters.h"
#include "framework/JxEventListener.h"
#include "live/events/EventMgr.h"
#include "live/treasure/MagicBoxMgr.h"

namespace kv {

using namespace QwSocket;
using enum ePOPUP_PROCEEDING;

namespace {

constexpr size_t kMaxPlatformIds = 100;
constexpr size_t kMaxShownErrorCharacters = 100;

// Appends as it goes: if the third item has an unreadable date, the first two are already in the
// list when it throws. An absent list is an error, while an empty one simply adds nothing.
void AppendDisplayOverrides(const AdminItemResponse& response, DisplayOverrides& overrides) {
    if (!response.items)
        throw std::invalid_argument("The server's item list is missing.");
    for (const AdminItem& item : *response.items) {
        const std::optional<DateTime> openTime = DateTime::Parse(item.start_date);
        if (!openTime)
            throw std::invalid_argument(
                fmt::format("Item {} opens at '{}', which is no date.", item.item_id, item.start_date));
        overrides.emplace_back(item.item_id, item.display, item.isnew, *openTime);
    }
}

} // namespace

// With attendance switched off it ends at once, without a request, and the stored status stays as
// it was.
Task<> QvServer::GetAttend(SpinnerKey spinner) {
    if (!EventMgr::Instance()->IsUseAttendanceSystem())
        co_return;
    ReadAttend(co_await Ask("GetAttend", spinner, [this] { return auth->GetAttend(); }));
}

void QvServer::ReadAttend(const RewardAttendDailyResponse& answer) {
    // The record is optional on the wire but needed here, so its absence is raised before anything
    // is stored.
    if (!answer.attend)
        throw JsonError("The attendance answer holds no record");
    EventMgr::Instance()->SetAttendanceStatus(answer.attend->daily, answer.attend->daily_rewarded);
}

// Ends without the reward event when attendance is switched off, so a caller must not wait for
// that event unconditionally.
Task<> QvServer::RewardAttendDaily() {
    if (!EventMgr::Instance()->IsUseAttendanceSystem())
        co_return;
    ReadAttendReward(
        co_await Ask("RewardAttendDaily", REWARD_ATTEND_DAILY, [this] { return auth->RewardAttendDaily(); }));
}

// Today's gift is taken from this yes on, though the server's status shows it so only once its goods are confirmed.
void QvServer::ReadAttendReward(const RewardAttendDailyResponse& answer) {
    // Set before the broadcast, so that listeners already see today's gift as taken. A refusal
    // leaves the flag as it was rather than clearing it.
    if (answer.success)
        EventMgr::Instance()->RewardedToday = true;
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_ATTENDANCE_DAILY_REWARD", answer.success);
}

Task<> QvServer::GetTreasure(uint32_t uiCurStage) {
    // The lambda holds its own copy of the stage, so each repeat asks for the stage that the first
    // attempt asked for.
    ReadTreasure(co_await Ask("GetTreasure", GET_TREASURE, [=, this] { return auth->GetTreasure(uiCurStage); }));
}

void QvServer::ReadTreasure(const RewardTreasureResponse& answer) {
    // The box goes with the play scene, which a change of language loads anew.
    if (MagicBoxMgr::Static)
        MagicBoxMgr::Static->SetMagicBoxStatus(answer);
    // Sent even when there is no box to update, so a waiting screen still hears that the answer
    // came.
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_TIME_BOX_INFO", true);
}

Task<> QvServer::GetRewardTreasure(uint32_t uiCurStage) {
    ReadTreasureReward(
        co_await Ask("GetRewardTreasure", GET_REWARD_TREASURE, [=, this] { return auth->RewardTreasure(uiCurStage); }));
}

void QvServer::ReadTreasureReward(const RewardTreasureResponse& answer) {
    // Only a granted reward goes on to be confirmed, and only while the box exists. After a
    // refusal nothing is requested.
    if (answer.success && MagicBoxMgr::Static)
        MagicBoxMgr::Static->RequestConfirm_ApplyReward();
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_TIME_BOX_REWARD", true);
}

Task<> QvServer::GetDailyMissionStatus() {
    ReadMissions(
        co_await Ask("GetDailyMissionStatus", GET_DAILY_MISSION_STATUS, [this] { return auth->GetMission(); }));
}

void QvServer::ReadMissions(const ResultMissionResponse& answer) {
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_DAILY_MISSION_STATUS", answer);
}

// Calls the policy directly instead of Ask, so no popup interrupts the player and the attempts are
// not started over.
Task<> QvServer::SendDailyMissionProgress(uint32_t uiMissionIndex, uint32_t uiCnt) {
    constexpr std::string_view kName = "SendDailyMissionProgress";
    TraceEntry(kName);
    // An attempt whose answer was lost may have been counted: the next one says that it is the same count.
    const std::string key = NewUuid();
    // The key is made once, outside the lambda, and copied into it. A key made inside would differ
    // with each attempt, and a repeat would look like a new count.
    const auto answer = co_await policy.Try<ResultMissionResponse>(
        [=, this] { return auth->CountMission(uiMissionIndex, uiCnt, key); });
    // No event is raised on this path, so listeners cannot count on one for every call.
    if (!answer)
        co_return;
    TraceAnswer(kName, Loggable(*answer));
    ReadMissionProgress(*answer);
}

void QvServer::ReadMissionProgress(const ResultMissionResponse& answer) {
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_DAILY_MISSION_PROGRESS", answer);
}

Task<> QvServer::GetDailyMissionReward(uint32_t uiMissionIndex) {
    ReadMissionReward(co_await Ask("GetDailyMissionReward", GET_DAILY_MISSION_REWARD,
                                   [=, this] { return auth->RewardMission(uiMissionIndex); }));
}

void QvServer::ReadMissionReward(const ResultMissionResponse& answer) {
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_DAILY_MISSION_REWARD", answer);
}

Task<> QvServer::GetInboxList() {
    ReadInbox(co_await Ask("GetInboxList", GET_INBOX_LIST, [this] { return auth->GetInboxList(); }));
}

void QvServer::ReadInbox(const UserInboxListResponse& answer) {
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_INBOX_LIST", answer);
}

Task<> QvServer::GetInboxItem(uint64_t idx) {
    ReadInboxItem(co_await Ask("GetInboxItem", GET_INBOX_ITEM, [=, this] { return auth->ConsumeInbox(idx); }));
}

// Applies no goods itself: the listeners get the whole answer and act on it.
void QvServer::ReadInboxItem(const UserInboxResponse& answer) {
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_INBOX_ITEM", answer);
}

Task<> QvServer::GetSocialFriendList_ByPlatformIdList(std::vector<std::string> platform_ids) {
    // Cuts the list to its first 100 ids and never lengthens it: 250 ids become 100, while 40 stay
    // 40. The ids beyond the limit are dropped, not sent in a second request.
    platform_ids.resize(std::min(platform_ids.size(), kMaxPlatformIds));
    ReadPlatformFriends(co_await Ask("GetSocialFriendList_ByPlatformIdList", GET_RANDOM_FRIEND_LIST,
                                     [=, this] { return auth->GetSocialFriendList_ByPlatformIdList(platform_ids); }));
}

void QvServer::ReadPlatformFriends(const SocialFriendListResponse& answer) {
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_FACEBOOK_FRIENDS", answer);
}

Task<> QvServer::GetSocialFriendList_ByRandom() {
    // Shares its spinner key with the search by platform ids, but the answers go out under
    // different events, so listeners can tell them apart.
    ReadRandomFriends(co_await Ask("GetSocialFriendList_ByRandom", GET_RANDOM_FRIEND_LIST,
                                   [this] { return auth->GetSocialFriendList_ByRandom(); }));
}

void QvServer::ReadRandomFriends(const SocialFriendListResponse& answer) {
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_RANDOM_FRIENDS", answer);
}

Task<> QvServer::GetSocialBorrow() {
    ReadBorrowed(co_await Ask("GetSocialBorrow", GET_SOCIAL_BORROW, [this] { return auth->GetSocialBorrow(); }));
}

void QvServer::ReadBorrowed(const SocialBorrowResponse& answer) {
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_GET_SOCIAL_BORROW", answer);
}

Task<> QvServer::SetSocialBorrow(uint64_t friend_idx, int32_t point) {
    ReadBorrowing(co_await Ask("SetSocialBorrow", SET_SOCIAL_BORROW,
                               [=, this] { return auth->SetSocialBorrow(friend_idx, point); }));
}

void QvServer::ReadBorrowing(const SocialBorrowResponse& answer) {
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_SET_SOCIAL_BORROW", answer);
}

Task<> QvServer::UpdatePortrait(int32_t portrait) {
    ReadPortrait(co_await Ask("UpdatePortrait", UPDATE_PORTRAIT, [=, this] { return auth->UpdatePortrait(portrait); }));
}

// Friends see the portrait that the server keeps: a choice that it did not take is not the player's, and the record,
// which every upload carries, must not save it by another road.
void QvServer::ReadPortrait(const UserPlayer& answer) {
    // The server's record is kept whatever the outcome, while the local portrait changes only on
    // success. Both are in place before the event, so a listener may read them.
    userPlayer = answer;
    if (answer.success && QvInven::Static)
        QvInven::Static->portrait = answer.portrait;
    JxEventListener::Broadcast("EVENT_NET_RECEIVE_SET_PORTRAIT", answer.success);
}

Task<> QvServer::GetEvents() {
    // The empty spinner key means that no spinner is shown, as for the other tables read here.
    ReadEvents(co_await Ask("GetEvents", {}, [this] { return auth->GetAdminEvents(); }));
}

void QvServer::ReadEvents(const AdminEventResponse& answer) {
    EventMgr::Instance()->SetEvents(answer);
}

Task<> QvServer::GetKnightOpen() {
    ReadKnightOpen(co_await Ask("GetKnightOpen", {}, [this] { return auth->GetAdminItems(); }));
}

void QvServer::ReadKnightOpen(const AdminItemResponse& response) {
    DisplayOverrides& overrides = QvData::Static->listDisplayKnightStatus;
    // Emptied first, so that a second reading replaces the overrides instead of adding to them. If
    // the answer has no list, none remain.
    overrides.clear();
    try {
        AppendDisplayOverrides(response, overrides);
    } catch (const std::invalid_argument& error) {
        // The log gets the whole message, the popup at most its first 100 characters. The error
        // ends here, so whoever awaits GetKnightOpen carries on.
        Log::Warning("{}", error.what());
        JxEventListener::Broadcast("EVENT_UI_OPEN_COMMON_POPUP_WITH_MESSAGE",
                                   FirstCharacters(error.what(), kMaxShownErrorCharacters));
    }
}

Task<> QvServer::GetAttendRewards() {
    ReadAttendRewards(co_await Ask("GetAttendRewards", {}, [this] { return auth->GetAdminAttends(); }));
}

void QvServer::ReadAttendRewards(const AdminAttendResponse& answer) {
    EventMgr::Instance()->SetAttendRewardList(answer);
}

Task<> QvServer::GetPromos() {
    const auto answer = co_await Ask("GetPromos", {}, [this] { return auth->GetAdminPromos(); });
    // Storing the promos is itself a task, so GetPromos ends only once that has finished.
    co_await QvData::Static->SetPromoList(answer);
}

Task<> QvServer::PlatformRegist(std::string platform_type, std::string token) {
    // The answer is traced by Ask and then dropped, so a refusal ends the registration just as an
    // acceptance does.
    co_await Ask("PlatformRegist", {}, [=, this] { return auth->Regist(platform_type, token); });
}

} // namespace kv
