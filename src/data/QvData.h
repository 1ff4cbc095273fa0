#pragma once

#include "data/tables/GoodsTables.h"
#include "data/tables/PlainTables.h"
#include "data/tables/QvCSVParserBoss.h"
#include "data/tables/QvCSVParserStage.h"
#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "sdk/SystemLanguage.h"

namespace kv {

class QvDataConfig;
class RawImage;

namespace QwSocket {
struct AdminPromoResponse;
}

// Owns every data table and answers the game's lookups. The rows are loaded at creation; the stage records exist once
// `CoroutineReadData` has run. A number that is missing reads as -1, and a text as empty.
class QvData : public Component, public Published<QvData> {
    DECLARE_COMPONENT(QvData, Component);

public:
    QvData();
    ~QvData() override;

    void OnCreate() override;
    Routine CoroutineReadData(bool immediately);

    // A text in the selected language, with its placeholders filled. "/n" is left for the widget to turn into a break.
    std::string GetString(int32_t inID) const { return FindString(inID).value_or(""); }
    std::optional<std::string> FindString(int32_t inID) const;

    template <class First, class... Rest>
    std::string GetString(int32_t inID, const First& first, const Rest&... rest) const {
        return Format(GetString(inID), first, rest...);
    }

    const QvCSVParserLevel& GetLevel() const { return dataLevelTable; }
    const QvCSVParserUpgrade& GetUpgrade() const { return dataUpgradeTable; }
    const QvCSVParserBullet& GetBullet() const { return dataBulletTable; }
    const QvCSVParserWeapon& GetWeapon() const { return dataWeaponTable; }
    const QvCSVParserSpecial& GetSpecial() const { return dataSpecialTable; }
    const QvCSVParserAmmo& GetAmmo() const { return dataAmmoTable; }
    const QvCSVParserSynthesis& GetSynthesis() const { return dataSynthesisTable; }
    QvDataConfig& GetConfig() { return *dataConfig; }

    int32_t GetGradeData(int32_t id, std::string_view strColumnName) const;
    int32_t GetCannonData(int32_t id, std::string_view strColumnName) const;
    int32_t GetDeziroData(int32_t id, std::string_view strColumnName) const;
    std::string GetDailyMissionData(int32_t iMissionID, std::string_view strColumnName) const;

    // Bosses are looked up by wave.
    const QvCSVParserBoss::Data* GetBossData(int32_t inStage) const { return dataBossTable.GetData(inStage); }
    bool IsThereBossStage(int32_t inStage) const { return GetBossData(inStage) != nullptr; }

    // A stage that does not exist stands for the last one that was found; before any was, for none and wave 1.
    const QvCSVParserStage::Data* GetStageDataFrom(int32_t stageNo);
    int32_t GetWaveFromStage(int32_t stageNo);

    // A wave that the current mode lacks is logged as an error, and reads as one without stages.
    int32_t GetMaxWave() const { return dataStageTable.GetMaxWave(); }
    int32_t GetStartStageFromWave(int32_t waveNo) const;
    int32_t GetWaveLength(int32_t waveNo) const;
    bool IsThereStageInWave(int32_t waveNo, int32_t stageNo) const;
    int32_t GetStartSpawnCount(int32_t waveNo) const;
    int32_t GetWaveReward(int32_t waveNo) const; // gems
    int32_t GetWaveTheme(int32_t waveNo) const;
    QvCSVParserStage::Wave_Type GetWaveType(int32_t waveNo) const;
    int32_t GetBombCountByWave(int32_t waveNo) const;
    std::string GetBombPrefabName(int32_t waveNo) const;

    // The gold for the fewest ordinary blocks that a normal wave can hold: the measure of rewards.
    int32_t GetRecentStageMinGold(int32_t waveNo) const;

    // The lobby's opening popups and the promotions (live/promotion/Promotions.cpp).
    void PopupEvent(Ref<RawImage> image, Ref<Node> popup);
    void PopupNewArrive(Ref<Node> root, const std::vector<Ref<Node>>& popups);
    void PopupApplink(Ref<RawImage> image, Ref<Node> popup);
    bool IsValidCrossPopup() const;
    void PopupCross(Ref<RawImage> image, Ref<Node> popup);
    void GotoEventPage();
    void GotoCrossPage();
    static bool CheckPackageAppIsPresent(const std::string& packageId);
    Task<> SetPromoList(QwSocket::AdminPromoResponse response);

    SystemLanguage languageSelected = SystemLanguage::English;
    DisplayOverrides listDisplayKnightStatus; // replaced whenever the server sends them

    QvCSVParserStage dataStageTable;
    QvCSVParserLevel dataLevelTable;
    QvCSVParserLanguage dataLanguage;
    QvCSVParserUpgrade dataUpgradeTable;
    QvCSVParserBullet dataBulletTable{listDisplayKnightStatus};
    QvCSVParserWeapon dataWeaponTable{listDisplayKnightStatus};
    QvCSVParserSpecial dataSpecialTable{listDisplayKnightStatus};
    QvCSVParserAmmo dataAmmoTable{dataUpgradeTable};
    QvCSVParserSynthesis dataSynthesisTable;
    QvCSVParserBoss dataBossTable;
    QvCSVParserPet dataPetTable;
    QvCSVParserDailyMission dataDailyMissionTable;
    QvCSVParserCommander dataCommanderTable;
    QvCSVParserCannon dataCannonTable;
    QvCSVParserDeziro dataDeziroTable;

private:
    template <class T>
    T OfFirstStage(int32_t waveNo, T QvCSVParserStage::Data::* member, T fallback) const;

    std::unique_ptr<QvDataConfig> dataConfig;
    const QvCSVParserStage::Data* dataStageTableRecent = nullptr;
};

} // namespace kv
