/*
 * Answers questions about the player's level, knights and saved counters by reading the shared
 * data, inventory and application objects at each call. Nothing is cached here, so a change of
 * level or army shows in the next answer.
 */
#include "director/PlayerRecord.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "framework/QvApplication.h"
#include "platform/QvNetManager.h"
#include "server/ServerConfirmMgr.h"

namespace kv::PlayerRecord {

int MaxHealth() {
    return QvData::Static->GetLevel().GetHP(QvInven::Static->princessLevel);
}

int KnightLimit() {
    return QvData::Static->GetLevel().GetKnightMax(QvInven::Static->princessLevel);
}

// Holding exactly the limit leaves a capacity of 0 and is not over it.
bool IsOverKnightLimit() {
    return QvInven::Static->GetRemainCapacity() < 0;
}

int KnightCount() {
    return QvInven::Static->GetNormalCount();
}

int KnightPower() {
    return QvInven::Static->GetNormalPower();
}

int ArmyCount() {
    return QvInven::Static->GetAllCount();
}

float LevelProgress() {
    const QvCSVParserLevel& levels = QvData::Static->GetLevel();
    const int level = QvInven::Static->princessLevel;
    // GetExp gives running totals. If level 2 ends at 100 and level 3 at 250, 160 experience at
    // level 3 gives (160 - 100) / 150 = 0.4.
    const int64_t start = level >= 2 ? levels.GetExp(level - 1) : 0;
    const int64_t length = levels.GetExp(level) - start;
    return length > 0 ? float(QvInven::Static->princessExp - start) / float(length) : 1;
}

GameSaveData::GameSaveVariable& Counters() {
    return QvApplication::Static->saveData->origin;
}

void CountShowing(int32_t& counter) {
    ++counter;
    QvApplication::Static->Save();
}

void TakeSnapshot() {
    if (ServerConfirmMgr::Static)
        ServerConfirmMgr::Static->BackUpPrincessInfo();
}

void Report(ItemActionType reason, const std::optional<UserItem>& reward) {
    if (ServerConfirmMgr::Static)
        ServerConfirmMgr::Static->SavePrincessInfo(reason, reward);
}

void ReportBorrowedFriend() {
    if (QvInven::Static->HasSocialFriends() && QvNetManager::Static)
        QvNetManager::Static->SetSocialBorrow();
}

} // namespace kv::PlayerRecord
