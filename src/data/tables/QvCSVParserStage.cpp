/*
 * Loads the stage rows from two files and builds typed records from them, one row at a time. Read
 * does this in one go and CoroutineRead can spread it over frames; both advance the same cursor,
 * so either can carry on where the other stopped. Each row joins the normal records and its wave's
 * list, and selected later stages are also copied, renumbered, into the challenge set. Load comes
 * first, then a build, and only then the lookups, most of which pick a set by the current battle
 * mode.
 */
#include "data/tables/QvCSVParserStage.h"

#include "battle/Battle.h"
#include "data/QvConfig.h"
#include "framework/JxEventListener.h"

namespace kv {
namespace {

constexpr int32_t kFirstChallengeStage = 181;
constexpr int32_t kChallengeWave = 1;
constexpr size_t kRowsPerFrame = 500;
constexpr int kFramesWhenBuilt = 30; // the loading bar still has to be seen to fill

void ReportProgress(float fraction) {
    JxEventListener::Broadcast("EVENT_READ_TABLE", fraction);
}

// With a skip of 5, stage 185 is picked by its number, while 186 plays only if it has a boss or a
// mini-boss. No stage below the first challenge stage is taken, boss or not.
bool PlaysInChallenge(const QvCSVParserStage::Data& stage) {
    // The lower bound of 1 prevents a division by zero; a skip of 0 or less then picks every stage
    // from the first challenge stage on. The configuration must be in place before the records are
    // built.
    const bool picked = stage.level % std::max(QvConfig::Static->quickModeSkipStage, 1) == 0;
    return stage.level >= kFirstChallengeStage && (picked || stage.boss_level >= 1 || stage.bossmini_level >= 1);
}

// The empty list is static because a reference to it is returned, so callers can loop over a
// missing wave without a check.
const QvCSVParserStage::StageList& StagesOf(const QvCSVParserStage::Waves& waves, int32_t waveNo) {
    static const QvCSVParserStage::StageList none;
    if (const auto found = waves.find(waveNo); found != waves.end())
        return found->second;
    Log::Error("can not get wave list - {}", waveNo);
    return none;
}

} // namespace

void QvCSVParserStage::Load() {
    JxCSVLoader::Load("Data/stage");
    JxCSVLoader::Load("Data/stage1k", 0, true);
}

Routine QvCSVParserStage::CoroutineRead(bool immediately) {
    // With the records already built there is nothing to read, so the progress is simply played
    // from 0 to 29/30, one step a frame, and then set to 1.
    if (readDone) {
        for (int fastCount = 0; fastCount < kFramesWhenBuilt; ++fastCount) {
            ReportProgress(float(fastCount) / kFramesWhenBuilt);
            co_await NextFrame();
        }
        ReportProgress(1);
        co_return;
    }

    Log::Debug("Read Stage Data.");
    while (readCount < GetKeys().size()) {
        AddNextRow();
        // With 1200 rows, progress is reported at 500 (about 0.42) and at 1000 (about 0.83), with
        // a frame's wait after each.
        if (!immediately && readCount % kRowsPerFrame == 0) {
            ReportProgress(float(readCount) / float(GetKeys().size()));
            co_await NextFrame();
        }
    }
    ReportProgress(1);
    // This wait happens even for an immediate read, so readDone is still false when listeners
    // receive the final 1, unless another build has finished already.
    co_await NextFrame();
    FinishReading();
}

// Blocks until every remaining row is built and reports no progress. Once all rows are read, a
// further call only stores the same challenge list again.
void QvCSVParserStage::Read() {
    while (readCount < GetKeys().size())
        AddNextRow();
    FinishReading();
}

void QvCSVParserStage::AddNextRow() {
    const Data record = ReadRecord(GetKeys()[readCount++]);
    if (!dicData.emplace(record.level, record).second)
        Log::Error("QvCSVParserStage.Load - Redundant stage : {}", record.level);

    // The wave's list is created by its first stage and keeps row order, so the row that comes
    // first supplies the values that belong to the whole wave.
    StageList& wave = dicWave[record.waveNo];
    if (std::ranges::find(wave, record.level) == wave.end())
        wave.push_back(record.level);
    else
        Log::Error("Wave data already contains stage - {} - {}", record.waveNo, record.level);

    if (PlaysInChallenge(record))
        AddToChallenge(record);
    maxWave = std::max(maxWave, record.waveNo);
}

// Takes a copy because the number is overwritten, while the normal record must keep its own.
// Numbers run from 1 without gaps: if 185 and 190 are the first two selected, they become 1 and 2.
// The wave number stays that of the normal game.
void QvCSVParserStage::AddToChallenge(Data record) {
    const int32_t levelQuick = int32_t(listStageQuick.size()) + 1;
    record.level = levelQuick;
    dicDataQuick.emplace(levelQuick, std::move(record));
    listStageQuick.push_back(levelQuick);
}

// The list is copied into the challenge's wave, so this must follow the last row; stages added
// later would be missing from it.
void QvCSVParserStage::FinishReading() {
    dicWaveQuick[kChallengeWave] = listStageQuick;
    readDone = true;
}

// The "stage_type" cell is cast straight to the enum, so it must hold an enumerator's number, such
// as 2 for BOSS.
QvCSVParserStage::Data QvCSVParserStage::ReadRecord(int32_t key) const {
    return {
        .level = GetDataInt(key, "Stage"),
        .theme = GetDataInt(key, "theme"),
        .type = Wave_Type(GetDataInt(key, "stage_type")),
        .startSpawnCount = GetDataInt(key, "formation"),
        .prefab = TextOrEmpty(key, "prefab"),
        .normal_min = GetDataInt(key, "normal_mob_min"),
        .normal_max = GetDataInt(key, "normal_mob_max"),
        .normalHp = GetDataInt(key, "normal_hp"),
        .prefabBoss = TextOrEmpty(key, "prefab_boss"),
        .boss_level = GetDataInt(key, "boss_level"),
        .boss_image = TextOrEmpty(key, "Boss_Image"),
        .prefabBossMini = TextOrEmpty(key, "prefab_boss_mini"),
        .bossmini_level = GetDataInt(key, "boss_mini_level"),
        .jump_gold = GetDataInt(key, "jump_gold"),
        .add_Knights_Prefab = TextOrEmpty(key, "add_Knights_Prefab"),
        .addKnightSpawnPercent = GetDataInt(key, "add_Knights_spwan"),
        .addKnightSpecialSpawnPercent = GetDataInt(key, "add_Knights_Type"),
        .addKnightHp = GetDataInt(key, "add_knight_hp"),
        .waveNo = GetDataInt(key, "wave"),
        .lineDuration = GetDataFloat(key, "Move_Duration"),
        .waveReward = GetDataInt(key, "reward"),
        .bombCount = GetDataInt(key, "bomb_mob"),
        .bombPrefab = TextOrEmpty(key, "bomb_prefab"),
    };
}

// The mode is checked on each call, so a reference kept across a change of mode still leads to the
// earlier set.
const QvCSVParserStage::Records& QvCSVParserStage::GetDictionaryData() const {
    return Battle::IsNormalMode() ? dicData : dicDataQuick;
}

const QvCSVParserStage::Waves& QvCSVParserStage::GetDictionaryWave() const {
    return Battle::IsNormalMode() ? dicWave : dicWaveQuick;
}

// The key is a number within the current mode's set: in the challenge, 1 means the first selected
// stage. Gives null for an unknown number.
const QvCSVParserStage::Data* QvCSVParserStage::GetData(int32_t inKey) const {
    const Records& records = GetDictionaryData();
    const auto found = records.find(inKey);
    return found == records.end() ? nullptr : &found->second;
}

const QvCSVParserStage::StageList& QvCSVParserStage::GetWaveList(int32_t waveNo) const {
    return StagesOf(GetDictionaryWave(), waveNo);
}

const QvCSVParserStage::StageList& QvCSVParserStage::GetWaveList_NormalMode(int32_t waveNo) const {
    return StagesOf(dicWave, waveNo);
}

// Adds up the smallest normal-mob counts, so stages with 3, 4 and 5 give 12. It reads the normal
// records in either mode, so the list must hold normal stage numbers; challenge numbers would
// match unrelated early stages. Unknown stages add nothing.
int32_t QvCSVParserStage::GetRecentStageNormalMin(const StageList& waveList) const {
    int32_t sum = 0;
    for (const int32_t stage : waveList) {
        if (const auto found = dicData.find(stage); found != dicData.end())
            sum += found->second.normal_min;
    }
    return sum;
}

} // namespace kv
