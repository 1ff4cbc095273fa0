/*
 * Builds a small battle for tests and drives it as a player would. The constructor writes tables
 * with known numbers, spawns the global objects and then the field, and links grid, launcher and
 * an inactive director by hand. Tests then put down blocks, load knights, start a wave and fire,
 * while the helpers run frames until the battle reaches the state they wait for. BattleReport
 * listens to the events that the battle sends out and records them for the tests to compare.
 */
#include "battle/BattleTest.h"

#include "battle/cameras/OrbitCamera.h"
#include "battle/knights/QvUnitMyBase.h"
#include "battle/launcher/QvGuideLine.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "framework/QvSceneManager.h"

namespace kv {

COMPONENT(BattleReport, METHOD(EVENT_SET_DAMAGE), METHOD(EVENT_KILL_ENEMY), METHOD(EVENT_NEXT_STAGE),
          METHOD(EVENT_NEXT_WAVE), METHOD(EVENT_ADD_GOLD), METHOD(EVENT_ADD_GEM), METHOD(EVENT_ATTACK_STATE_END),
          METHOD(EVENT_RECOVER_HP), METHOD(EVENT_PLACE_CANNON))

void BattleReport::OnCreate() {
    // The METHOD list doubles as the list of subscriptions: a handler missing from it would not be
    // registered here and its event would go unrecorded.
    for (const auto& [event, method] : Class().methods)
        JxEventListener::AddListener(event, this);
}

BattleTest::BattleTest() {
    const std::string goods = "id,Prefabs,Power,Color,skill_type,skill_value1,skill_value2,skill_type_2\n";
    WriteContent("Data/bullet.csv", goods + "10001,Knight_Pip,1,-1,0,0,0,0\n");
    // The rows follow the order of the Hero enum, and skill_type counts along with the id: Stun is
    // 50007 and has skill_type 7. Adding a hero means changing both.
    WriteContent("Data/special.csv", goods + "50001,Hero_Ember,10,0,1,100,300,0\n"
                                             "50002,Hero_Ember,10,0,2,100,50,0\n"
                                             "50003,Hero_Ember,10,0,3,100,0,0\n"
                                             "50004,Hero_Ember,10,0,4,2,25,0\n"
                                             "50005,Hero_Ember,10,0,5,10001,0,0\n"
                                             "50006,Hero_Ember,10,0,6,100,1,0\n"
                                             "50007,Hero_Ember,10,0,7,100,0,0\n"
                                             "50008,Hero_Ember,10,0,8,100,50,0\n"
                                             "50009,Hero_Ember,10,0,9,200,0,0\n");
    WriteContent("Data/upgrade.csv", "id,max_upgrade\n");
    // Wave 1 has rows of two, wave 2 no rows and a boss, and wave 3 a row boss.
    WriteContent("Data/stage.csv", "Stage,wave,formation,prefab,normal_mob_min,normal_mob_max,normal_hp,"
                                   "boss_mini_level,prefab_boss,boss_level,add_Knights_spwan,bomb_mob\n"
                                   "1,1,3,Zombie_Meadow,2,2,0,-1,,0,0,0\n"
                                   "2,1,3,Zombie_Meadow,2,2,0,-1,,0,0,0\n"
                                   "3,1,3,Zombie_Meadow,2,2,0,-1,,0,0,0\n"
                                   "4,1,3,Zombie_Meadow,2,2,40,-1,,0,0,0\n"
                                   "5,2,1,Zombie_Meadow,0,0,0,-1,,0,0,0\n"
                                   "6,3,1,Zombie_Meadow,0,0,0,-1,Zombie_Brute,50,0,0\n"
                                   "7,4,1,Zombie_Meadow,0,0,0,-1,,0,0,0\n");
    WriteContent("Data/stage1k.csv", "");
    // Grid tests rely on this row: the boss of wave 2 has 100 health, pays 500 gold and 3 gems,
    // and summons two blocks at a time.
    WriteContent("Data/boss.csv", "stage,boss_prefab,boss_image,hp,reward_gold,reward_gem,summon_turn,summon_min,"
                                  "summon_max,summon_hp_min,summon_hp_max,summon_prefab_01,summon_prefab_02,"
                                  "summon_prefab_03\n"
                                  "2,Boss_Turnip,,100,500,3,1,2,3,5,6,Zombie_Meadow,Zombie_Meadow,Zombie_Meadow\n");
    // The two damages differ so that a test can tell their source: a shot reports 2 and a zombie
    // that reaches the last row reports 7.
    WriteContent("Data/deziro.csv", "wave,normal_cannon,normal_damage,wall_normal_damage\n1,1,2,7\n");
    WriteContent("Data/level.csv", "level,HP,Knight_Max,skill_1_Power,skill_2_Power\n1,10,99,30,20\n");

    Spawn(R"(
QvData: {}
QvConfig: {criticalDamageBasePercent: 0, criticalDamagePercentMin: 200, criticalDamagePercentMax: 201}
QvApplication: {}
QvInven: {}
children: [{include: templates/global/40_scene_manager}]
)");
    // The stage rows come from the files written above, so the writing has to precede this.
    QvData::Static->dataStageTable.Read();
    Instantiate(Templates::Get("20.ObjectPool"));
    const Ref<Node> scene = Spawn(R"(
BattleReport: {}
ServerConfirmMgr: {}
children:
  - {name: director, active: false, QvGameMaster: {}, children: [{name: tip, bind: [tipNoWeapon, tipExtraBullet]}]}
  - {name: systems, include: scenes/parts/battle_systems}
  - include_all: scenes/play/field
)");
    scene->Find("pet")->Hide();
    report = scene->Get<BattleReport>();
    grid = scene->GetInChildren<QvEnemyForce>();
    launcher = JxObjectPool::Static->Take<QvUnitPlayer>("PLAYER00");

    // The director's node is inactive, so the search must take in inactive nodes too, and its
    // links to the grid and the launcher are set here.
    QvGameMaster::Static = scene->GetInChildren<QvGameMaster>(Search::All);
    QvGameMaster::Static->enemyForce = grid;
    QvGameMaster::Static->playerScript = launcher;
    OrbitCamera::Main()->_y = QvConfig::Static->startCameraGameAngle;
    OrbitCamera::Main()->SetZoom(QvConfig::Static->startCameraGameZoom);
    grid->Reset();
    // Columns are 4 apart with column 0 at x = -10, so column 3 is centred on -10 + 3 * 4 = 2.
    launcher->node->SetPosition({2, 0, -8});
    launcher->node->Show();
    launcher->StartGame();
    RunFrames();
}

BattleTest::~BattleTest() {
    // The mode is static and outlives the test, so one that switched to a challenge would
    // otherwise leave it to the next.
    QvGameMaster::gameMode = GameMode::NORMAL;
}

Ref<QvUnitBlock> BattleTest::Put(const std::string& name, int32_t column, int32_t row, int32_t health) {
    // The pool may hand back a block that has already died, so its cell, health and level are all
    // set anew before it is shown.
    const Ref<QvUnitBlock> block = grid->CreateMonster(name);
    grid->PlaceBlock(block, column, row);
    block->InitHealth(health);
    block->SetHealthCurrent(health);
    block->SetLevel(health);
    block->node->Show();
    return block;
}

void BattleTest::Load(int32_t knights, const std::vector<Hero>& heroes) {
    // Emptied first, so that the knights replace those of an earlier call instead of joining them.
    QvInven::Static->listWeapon.clear();
    QvInven::Static->AddWeapon(kGun, knights);
    for (const Hero hero : heroes)
        QvInven::Static->AddSpecial(hero, 1);
}

void BattleTest::GiveCannon(const std::vector<int32_t>& ballLevels) {
    // The copied pointer shares the cannon in the inventory, so the balls added through it are
    // there before PlaceCannon runs.
    const auto cannon = QvInven::Static->listCannon.emplace_back(std::make_shared<InvenCannon>());
    for (const int32_t level : ballLevels)
        cannon->listBall.push_back(std::make_shared<InvenCannonBall>(0, level));
    launcher->PlaceCannon();
}

// Blocks that the test has put down stay.
void BattleTest::StartWave(int32_t wave) {
    QvSceneManager::Static->startWave = wave;
    // Skipping Reset when the grid already stands at this wave is what spares the blocks. For
    // another wave, startWave has to be set before it.
    if (grid->wavelCurrent != wave)
        grid->Reset();
    grid->FirstSpawn();
    grid->StartGame();
}

void BattleTest::Fire(float degrees) {
    // If the launcher refuses to aim, the ASSERT leaves this function without a shot; it does not
    // end the calling test by itself.
    ASSERT_TRUE(launcher->StartAim({360, 700}));
    RunFrames(2);
    launcher->node->GetInChildren<QvGuideLine>()->UpdateAimDirection(degrees);
    launcher->Attack();
    RunFrames();
}

void BattleTest::PlayVolley(float degrees) {
    Fire(degrees);
    // RunUntil checks before it runs a frame, so it would return at once if the launcher were
    // still idle after Fire.
    ASSERT_TRUE(RunUntil([&] { return launcher->GetState() == Launcher::IDLE; }));
    RunFrames();
}

bool BattleTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0; waited < seconds && !condition(); waited += kFrame)
        RunFrames();
    // Asked once more, so that a condition met by the last frame still counts. It is called
    // repeatedly and should therefore change nothing.
    return condition();
}

BattleTest::Knights BattleTest::FlyingKnights() {
    return JxObjectPool::Static->node->GetAllInChildren<QvUnitMyBase>();
}

size_t BattleTest::CountShown(const std::string& templateName) {
    // Instances at rest stay under their template's node, so only the active ones are counted.
    return size_t(std::ranges::count_if(JxObjectPool::Static->node->Find(templateName)->Children(),
                                        [](const Ref<Node>& instance) { return instance->IsActive(); }));
}

} // namespace kv
