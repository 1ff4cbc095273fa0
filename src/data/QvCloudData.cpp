/*
 * Brings the backup text into a copy beside the inventory and steers the login by the outcome. The
 * load ends in one handler, which tells no answer, an empty backup and a filled one apart. A
 * filled one is parsed into this object before the choice screen appears, because that screen
 * reads its totals from here. The inventory changes only if the copy is then written over it.
 */
#include "data/QvCloudData.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/LogMgr.h"
#include "framework/QvApplication.h"
#include "platform/QvNetManager.h"
#include "platform/dialogs/Popup_SelectData.h"
#include "platform/services/JxGPGS.h"
#include "sdk/Device.h"

namespace kv {

COMPONENT(QvCloudData, FIELD(m_selectData))

void QvCloudData::OnCreate() {
    Static = this;
    node->KeepAcrossScenes();
    m_selectData->node->Hide();
    InitInfo();
}

void QvCloudData::InitInfo() {
    princessLevel = haveGem = maxWave = 0;
    princessExp = haveGold = 0;
    challengeRecent1 = challengeRecent2 = challengeRecent3 = challengeRecent4 = challengeRecent5 = 0;
    listUnit.clear();
    listCannon.clear();
}

void QvCloudData::RestoreFromCloud() {
    // Being offline or logged out takes the same path as a failed load, so the login hears
    // CLOUD_FAIL either way.
    if (JxGPGS::isLogined() && sdk::Device::IsInternetReachable())
        JxGPGS::Static->OpenGame(std::string(GameSaveData::saveFileName), {this, &QvCloudData::delegateGameLoad});
    else
        delegateGameLoad(std::nullopt);
}

void QvCloudData::delegateGameLoad(const std::optional<std::string>& arrayData) {
    using Login = QvNetManager::State;
    const LogMgr& log = *LogMgr::Instance();
    if (!arrayData) {
        log.Log("<QvCloudData> delegateGameLoad - 실패");
        JxEventListener::Broadcast("EVENT_NET_MANAGER_CHANGE_STATE", Login::CLOUD_FAIL);
        return;
    }

    log.Log("<QvCloudData> delegateGameLoad - 성공");
    log.Log("<QvCloudData> stringToParsing : ");
    JxUtil::AndroidDebugLog(*arrayData);
    // Empty is not a failure: the account has no backup yet, so the login moves on without a
    // choice screen.
    if (arrayData->empty()) {
        log.Log("<QvCloudData> 클라우드에는 값이 없으므로 그냥 기본셋팅값으로 시작한다");
        JxEventListener::Broadcast("EVENT_NET_MANAGER_CHANGE_STATE_AND_NEXT", Login::USER_DATA_SYNC_TRY);
        return;
    }

    // A damaged backup leaves the copy at level 0, which the choice screen does not offer.
    const bool isSuccess = saveData.StringToData(*arrayData, true);
    log.LogFormat("<QvCloudData> delegateGameLoad isSuccess : {0}", isSuccess);
    JxEventListener::Broadcast("EVENT_NET_MANAGER_CHANGE_STATE", Login::CLOUD_VS_LOCAL_DATA_COMPARE);
    m_selectData->node->Show();
}

// Replaces the inventory's values instead of merging them. Call it after a backup was parsed,
// since a blank copy would save level 0 and empty lists.
void QvCloudData::UpdateCloudToLocal() {
    LogMgr::Instance()->Log("<QvCloudData> UpdateCloudToLocal");
    QvInven& inven = *QvInven::Static;
    inven.SetPrincessLevel(princessLevel);
    inven.princessExp = princessExp;
    inven.haveGold = haveGold;
    inven.haveGem = haveGem;
    inven.maxWave = maxWave;
    inven.listWeapon = listUnit;
    inven.listCannon = listCannon;
    QvApplication::Static->Save();
}

int32_t QvCloudData::CountOf(bool heroes) const {
    return SumOver(listUnit, [&](const InvenUnit& unit) { return unit.special == heroes ? unit.qty : 0; });
}

// The quantity plays no part: three units of one entry with power 40 add 40. The level comes from
// the inventory, which must exist by then.
int32_t QvCloudData::PowerOf(bool heroes) const {
    return SumOver(listUnit, [&](const InvenUnit& unit) {
        const int32_t level = QvInven::Static->GetWeaponLevel(unit.tableID);
        return unit.special == heroes ? QvData::Static->GetAmmo().GetPower(unit.tableID, level) : 0;
    });
}

} // namespace kv
