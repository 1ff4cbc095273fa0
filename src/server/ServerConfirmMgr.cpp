/*
 * Sends changes of goods to the server and passes its verdicts on to the game. Requests end in
 * CoRequestServerConfirm, which hands them to QvNetManager; the answers come back through
 * ReceiveUpdateItem or ReceiveLockOut. For a run, BackUpPrincessInfo takes a snapshot, and
 * SavePrincessInfo later reports the difference from it together with the gold and gems counted by
 * QvGameMaster. Both the snapshot and those counters are reset with each report, so that nothing
 * is reported twice.
 */
#include "server/ServerConfirmMgr.h"

#include "base/Saturating.h"

#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "framework/JxEventListener.h"
#include "framework/LogMgr.h"
#include "platform/QvNetManager.h"
#include "server/QvServer.h"

namespace kv {
namespace {

// The position in this table is the id sent with a challenge row, from 0 for challenge1 to 4 for
// challenge5, so the order must not change.
constexpr int32_t PrincessInfo::* kChallenges[] = {&PrincessInfo::challenge1, &PrincessInfo::challenge2,
                                                   &PrincessInfo::challenge3, &PrincessInfo::challenge4,
                                                   &PrincessInfo::challenge5};

// The values must follow the order of PrincessInfo's fields. The items stay empty, so taking a new
// snapshot also forgets the rescued knights.
PrincessInfo Snapshot(const QvInven& inven) {
    return {inven.princessLevel,    inven.princessExp,      inven.haveGold,         inven.haveGem,
            inven.maxWave,          inven.challengeRecent1, inven.challengeRecent2, inven.challengeRecent3,
            inven.challengeRecent4, inven.challengeRecent5};
}

// A change wider than a row goes as several rows, which the server adds up.
void AddChange(std::vector<UserItem>& rows, ItemType type, int64_t change) {
    // No change gives no row. 5,000,000,000 goes as 2,147,483,647 twice and then 705,032,706;
    // negative changes are split the same way.
    while (change != 0) {
        const int32_t part = Clamped<int32_t>(change);
        rows.push_back(UserItem::Amount(type, part));
        change -= part;
    }
}

void AddProgress(std::vector<UserItem>& rows, const PrincessInfo& before, const PrincessInfo& now) {
    AddChange(rows, ItemType::LEVEL, now.level - before.level);
    AddChange(rows, ItemType::EXP, now.exp - before.exp);
    // In other modes a change of wave is left out of the report.
    if (QvGameMaster::gameMode == GameMode::NORMAL)
        AddChange(rows, ItemType::WAVE, now.wave - before.wave);
}

void AddPurse(std::vector<UserItem>& rows, const QvGameMaster& director) {
    // Earned and spent gold go as separate rows, not as a net sum: 300 earned and 120 spent give
    // 300 and -120.
    AddChange(rows, ItemType::GOLD, director.stageGoldSum);
    AddChange(rows, ItemType::GOLD, -director.stageGoldSpend);
    AddChange(rows, ItemType::GEM, -director.stageGemSpend);
}

// Takes the run's gold and gems back out of the record, so that it holds nothing unconfirmed until the echo.
void HandOverPurse(QvGameMaster& director, QvInven& inven) {
    // Zeroed as they are read, so the next report starts from nothing. ReportRows must have read
    // the counters before this.
    const int64_t goldEarned = std::exchange(director.stageGoldSum, 0);
    const int64_t goldSpent = std::exchange(director.stageGoldSpend, 0);
    const int64_t gemsSpent = std::exchange(director.stageGemSpend, 0);
    // The difference is the correction to the record: 300 earned and 120 spent give -180.
    inven.SettleRunGold(goldSpent - goldEarned, director.GoldInFlight());
    inven.SettleRunGems(gemsSpent);
}

void AddChallengeRecords(std::vector<UserItem>& rows, const PrincessInfo& before, const PrincessInfo& now) {
    for (int32_t index = 0; index < std::ssize(kChallenges); ++index) {
        const auto record = kChallenges[index];
        // Only a rise is reported, and as a difference: challenge3 going from 12 to 15 sends id 2
        // with quantity 3.
        if (now.*record > before.*record)
            rows.emplace_back(ItemType::CHALLENGE, index, 0, now.*record - before.*record, 0, 0, 0);
    }
}

// Every row that the stage report sends: what has changed since the snapshot, the run's purse, the challenge records
// and the knights rescued since.
std::vector<UserItem> ReportRows(const PrincessInfo& before, const QvGameMaster& director, const QvInven& inven) {
    std::vector<UserItem> rows;
    const PrincessInfo now = Snapshot(inven);
    AddProgress(rows, before, now);
    AddPurse(rows, director);
    AddChallengeRecords(rows, before, now);
    // Copied, not moved, because HoldsUnreported builds the same rows merely to look at them.
    std::ranges::copy(before.items, std::back_inserter(rows));
    return rows;
}

} // namespace

COMPONENT(ServerConfirmMgr)

void ServerConfirmMgr::OnEnable() {
    Static = this;
    m_server = node->Get<QvServer>();
}

void ServerConfirmMgr::RequestServerConfirm(ItemActionType actionType, const UserItem& userItem) {
    RequestServerConfirm(actionType, std::vector{userItem});
}

void ServerConfirmMgr::RequestServerConfirm(ItemActionType actionType, std::vector<UserItem> userItemList) {
    RequestServerConfirm({actionType, std::move(userItemList)});
}

// Returns without waiting for the server. Callers learn the outcome from the confirm event,
// onRefused or OnAnswer.
void ServerConfirmMgr::RequestServerConfirm(UserItemAction action) {
    StartRoutine(&ServerConfirmMgr::CoRequestServerConfirm, std::move(action));
}

Routine ServerConfirmMgr::CoRequestServerConfirm(UserItemAction action) {
    DisplayLog(action.action, action.items, true);
    if (action.items.empty())
        co_return;
    // Held until the routine ends, so the change counts as under way for the whole wait. An empty
    // action has left before this and is not counted.
    const UnderWay::Token counted = changesUnderWay.Begin();
    // Has to come before the action is moved into the call below, which would leave no rows to
    // copy.
    if (action.action == ItemActionType::BULLET_RESCUE)
        std::ranges::copy(action.items, std::back_inserter(princessBackUp.items));

    if (QvNetManager::Static)
        co_await QvNetManager::Static->CoRequestServerConfirm(std::move(action));
    else
        co_await NextFrame();
}

void ServerConfirmMgr::OnAnswer(const std::string& idempotencyKey, std::function<void(Answer)> then) {
    // There is one waiter for each key: a second registration replaces the first.
    answerWaiters[idempotencyKey] = std::move(then);
}

void ServerConfirmMgr::Tell(const std::string& idempotencyKey, Answer answer) {
    // An empty key finds no waiter, even if one was registered under it.
    if (const auto waiter = answerWaiters.find(idempotencyKey);
        !idempotencyKey.empty() && waiter != answerWaiters.end()) {
        const std::function<void(Answer)> then = std::move(waiter->second);
        // Removed before the call, so a later answer under this key finds nobody, and the callback
        // may register anew under the same key.
        answerWaiters.erase(waiter);
        then(answer);
    }
}

void ServerConfirmMgr::ReceiveLockOut(const std::string& idempotencyKey) {
    // Only the waiter hears of it: neither the confirm event nor onRefused is raised.
    Tell(idempotencyKey, Answer::LoggedInElsewhere);
}

void ServerConfirmMgr::ReceiveUpdateItem(const QwSocket::UserItemActionResponse& response,
                                         const std::string& idempotencyKey) {
    DisplayLog(response.action, response.items, false);
    Tell(idempotencyKey, response.success ? Answer::Confirmed : Answer::Refused);
    if (response.success) {
        JxEventListener::Broadcast("EVENT_RECEIVE_SERVER_CONFIRM", response.action, response.items);
        return;
    }
    LogMgr::Instance()->LogError("[ServerConfirmMgr] Response False " + EnumName(response.action));
    onRefused(response.action);
}

void ServerConfirmMgr::BackUpPrincessInfo() {
    princessBackUp = Snapshot(*QvInven::Static);
}

bool ServerConfirmMgr::HoldsUnreported() const {
    // Builds the rows and throws them away, changing nothing. Without a game master or an
    // inventory there is nothing to report.
    return QvGameMaster::Static && QvInven::Static &&
           !ReportRows(princessBackUp, *QvGameMaster::Static, *QvInven::Static).empty();
}

void ServerConfirmMgr::SavePrincessInfo(ItemActionType eCase, const std::optional<UserItem>& itemReward) {
    std::vector<UserItem> rows;
    // A reward passed with another case is ignored. For a cleared stage it becomes the first row,
    // and its quantity is kept.
    if (eCase == ItemActionType::STAGE_CLEAR && itemReward) {
        StageClearRewardGem = itemReward->item_qty;
        rows.push_back(*itemReward);
    }

    std::ranges::move(ReportRows(princessBackUp, *QvGameMaster::Static, *QvInven::Static), std::back_inserter(rows));
    // The order matters: the rows are built while the counters still hold the run's sums, and the
    // new snapshot comes last, when the purse has left the record.
    HandOverPurse(*QvGameMaster::Static, *QvInven::Static);

    // With nothing to report no request goes out, yet the snapshot is renewed all the same.
    if (!rows.empty())
        RequestServerConfirm(eCase, std::move(rows));
    BackUpPrincessInfo();
}

void ServerConfirmMgr::DisplayLog(ItemActionType actionType, const std::vector<UserItem>& userItemList, bool bRequest) {
    const LogMgr& log = *LogMgr::Instance();
    log.Log((bRequest ? "[ServerConfirm Request] " : "[ServerConfirm Receive] ") + EnumName(actionType));
    for (const UserItem& row : userItemList)
        log.Log(ToJson(row));
}

} // namespace kv
