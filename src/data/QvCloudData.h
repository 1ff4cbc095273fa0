#pragma once

#include "data/GameSaveData.h"
#include "data/inventory/Holdings.h"
#include "engine/Engine.h"

namespace kv {

class Popup_SelectData;

// The progress that the cloud backup holds, kept beside the inventory so that the player can choose between the two.
class QvCloudData : public Component, public Published<QvCloudData> {
    DECLARE_COMPONENT(QvCloudData, Component);

public:
    void OnCreate() override;

    // Reads the backup, and tells the login what to do next: let the player choose, go on, or give up.
    void RestoreFromCloud();
    void delegateGameLoad(const std::optional<std::string>& arrayData);

    void UpdateCloudToLocal();

    UnitList& GetUnitList() { return listUnit; }
    CannonList& GetCannonList() { return listCannon; }
    void SetPrincessLevel(int32_t level) { princessLevel = level; }

    // The totals of the choice screen. Unlike the inventory's, they leave no unit out, and a power counts once.
    int32_t GetHaveKnight() const { return CountOf(false); }
    int32_t GetSpHaveKnight() const { return CountOf(true); }
    int32_t GetGeneralKnightAttackPower() const { return PowerOf(false); }
    int32_t GetSpKnightAttackPower() const { return PowerOf(true); }
    int32_t GetCannonAttackPower() const { return TotalDamage(listCannon); }

    // The choice screen fills itself when it is shown.
    void SetPopupCompareClouddataVsLocaldata(bool /*isCloudDataSuccess*/) {}

    GameSaveData saveData;
    int32_t princessLevel = 0;
    int64_t princessExp = 0;
    int64_t haveGold = 0;
    int32_t haveGem = 0;
    int32_t maxWave = 0;
    int32_t challengeRecent1 = 0;
    int32_t challengeRecent2 = 0;
    int32_t challengeRecent3 = 0;
    int32_t challengeRecent4 = 0;
    int32_t challengeRecent5 = 0;
    UnitList listUnit;
    CannonList listCannon;

    Ref<Popup_SelectData> m_selectData;

private:
    void InitInfo();
    int32_t CountOf(bool heroes) const;
    int32_t PowerOf(bool heroes) const;
};

} // namespace kv
