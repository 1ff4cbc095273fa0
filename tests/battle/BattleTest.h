#pragma once

#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvInven.h"
#include "support/EngineTest.h"

namespace kv {

// Writes down what the battle tells the director.
class BattleReport : public Component {
    DECLARE_COMPONENT(BattleReport, Component);

public:
    void EVENT_SET_DAMAGE(int32_t amount) { damage.push_back(amount); }
    void EVENT_KILL_ENEMY(Ref<QvUnitBlock> /*block*/, bool byMeteor) { kills.push_back(byMeteor); }
    void EVENT_NEXT_STAGE(int32_t stage) { stages.push_back(stage); }
    void EVENT_NEXT_WAVE(int32_t wave, bool /*alreadyFinal*/) { waves.push_back(wave); }
    void EVENT_ADD_GOLD(int32_t amount, bool /*isBig*/, bool /*needGoldPlus*/) { gold += amount; }
    void EVENT_ADD_GEM(int32_t amount) { gems += amount; }
    void EVENT_ATTACK_STATE_END() { ++turnsEnded; }
    void EVENT_RECOVER_HP() { ++heals; }
    void EVENT_PLACE_CANNON(Ref<Node> cannon, int32_t /*slot*/) { cannon->SetPosition({15, 0, -7}); }

    std::vector<int32_t> damage, stages, waves;
    std::vector<bool> kills;
    int32_t gold = 0, gems = 0, turnsEnded = 0, heals = 0;

private:
    void OnCreate() override;
};

// The shipped field and templates over small tables, with no pet, no criticals and a director that does nothing.
// The launcher stands idle in front of column 3, and the grid is empty and takes no turns until StartWave.
class BattleTest : public EngineTest {
protected:
    using Launcher = QvUnitPlayer::State;
    using Turn = QvEnemyForce::State;
    using Knights = QvUnitPlayer::Knights;

    // Knights have a power of 1 and heroes of 10, and each skill always fires.
    static constexpr int32_t kGun = 10001;
    enum Hero { Critical = 50001, Speed, CriticalChance, Fortress, Clone, Jump, Stun, Transfer, CriticalDamage };

    BattleTest();
    ~BattleTest() override;

    Ref<QvUnitBlock> Put(const std::string& name, int32_t column, int32_t row, int32_t health = 1000);
    void Load(int32_t knights, const std::vector<Hero>& heroes = {});
    void GiveCannon(const std::vector<int32_t>& ballLevels);
    void StartWave(int32_t wave);
    void Fire(float degrees = 0);
    void PlayVolley(float degrees = 0); // until the launcher is idle again
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    static Knights FlyingKnights();
    static size_t CountShown(const std::string& templateName);

    Ref<QvEnemyForce> grid;
    Ref<QvUnitPlayer> launcher;
    Ref<BattleReport> report;
};

} // namespace kv
