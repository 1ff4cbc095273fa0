#pragma once

#include "engine/routines/Routine.h"
#include "framework/tables/JxCSVLoader.h"

namespace kv {

// The waves. A wave is a run of stages, and a stage is one row of blocks. The challenge mode plays a renumbered
// selection of the later stages as its only wave; lookups follow the director's mode unless their name says otherwise.
class QvCSVParserStage : public JxCSVLoader {
public:
    enum class Wave_Type : int32_t { NORMAL, BONUS, BOSS, END };

    // What belongs to the whole wave (theme, type, start count, reward, bombs) is read from its first stage.
    struct Data {
        int32_t level = 0; // the stage's number
        int32_t theme = 0;
        Wave_Type type = Wave_Type::NORMAL;
        int32_t startSpawnCount = 0;
        std::string prefab;
        int32_t normal_min = 0;
        int32_t normal_max = 0;
        int32_t normalHp = 0; // 0: the stage's number
        std::string prefabBoss;
        int32_t boss_level = 0; // 0 or less: no boss
        std::string boss_image;
        std::string prefabBossMini;
        int32_t bossmini_level = 0; // below 0: no mini-bosses
        int32_t jump_gold = 0;
        std::string add_Knights_Prefab;
        int32_t addKnightSpawnPercent = 0;
        int32_t addKnightSpecialSpawnPercent = 0;
        int32_t addKnightHp = 0;
        int32_t waveNo = 0;
        float lineDuration = 0;
        int32_t waveReward = 0;
        int32_t bombCount = 0;
        std::string bombPrefab;
    };

    using StageList = std::vector<int32_t>;
    using Records = std::map<int32_t, Data>;
    using Waves = std::map<int32_t, StageList>;

    void Load();

    // Both build the records from the loaded rows, once. The routine reports its progress with EVENT_READ_TABLE and,
    // unless it is to read `immediately`, spreads the work over frames.
    Routine CoroutineRead(bool immediately);
    void Read();

    const Records& GetDictionaryData() const;
    const Waves& GetDictionaryWave() const;
    const Data* GetData(int32_t inKey) const;
    int32_t GetMaxWave() const { return maxWave; } // -1 before the records are built

    // A wave that does not exist is logged, and has no stages.
    const StageList& GetWaveList(int32_t waveNo) const;
    const StageList& GetWaveList_NormalMode(int32_t waveNo) const;

    int32_t GetRecentStageNormalMin(const StageList& waveList) const;

    bool readDone = false;

private:
    Data ReadRecord(int32_t key) const;
    void AddNextRow();
    void AddToChallenge(Data record);
    void FinishReading();

    Records dicData;
    Waves dicWave;
    Records dicDataQuick;
    Waves dicWaveQuick;
    int32_t maxWave = -1;

    // Kept here and not in the routine, so that a build that was interrupted, or started twice, adds no row twice.
    size_t readCount = 0;
    StageList listStageQuick;
};

} // namespace kv
