// The part of GameSaveData that belongs to one account on this device.

#include "data/GameSaveData.h"
#include "data/QvConfig.h"
#include "engine/storage/SaveFile.h"
#include "engine/text/Format.h"
#include "engine/time/Calendar.h"
#include "framework/LogMgr.h"
#include "platform/QvNetManager.h"

namespace kv {
namespace {

using Values = GameSaveData::GameSaveVariable;

// Calls `visit(name, member)` for every saved value, in the order of the file.
void ForEachValue(const auto& visit) {
// The member's name is also its name in the file, so renaming a member loses the values saved
// under the old name.
#define VALUE(name) visit(#name, &Values::name)
    VALUE(playTime);
    VALUE(doneReview);
    VALUE(prevReviewPopup);
    VALUE(language);
    VALUE(doneTip);
    VALUE(saveTime);
    VALUE(clearWaveTimes);
    VALUE(prevSharePopup);
    VALUE(tipSkillDisplay1);
    VALUE(tipSkillDisplay2);
    VALUE(tipSkillDisplay3);
    VALUE(tipFull);
    VALUE(guideRemoveManage);
    VALUE(guideUseMetheo);
    VALUE(guideUseSpearDisplay);
    VALUE(guideWeaponManage);
    VALUE(guideWeaponUpgrade);
    VALUE(guideGradeUpgrade);
    VALUE(tipManageWeapon);
    VALUE(tipManageCannon);
    VALUE(tipBulletIcon);
    VALUE(tipWeaponBuy);
    VALUE(guideTutorial);
    VALUE(guideCannonBuy);
    VALUE(guideCannonUpgrade);
    VALUE(guideRegister);
    VALUE(lastAdDisplay);
#undef VALUE
}

// The accounts of a device share one file, and the prefix keeps them apart: account 7 stores
// playTime as "7.playTime".
std::string Key(uint32_t idx, std::string_view name) {
    return Format("{0}.{1}", idx, name);
}

// None before the network manager exists or while nobody is logged in; saving and loading then do
// nothing.
std::optional<uint32_t> LoggedInAccount() {
    if (!QvNetManager::Static || !QvNetManager::Static->GetUserAuth())
        return std::nullopt;
    return QvNetManager::Static->GetUserAuth()->account.account_idx;
}

} // namespace

void GameSaveData::SaveToPlayerPrefs() {
    if (const auto idx = LoggedInAccount())
        SaveLocalInfo(*idx);
}

void GameSaveData::LoadFromPlayerPrefs() {
    if (const auto idx = LoggedInAccount())
        LoadLocalInfo(*idx);
}

std::string GameSaveData::SaveLocalInfo(uint32_t idx) {
    // On a change of account the load first clears both copies, so the values of the previous
    // account are not written under the new one.
    if (account && account != idx)
        LoadLocalInfo(idx);
    account = idx;

    origin.saveTime = Calendar::Now();
    SaveFile file(LOCAL_INFO);
    ForEachValue([&](std::string_view name, auto value) {
        // Only values that differ from the last successful save are written.
        if (origin.*value != bakcup.*value)
            file.Set(Key(idx, name), origin.*value);
    });
    // After a failed write the values still count as changed, so the next save tries them again.
    if (file.Save())
        BackupLocalInfo();
    return {};
}

void GameSaveData::LoadLocalInfo(uint32_t idx) {
    if (account && account != idx)
        origin = bakcup = {};
    account = idx;
    // Set before the file is looked for, so a first start without a file also counts as
    // initialized.
    dataInited = true;

    const SaveFile file(LOCAL_INFO);
    if (!file.Exists()) {
        LogMgr::Instance()->Log("<QvApplication> LoadLocalInfo not found!");
        return;
    }
    try {
        // The value in memory is the default, so a missing name leaves it alone. If a read throws,
        // the values read before it stay. `bakcup` is not updated here, so loaded values that
        // differ from it are written again by the next save.
        ForEachValue(
            [&](std::string_view name, auto value) { origin.*value = file.Get(Key(idx, name), origin.*value); });
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
    }
}

void GameSaveData::BackupLocalInfo() {
    bakcup = origin;
    // The time is blanked in the backup so that it differs from the time set at the next save and
    // is written along with it.
    bakcup.saveTime = {};
}

void GameSaveData::SaveADDisplayTime() {
    origin.lastAdDisplay = Calendar::Now();
    SaveToPlayerPrefs();
}

// None once the interval has passed. With an interval of 300 seconds of which 210 are over, 90
// remain and the text is "1:30".
std::optional<std::string> GameSaveData::GetRemainAdDisplayTime() const {
    const double elapsed = (Calendar::Now() - origin.lastAdDisplay).TotalSeconds();
    const double remaining = QvConfig::Static->adDisplayInterval - elapsed;
    if (remaining <= 0)
        return std::nullopt;
    const int32_t seconds = ToInt(remaining);
    return Format("{0:D1}:{1:D2}", seconds / 60, seconds % 60);
}

} // namespace kv
