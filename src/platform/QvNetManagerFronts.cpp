/*
 * Turns plain calls from the game into requests to the server. A caller that only wants a request
 * sent uses a front, which starts a routine that awaits the matching call on m_server; a caller
 * that must know when it is over awaits one of the Task methods instead. No answer is returned
 * here: the routines end when the server call does, and the results are left to the server object.
 * GetUserPortrait is the exception and reads player info that is already held, without a request.
 */
#include "platform/QvNetManager.h"

#include "data/QvInven.h"
#include "live/events/EventMgr.h"
#include "server/QvServer.h"

// Restarting a front ends only the waiting of its routine: the earlier request goes on, and delivers its answer too.

namespace kv {
namespace {

constexpr int32_t kSocialFriendPoints = 4;
constexpr int32_t kStrangerPoints = 1;

} // namespace

void QvNetManager::Send_GetDailyReward() {
    // Without the attendance system no routine is started, so nothing reaches the server.
    if (EventMgr::Instance()->IsUseAttendanceSystem())
        StartRoutine(&QvNetManager::CoGetDailyReward);
}

Routine QvNetManager::CoGetDailyReward() {
    co_await m_server->RewardAttendDaily();
}

// The player waits for it in front of the gifts, as for their claim.
Task<> QvNetManager::GetAttendAsync() {
    // The server's own task is handed on, so the caller's co_await waits directly for the request.
    return m_server->GetAttend(ePOPUP_PROCEEDING::REWARD_ATTEND_DAILY);
}

void QvNetManager::Send_GetTreasure(uint32_t uiCurStage) {
    StartRoutine(&QvNetManager::CoGetTreasure, uiCurStage);
}

Routine QvNetManager::CoGetTreasure(uint32_t uiCurStage) {
    co_await GetTreasure(uiCurStage);
}

Task<> QvNetManager::GetTreasure(uint32_t uiCurStage) {
    return m_server->GetTreasure(uiCurStage);
}

void QvNetManager::Send_GetRewardTreasure(uint32_t uiCurStage) {
    StartRoutine(&QvNetManager::CoGetRewardTreasure, uiCurStage);
}

Routine QvNetManager::CoGetRewardTreasure(uint32_t uiCurStage) {
    co_await m_server->GetRewardTreasure(uiCurStage);
}

void QvNetManager::Send_DailyMissionStatus() {
    StartRoutine(&QvNetManager::CoGetDailyMissionStatus);
}

Routine QvNetManager::CoGetDailyMissionStatus() {
    co_await m_server->GetDailyMissionStatus();
}

// Started and not restarted, so a second report does not end the waiting for the first.
void QvNetManager::Send_DailyMissionProgress(uint32_t uiMissionIndex, uint32_t uiCnt) {
    StartRoutine(&QvNetManager::CoSendDailyMissionProgress, uiMissionIndex, uiCnt);
}

Routine QvNetManager::CoSendDailyMissionProgress(uint32_t uiMissionIndex, uint32_t uiCnt) {
    co_await m_server->SendDailyMissionProgress(uiMissionIndex, uiCnt);
}

void QvNetManager::Send_DailyMissionReward(uint32_t uiMissionIndex) {
    StartRoutine(&QvNetManager::CoGetDailyMissionReward, uiMissionIndex);
}

Routine QvNetManager::CoGetDailyMissionReward(uint32_t uiMissionIndex) {
    co_await m_server->GetDailyMissionReward(uiMissionIndex);
}

void QvNetManager::RequestServerConfirm(UserItemAction container) {
    StartRoutine(&QvNetManager::CoRequestServerConfirm, std::move(container));
}

Routine QvNetManager::CoRequestServerConfirm(UserItemAction container) {
    co_await RequestServerConfirmAsync(std::move(container));
}

// Awaitable form for callers with work that must follow the request, such as ResumeAsync, which
// resumes the mailbox afterwards.
Task<> QvNetManager::RequestServerConfirmAsync(UserItemAction container) {
    return m_server->RequestUpdateItem(std::move(container));
}

void QvNetManager::GetInboxList() {
    StartRoutine(&QvNetManager::CoGetInboxList);
}

Routine QvNetManager::CoGetInboxList() {
    co_await GetInboxListAsync();
}

Task<> QvNetManager::GetInboxListAsync() {
    return m_server->GetInboxList();
}

void QvNetManager::GetInboxItem(uint64_t idx) {
    StartRoutine(&QvNetManager::CoGetInboxItem, idx);
}

Routine QvNetManager::CoGetInboxItem(uint64_t idx) {
    co_await m_server->GetInboxItem(idx);
}

void QvNetManager::GetSocialFriendList_ByPlatformIdList(std::vector<std::string> platform_ids) {
    // Two quick calls send two requests but leave one routine waiting, the one with the newer
    // list.
    RestartRoutine(&QvNetManager::CoGetSocialFriendList_ByPlatformIdList, std::move(platform_ids));
}

// The list is taken by value because the routine outlives the call that started it; a reference
// could dangle once that caller returns.
Routine QvNetManager::CoGetSocialFriendList_ByPlatformIdList(std::vector<std::string> platform_ids) {
    co_await m_server->GetSocialFriendList_ByPlatformIdList(std::move(platform_ids));
}

void QvNetManager::GetGetSocialFriendList_ByRandom() {
    RestartRoutine(&QvNetManager::CoGetSocialFriendList_ByRandom);
}

Routine QvNetManager::CoGetSocialFriendList_ByRandom() {
    co_await m_server->GetSocialFriendList_ByRandom();
}

void QvNetManager::GetSocialBorrow() {
    RestartRoutine(&QvNetManager::CoGetSocialBorrow);
}

Routine QvNetManager::CoGetSocialBorrow() {
    co_await m_server->GetSocialBorrow();
}

void QvNetManager::SetSocialBorrow() {
    RestartRoutine(&QvNetManager::CoSetSocialBorrow);
}

Routine QvNetManager::CoSetSocialBorrow() {
    const QvInven& inven = *QvInven::Static;
    // With nobody borrowed the routine ends without a request. Otherwise the lender's account gets
    // 4 points when facebookFriend is set and 1 point when it is not.
    if (const auto& borrowed = inven.GetSocialFriend())
        co_await m_server->SetSocialBorrow(borrowed->account_idx,
                                           inven.facebookFriend ? kSocialFriendPoints : kStrangerPoints);
}

void QvNetManager::SetPortrait(int32_t portrait) {
    RestartRoutine(&QvNetManager::CoSetPortrait, portrait);
}

Routine QvNetManager::CoSetPortrait(int32_t portrait) {
    co_await m_server->UpdatePortrait(portrait);
}

int32_t QvNetManager::GetUserPortrait() const {
    // Player info may be absent, and then 0 is returned. A caller cannot tell that from a player
    // whose portrait is 0.
    const auto& player = m_server->GetUserPlayerInfo();
    return player ? player->portrait : 0;
}

} // namespace kv
