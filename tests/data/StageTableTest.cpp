/*
 * Writes a made-up stage table to the data files, has the game's data object read it and checks
 * the answers about stages, waves, rewards and bosses. The read happens either at once through
 * Read or over several frames as a coroutine, whose progress reaches a listener component as
 * events. StartWithStages has to come first in a test, because it writes the files before it
 * starts the data object. The game mode is static and outlives a test, so the fixture's destructor
 * sets it back.
 */
#include "data/DataTest.h"
#include "director/QvGameMaster.h"
#include "framework/JxEventListener.h"

namespace kv {

class ReadProgress : public Component {
    DECLARE_COMPONENT(ReadProgress, Component);

public:
    void OnCreate() override { JxEventListener::AddListeners(this, {"EVENT_READ_TABLE"}); }
    void EVENT_READ_TABLE(float fraction) { reports.push_back(fraction); }

    std::vector<float> reports;
};

COMPONENT(ReadProgress, METHOD(EVENT_READ_TABLE))

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatEq;

class StageTable : public DataTest {
protected:
    ~StageTable() override { QvGameMaster::gameMode = GameMode::NORMAL; }

    // Stages 1 to 1,200 in waves of five; the second file begins at 1,001. Stages 180 and 184 have a boss.
    void StartWithStages(const std::string& extraRows = "") {
        std::string files[] = {"Stage,wave,normal_mob_min,boss_level,boss_mini_level,reward\n", "heading\n"};
        for (int stage = 1; stage <= 1200; ++stage) {
            // The wave is rounded up: stages 41 to 45 give 9 and stage 46 gives 10. The reward
            // equals the stage number, so a copied row still tells which stage it came from.
            const int boss = stage == 180 || stage == 184 ? 50 : 0;
            files[stage > 1000] += fmt::format("{},{},2,{},-1,{}\n", stage, (stage + 4) / 5, boss, stage);
        }
        WriteContent("Data/stage.csv", files[0]);
        WriteContent("Data/stage1k.csv", files[1] + extraRows);
        Start();
    }

    // Only starts the read. The rows are added while frames run, so RunFrames has to follow.
    void ReadOverFrames() { data->StartRoutine(&QvData::CoroutineReadData, false); }
};

TEST_F(StageTable, TheBuildReportsEveryFiveHundredRowsAndASecondOnlyFillsTheBar) {
    StartWithStages();
    const Ref<ReadProgress> progress = root->Add<ReadProgress>();
    EXPECT_EQ(data->GetMaxWave(), -1);
    ReadOverFrames();
    RunFrames(5);
    // 1,200 rows give a report after row 500, after row 1,000 and at the end.
    EXPECT_THAT(progress->reports, ElementsAre(FloatEq(500.0f / 1200), FloatEq(1000.0f / 1200), 1));
    EXPECT_EQ(data->GetMaxWave(), 240);

    progress->reports.clear();
    ReadOverFrames();
    RunFrames(35);
    EXPECT_EQ(progress->reports.size(), 31);
    EXPECT_EQ(progress->reports.back(), 1);
}

TEST_F(StageTable, TwoBuildsAtOnceAddNoRowTwice) {
    StartWithStages();
    // Both routines are under way before any frame runs. If each added its rows, wave 1 would hold
    // more than its five stages.
    ReadOverFrames();
    ReadOverFrames();
    RunFrames(5);
    EXPECT_EQ(data->GetWaveLength(1), 5);
    EXPECT_TRUE(data->dataStageTable.readDone);
}

TEST_F(StageTable, AWaveIsDescribedByItsStages) {
    StartWithStages();
    data->dataStageTable.Read();
    EXPECT_EQ(data->GetStartStageFromWave(9), 41);
    EXPECT_EQ(data->GetWaveLength(9), 5);
    EXPECT_EQ(data->GetWaveReward(9), 41);
    EXPECT_TRUE(data->IsThereStageInWave(9, 45));
    EXPECT_FALSE(data->IsThereStageInWave(9, 46));
    EXPECT_EQ(data->GetRecentStageMinGold(3), 300);
    EXPECT_EQ(data->GetRecentStageMinGold(0), 100);
}

TEST_F(StageTable, TheChallengePlaysEveryThirdLateStageAndEveryLateBossAsOneWave) {
    StartWithStages();
    data->dataStageTable.Read();
    QvGameMaster::gameMode = GameMode::CHALLENGE;
    EXPECT_EQ(data->GetStartStageFromWave(1), 1);
    // Stage 180 has a boss and divides by three, yet the first copy is 183, so the choice begins
    // after 180. 183 and 186 come in as multiples of three and 184 for its boss.
    for (const auto [renumbered, copiedFrom] : {std::pair{1, 183}, {2, 184}, {3, 186}}) {
        EXPECT_EQ(data->GetStageDataFrom(renumbered)->level, renumbered);
        EXPECT_EQ(data->GetStageDataFrom(renumbered)->waveReward, copiedFrom);
    }
    EXPECT_EQ(data->GetRecentStageMinGold(3), 300) << "rewards are measured in normal waves";
    // Challenge stage 1 is a copy of stage 183, whose wave is (183 + 4) / 5 = 37.
    EXPECT_EQ(inven->GetKillPoint(1, QvUnitBlockType::NORMAL, 0, 999), 120) << "a third of wave 37";
}

TEST_F(StageTable, WhatIsMissingIsLoggedAndReadsHarmlessly) {
    StartWithStages();
    data->dataStageTable.Read();
    // This must be the first lookup: after one that succeeds, a missing stage yields the last one
    // found, as the end of the test shows with stage 40.
    EXPECT_EQ(data->GetStageDataFrom(5000), nullptr);
    EXPECT_EQ(data->GetWaveFromStage(5000), 1);
    EXPECT_EQ(data->GetWaveLength(999), 0);
    EXPECT_EQ(data->GetStartSpawnCount(999), 1);
    EXPECT_FALSE(data->IsThereStageInWave(999, 1));
    EXPECT_EQ(data->GetRecentStageMinGold(999), 0);
    EXPECT_THAT(TakeErrors(), Contains("can not get wave list - 999"));

    data->GetStageDataFrom(40);
    EXPECT_EQ(data->GetStageDataFrom(5000)->level, 40);
}

TEST_F(StageTable, OfRepeatedStagesAndBossesTheFirstHolds) {
    WriteContent("Data/boss.csv", "id,stage,hp\n1,50,700\n2,50,900\n");
    // The extra row repeats stage 7 in its own wave, 2, but with a minimum of 9 instead of 2. It
    // is turned away twice, from the stages and from the wave's list, hence two messages. The boss
    // rows differ in id and clash on their stage.
    StartWithStages("7,2,9,0,-1,0\n");
    data->dataStageTable.Read();
    EXPECT_EQ(data->GetStageDataFrom(7)->normal_min, 2);
    EXPECT_EQ(data->GetBossData(50)->hp, 700);
    EXPECT_FALSE(data->IsThereBossStage(1));
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({"QvCSVParserBoss.Load - Redundant stage : 50",
                                                     "QvCSVParserStage.Load - Redundant stage : 7",
                                                     "Wave data already contains stage - 2 - 7"}));
}

} // namespace
} // namespace kv
