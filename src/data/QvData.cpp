/*
 * Loads the game's tables at creation and answers lookups by id, stage or wave. A question about a
 * wave goes from the wave to its list of stages, then to the first stage's row, which speaks for
 * the whole wave. Missing stage data does not stop the game: it is logged or replaced by a
 * fallback. The lookup by stage also remembers its last hit, so its answer can depend on earlier
 * calls.
 */
#include "data/QvData.h"

#include "data/QvConfig.h"
#include "live/promotion/QvDataConfig.h"

namespace kv {
namespace {

using Stage = QvCSVParserStage::Data;

// Handed to the stage table when a wave has no stages. The fallbacks of OfFirstStage() rely on the
// table having no row with this number.
constexpr int32_t kNoStage = 0;

void ReportIfEmpty(const QvCSVParserStage::StageList& stages, int32_t waveNo) {
    if (stages.empty())
        Log::Error("GetStartStageFromWave - no stage data - {}", waveNo);
}

} // namespace

COMPONENT(QvData, FIELD(languageSelected))

QvData::QvData() : dataConfig(std::make_unique<QvDataConfig>()) {}

// Defined here because unique_ptr needs the complete QvDataConfig to delete it.
QvData::~QvData() = default;

void QvData::OnCreate() {
    Static = this;
    dataStageTable.Load();
    dataUpgradeTable.Load();
    dataLevelTable.Load();
    dataLanguage.Load();
    dataBulletTable.Load();
    dataWeaponTable.Load();
    dataSpecialTable.Load();
    dataAmmoTable.Load();
    dataSynthesisTable.Load();
    dataBossTable.Load();
    dataPetTable.Load();
    dataDailyMissionTable.Load();
    dataCommanderTable.Load();
    dataCannonTable.Load();
    dataDeziroTable.Load();
}

Routine QvData::CoroutineReadData(bool immediately) {
    // Started on the holder, the build outlives a caller that goes away with its scene.
    co_await StartRoutine(dataStageTable.CoroutineRead(immediately));
}

std::optional<std::string> QvData::FindString(int32_t inID) const {
    // The name of the language's enumerator is the column name, so renaming an enumerator breaks
    // the lookup unless the table changes too.
    return dataLanguage.GetDataStr(inID, EnumName(languageSelected));
}

int32_t QvData::GetGradeData(int32_t id, std::string_view strColumnName) const {
    return dataCommanderTable.GetDataInt(id, strColumnName);
}

int32_t QvData::GetCannonData(int32_t id, std::string_view strColumnName) const {
    return dataCannonTable.GetDataInt(id, strColumnName);
}

int32_t QvData::GetDeziroData(int32_t id, std::string_view strColumnName) const {
    return dataDeziroTable.GetDataInt(id, strColumnName);
}

std::string QvData::GetDailyMissionData(int32_t iMissionID, std::string_view strColumnName) const {
    // A missing entry and an empty cell look the same to the caller.
    return dataDailyMissionTable.GetDataStr(iMissionID, strColumnName).value_or("");
}

// A stage without a row yields the last one found: after a hit on stage 120, a missing stage 9999
// returns the row of 120. Null until the first hit.
const Stage* QvData::GetStageDataFrom(int32_t stageNo) {
    if (const Stage* stage = dataStageTable.GetData(stageNo))
        dataStageTableRecent = stage;
    return dataStageTableRecent;
}

int32_t QvData::GetWaveFromStage(int32_t stageNo) {
    if (const Stage* stage = GetStageDataFrom(stageNo))
        return stage->waveNo;
    // Reached only while no lookup has succeeded yet; later a missing stage gets the wave of the
    // last hit, without a log entry.
    Log::Error("GetWaveFromStage - no stage data - {}", stageNo);
    return 1;
}

int32_t QvData::GetStartStageFromWave(int32_t waveNo) const {
    const auto& stages = dataStageTable.GetWaveList(waveNo);
    ReportIfEmpty(stages, waveNo);
    return stages.empty() ? kNoStage : stages.front();
}

int32_t QvData::GetWaveLength(int32_t waveNo) const {
    const auto& stages = dataStageTable.GetWaveList(waveNo);
    ReportIfEmpty(stages, waveNo);
    // Relies on the list being ascending and without gaps: stages 21 to 40 give 40 - 21 + 1 = 20.
    return stages.empty() ? 0 : stages.back() - stages.front() + 1;
}

bool QvData::IsThereStageInWave(int32_t waveNo, int32_t stageNo) const {
    const auto& stages = dataStageTable.GetWaveList(waveNo);
    if (stages.empty())
        Log::Error("GetStartStageFromWave - no stage data - {} - {}", waveNo, stageNo);
    return std::ranges::find(stages, stageNo) != stages.end();
}

template <class T>
T QvData::OfFirstStage(int32_t waveNo, T Stage::* member, T fallback) const {
    // For a wave without stages this looks up kNoStage, after the error has been logged.
    const Stage* first = dataStageTable.GetData(GetStartStageFromWave(waveNo));
    return first ? first->*member : fallback;
}

int32_t QvData::GetStartSpawnCount(int32_t waveNo) const {
    return OfFirstStage(waveNo, &Stage::startSpawnCount, 1);
}

int32_t QvData::GetWaveReward(int32_t waveNo) const {
    return OfFirstStage(waveNo, &Stage::waveReward, 1);
}

int32_t QvData::GetWaveTheme(int32_t waveNo) const {
    return OfFirstStage(waveNo, &Stage::theme, 0);
}

QvCSVParserStage::Wave_Type QvData::GetWaveType(int32_t waveNo) const {
    return OfFirstStage(waveNo, &Stage::type, QvCSVParserStage::Wave_Type::NORMAL);
}

int32_t QvData::GetBombCountByWave(int32_t waveNo) const {
    return OfFirstStage(waveNo, &Stage::bombCount, 0);
}

std::string QvData::GetBombPrefabName(int32_t waveNo) const {
    // T is deduced from the member and from the fallback, so the fallback must be a std::string; a
    // bare literal would not compile.
    return OfFirstStage(waveNo, &Stage::bombPrefab, std::string());
}

int32_t QvData::GetRecentStageMinGold(int32_t waveNo) const {
    // Wave 0 or below counts as 1, or the gold would come out as zero or negative.
    const int32_t wave = std::max(waveNo, 1);
    const auto& stages = dataStageTable.GetWaveList_NormalMode(wave);
    ReportIfEmpty(stages, wave);
    const int32_t blocks = dataStageTable.GetRecentStageNormalMin(stages);
    // Wave 12 with a minimum of 3 blocks and 10 gold a kill gives 12 * 3 * 10 = 360.
    return RoundToInt(float(wave * blocks) * float(QvConfig::Static->baseKillPoint));
}

} // namespace kv
