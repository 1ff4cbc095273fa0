// A bad table fails silently in the game, so these tests hold the shipped ones against what the code relies on.
// A failure names the table, the row and the column.

#include "backend/Config.h"
#include "backend/GameTables.h"
#include "backend/rules/Rules.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Sprite.h"
#include "framework/QvSceneManager.h"
#include "framework/localization/QvUITextFromTable.h"
#include "support/EngineTest.h"

#include <set>

namespace kv {
namespace {

using Columns = std::initializer_list<std::string_view>;
using Ids = std::vector<int32_t>;

// The limits that the tables are held against. kLastWave is itself checked against the stage
// table, and most other tests take it from here.
constexpr int32_t kLastWave = 1100;
constexpr int32_t kTopLevel = 99;
constexpr int32_t kTopUpgrade = 5;
constexpr int32_t kSkillKinds = 9;
// The skill type whose value is a knight's id instead of an amount, which is why the heroes' test
// treats it apart.
constexpr int32_t kClone = 5;

// Both ends are included, so Range(1, 3) gives 1, 2, 3. It gives an empty list when `last` is
// below `first`.
Ids Range(int32_t first, int32_t last) {
    Ids ids;
    for (int32_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// One row of a table, as a cheap view: it owns neither the name nor the cells, so both must
// outlive it. Cells are read from the table on each access.
struct Row {
    int32_t operator[](std::string_view column) const { return cells->GetDataInt(id, column); }
    std::string Text(std::string_view column) const { return cells->GetDataStr(id, column).value_or(""); }
    // The other row need not exist. Tests use this to compare a row with the one before it, and
    // for the first row there is none.
    Row Other(int32_t otherId) const { return {table, cells, otherId}; }

    // Reports and carries on, so a single run lists all the bad cells a test comes across instead
    // of stopping at the first.
    void Require(bool holds, std::string_view column, std::string_view rule) const {
        if (!holds)
            ADD_FAILURE() << fmt::format("{}, row {}, column {}: '{}' {}", table, id, column, Text(column), rule);
    }

    void Within(Columns columns, int32_t least, int32_t most = INT32_MAX) const {
        for (const std::string_view column : columns) {
            // Parses the cell's text instead of using operator[], so that an empty or misspelt
            // cell fails even where its integer reading would fall inside the range.
            const std::optional<int32_t> value = ParseInt(Text(column));
            if (!value || *value < least || *value > most)
                Require(false, column, fmt::format("must be a number from {} to {}", least, most));
        }
    }

    std::string_view table;
    const JxCSVLoader* cells;
    int32_t id;
};

// Rows come in the order of GetKeys(). Tests that walk through stages, or take the first or last
// row, depend on that order.
std::vector<Row> RowsOf(std::string_view name, const JxCSVLoader& cells) {
    std::vector<Row> rows;
    for (const int32_t id : cells.GetKeys())
        rows.push_back({name, &cells, id});
    return rows;
}

class ShippedTables : public EngineTest {
protected:
    // The spawned node sets up the tables, the configuration and the inventory that the tests
    // reach through their Static members, so it has to come before QvData::Static is taken. The
    // stage table is read explicitly, as Stages() and the wave checks need its rows.
    ShippedTables() {
        Spawn("{QvData: {}, children: [include: templates/global/10_config, include: templates/global/30_inven]}");
        data = QvData::Static;
        data->dataStageTable.Read();
    }

    std::vector<Row> Stages() const { return RowsOf("stage", data->dataStageTable); }
    std::vector<Row> Bosses() const { return RowsOf("boss", data->dataBossTable); }
    std::vector<Row> Knights() const { return RowsOf("bullet", data->GetBullet()); }
    std::vector<Row> Heroes() const { return RowsOf("special", data->GetSpecial()); }
    std::vector<Row> Guns() const { return RowsOf("weapon", data->GetWeapon()); }

    // The cell holds an id, not the text itself. An id whose text is empty counts as missing too.
    void RequireText(const Row& row, std::string_view column) const {
        row.Require(!data->GetString(row[column]).empty(), column, "is no id of the string table");
    }

    // What knights, heroes and guns have in common. Both prices must be set, whichever of them
    // Price_Type selects. The second level may not come before the first: with req_level 5,
    // req_level2 must lie between 5 and 99.
    void RequireOnSale(const Row& row) const {
        RequireText(row, "name");
        row.Within({"Price_Gold", "Price_Gem"}, 1);
        row.Within({"req_level"}, 1, kTopLevel);
        row.Within({"req_level2"}, row["req_level"], kTopLevel);
        row.Within({"display", "new", "Price_Type"}, 0);
    }

    Ref<QvData> data;
};

TEST_F(ShippedTables, EveryRowHasACellForEachColumnAndNoBackslash) {
    for (const std::string& file : Resources::List("Data", ".csv")) {
        // Trim drops the line break at the end of the file, which would otherwise count as a last
        // row without cells.
        const std::vector<std::string> lines = Split(Trim(Resources::Text(file)), "\n");
        for (size_t i = 0; i < lines.size(); ++i) {
            // Counts bare commas: under a header of five columns each row needs exactly four. A
            // comma inside a text would therefore fail as well.
            EXPECT_EQ(std::ranges::count(lines[i], ','), std::ranges::count(lines[0], ',')) << file << ":" << i + 1;
            EXPECT_EQ(lines[i].find('\\'), std::string::npos) << file << ":" << i + 1;
        }
    }
    // Each pair must have the same columns in the same order, since the whole header lines are
    // compared.
    const auto header = [](const char* name) { return Split(Resources::Text(Format("Data/{0}.csv", name)), "\n")[0]; };
    EXPECT_EQ(header("stage1k"), header("stage"));
    EXPECT_EQ(header("special"), header("bullet"));
}

TEST_F(ShippedTables, StagesRunWithoutAGapThroughEveryWave) {
    ASSERT_EQ(data->GetMaxWave(), kLastWave);
    int32_t stage = 0, wave = 0;
    for (const Row& row : Stages()) {
        ++stage;
        row.Within({"Stage"}, stage, stage);
        // A wave may span several stages but none may be skipped. The first row must be wave 1;
        // after a row of wave 4, the next may say 4 or 5.
        row.Within({"wave"}, std::max(wave, 1), wave + 1);
        wave = row["wave"];
        row.Within({"theme"}, 0, 4);
        row.Within({"stage_type"}, 0, 2);
        // The upper limit is the wave's own length, but never more than 8: a wave of length 5
        // allows 1 to 5, one of length 12 allows 1 to 8.
        row.Within({"formation"}, 1, std::min(data->GetWaveLength(wave), 8));
        row.Within({"normal_mob_max"}, row["normal_mob_min"], 6);
        row.Within({"normal_mob_min", "normal_hp", "boss_level", "bomb_mob"}, 0);
        row.Within({"add_Knights_spwan", "add_Knights_Type"}, 0, 100);
        row.Within({"add_knight_hp", "reward"}, 1);
        // Without a mini boss the level must be exactly -1, not 0 or empty; with one it starts at
        // 1.
        if (row.Text("prefab_boss_mini").empty())
            row.Within({"boss_mini_level"}, -1, -1);
        else
            row.Within({"boss_mini_level"}, 1);
        // Compares two truths, so it fails both for a boss at level 0 and for a level without a
        // boss.
        row.Require(row.Text("prefab_boss").empty() == (row["boss_level"] == 0), "boss_level", "goes with a boss");
    }
    EXPECT_NE(data->GetWaveType(kLastWave), QvCSVParserStage::Wave_Type::BONUS);
    EXPECT_GE(data->GetWaveLength(2), 4) << "the spear guide waits for the third line of wave 2";
    EXPECT_LE(data->GetStartSpawnCount(2), 3);
}

TEST_F(ShippedTables, EveryKindOfBlockTurnsUpEarly) {
    std::set<std::string> met;
    for (const Row& row : Stages()) {
        // A bomb prefab counts only where bomb_mob is above 0. Otherwise an empty name goes into
        // the set, which does no harm to the superset check.
        if (row["wave"] <= 25)
            met.insert({row.Text("prefab"), row["bomb_mob"] > 0 ? row.Text("bomb_prefab") : ""});
    }
    EXPECT_THAT(met, testing::IsSupersetOf({"Zombie_Shooter", "Zombie_Shield", "Zombie_Bomb", "Redirector"}));
}

TEST_F(ShippedTables, EveryBossBattleCanEnd) {
    std::set<std::string> looks;
    for (const Row& row : Bosses()) {
        row.Within({"stage"}, 1, kLastWave);
        row.Within({"hp", "summon_turn", "summon_hp_min"}, 1);
        row.Within({"reward_gold", "reward_gem", "summon_min"}, 0);
        // The upper end must exceed the lower one, here and for the hit points: a summon_min of 0
        // needs a summon_max of at least 1, so equal ends fail.
        row.Within({"summon_max"}, row["summon_min"] + 1);
        row.Within({"summon_hp_max"}, row["summon_hp_min"] + 1);
        looks.insert(row.Text("boss_prefab"));
    }
    EXPECT_GE(looks.size(), 5);
}

TEST_F(ShippedTables, ZombiesHurtInEveryWave) {
    // Exactly one row for each wave from 1 to 1100. A missing wave would not be noticed by the
    // loop below, which sees only the rows that exist.
    EXPECT_EQ(data->dataDeziroTable.GetKeys(), Range(1, kLastWave));
    for (const Row& row : RowsOf("deziro", data->dataDeziroTable)) {
        row.Within({"normal_damage", "mini_damage", "boss_damage"}, 1);
        row.Within({"wall_normal_damage", "wall_mini_damage", "wall_boss_damage"}, 1);
    }
}

TEST_F(ShippedTables, LevelsRiseAndShowTheSpellCostThatIsCharged) {
    EXPECT_EQ(data->GetLevel().GetKeys(), Range(1, kTopLevel));
    const int32_t meteorCost = QvConfig::Static->spellCostGemMetho;
    for (const Row& row : RowsOf("level", data->GetLevel())) {
        // These columns may stay the same from one level to the next but never fall. Level 1 has
        // no row before it, so the max makes its lower limit 1.
        for (const char* column : {"HP", "Knight_Max", "skill_1_Power", "skill_2_Power", "skill_2_Cost", "ad_reward"})
            row.Within({column}, std::max(row.Other(row.id - 1)[column], 1));
        // Stricter than the columns above: two levels with equal experience fail.
        row.Require(data->GetLevel().GetExp(row.id) > data->GetLevel().GetExp(row.id - 1), "exp", "must rise");
        // The cost is a setting and not read from this column, so every level must repeat the
        // configured value for the two to agree.
        row.Within({"skill_1_Cost"}, meteorCost, meteorCost);
    }
}

TEST_F(ShippedTables, EveryKnightThatAJailFreesExistsAndCombinesIntoTheNext) {
    // All knights in ascending order, 22 in total. The synthesis check below takes the neighbour
    // in this list as the next knight, so the order matters.
    Ids freed;
    for (const auto [first, last] :
         {std::pair{10001, 10005}, {20001, 20005}, {20011, 20015}, {20021, 20025}, {20031, 20032}})
        std::ranges::copy(Range(first, last), std::back_inserter(freed));
    ASSERT_EQ(data->GetBullet().GetKeys(), freed);
    for (const Row& row : Knights()) {
        RequireOnSale(row);
        row.Within({"Power"}, 1);
        row.Within({"Color"}, 0);
    }

    const std::vector<Row> steps = RowsOf("synthesis", data->GetSynthesis());
    // The last knight combines into nothing, so there is one step fewer than knights.
    ASSERT_EQ(data->GetSynthesis().GetKeys(), Ids(freed.begin(), freed.end() - 1));
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].Within({"need_qty"}, 2, 2);
        // The next knight is not simply the id plus one: 10005 leads to 20001, and 20005 to 20011.
        steps[i].Within({"result"}, freed[i + 1], freed[i + 1]);
        // A step without a gold price must have a gem price, so no combination can be free.
        steps[i].Within({"result_qty", steps[i]["price_gold"] > 0 ? "price_gold" : "price_gem"}, 1);
    }
}

TEST_F(ShippedTables, HeroesCoverEverySkillAndUpgradeToTheTop) {
    const std::vector<Row> heroes = Heroes();
    ASSERT_GE(heroes.size(), 12);
    EXPECT_EQ(heroes.front().id, 50001);
    // Gathered over all heroes and judged after the loop: which kinds of skill occur, and whether
    // a hero has one skill or two.
    std::set<int32_t> kinds, skillCounts;
    for (const Row& hero : heroes) {
        RequireOnSale(hero);
        hero.Within({"Power"}, 1);
        hero.Within({"skill_type"}, 1, kSkillKinds);
        // 0 stands for having no second skill, which the first skill may not use.
        hero.Within({"skill_type_2"}, 0, kSkillKinds);
        const Row upgrade{"upgrade", &data->GetUpgrade(), hero["Upgrade"]};
        upgrade.Within({"max_upgrade"}, kTopUpgrade, kTopUpgrade);
        for (const int32_t level : Range(1, kTopUpgrade)) {
            // The patterns differ in how they write the level: level 3 gives p_03 and cost_03, but
            // s1_p1_l3.
            for (const char* column :
                 {"p_{0:D2}", "cost_{0:D2}", "s1_p1_l{0}", "s1_p2_l{0}", "s2_p1_l{0}", "s2_p2_l{0}"})
                upgrade.Within({Format(column, level)}, 0);
        }

        const struct {
            const char *kind, *value, *text, *percent;
        } skills[] = {{"skill_type", "skill_value1", "skill_text", "s1_p1_l{0}"},
                      {"skill_type_2", "skill_value1_2", "skill_text2", "s2_p1_l{0}"}};
        // The span is cut to its first entry for a hero with one skill, so the text of a second
        // skill is not demanded where there is none.
        for (const auto& [kind, value, text, percent] : std::span(skills, hero["skill_type_2"] > 0 ? 2 : 1)) {
            kinds.insert(hero[kind]);
            RequireText(hero, text);
            if (hero[kind] != kClone)
                continue;
            // The value is a knight's id: a percent would turn it into another id, and a clone that clones never ends.
            hero.Require(data->GetAmmo().GetSkillType(hero[value]) == 0, value, "must be a knight without skills");
            for (const int32_t level : Range(1, kTopUpgrade))
                upgrade.Within({Format(percent, level)}, 0, 0);
        }
        skillCounts.insert(hero["skill_type_2"] > 0 ? 2 : 1);
    }
    // Comparing the size is enough, because the checks above demand that each kind lies between 1
    // and 9: nine different values are then all of them.
    EXPECT_EQ(kinds.size(), kSkillKinds);
    EXPECT_EQ(skillCounts.size(), 2);
}

TEST_F(ShippedTables, EveryGunCarriesAKnightAndTheFirstServesEveryWave) {
    const std::vector<Row> guns = Guns();
    EXPECT_EQ(guns.at(0).id, QvConfig::Static->defaultWeaponId);
    EXPECT_EQ(guns.at(1).id, 810001);
    // Together these two limits cover waves 1 to 1100, so the default gun can be used whatever the
    // wave.
    guns[0].Within({"Using_stage_min"}, 0, 1);
    guns[0].Within({"Using_stage_max"}, kLastWave);
    for (const Row& gun : guns) {
        RequireOnSale(gun);
        gun.Within({"max_armo"}, 1);
        gun.Within({"Using_stage_max"}, gun["Using_stage_min"]);
        gun.Require(data->GetBullet().Contains(gun["use_armo_index"]), "use_armo_index", "is no knight");
        // No id may be in both tables, so an id alone tells a gun from a hero.
        gun.Require(!data->GetSpecial().Contains(gun.id), "id", "is a hero's too");
    }
}

TEST_F(ShippedTables, ANewGameHasOneKnightAndCanPayForTheTutorialAtLevelTwo) {
    const Ref<QvInven> inven = QvInven::Static;
    EXPECT_EQ(inven->princessLevel, 1);
    EXPECT_EQ(inven->waveCurrent, 1);
    EXPECT_EQ(inven->GetAllCount(), 1);
    EXPECT_TRUE(inven->HaveWeapon(10001));

    // The first knight and the third gun are picked by their position, so reordering those tables
    // changes what this test checks.
    const Row knight = Knights().at(0), gun = Guns().at(2);
    const Row synthesis{"synthesis", &data->GetSynthesis(), knight.id};
    knight.Within({"req_level2"}, 1, 2);
    gun.Within({"req_level2"}, 1, 2);
    // This gun must fire the very knight that two of the first kind combine into, and have room
    // for at least two.
    gun.Within({"use_armo_index"}, synthesis["result"], synthesis["result"]);
    gun.Within({"max_armo"}, 2);
    // What is left of 1200 gold after two knights and the gun must pay for the combination. With
    // knights at 100 and the gun at 300, it may cost 1 to 700. If the purchases alone use up the
    // gold, the upper limit falls below 1 and no price passes.
    synthesis.Within({"price_gold"}, 1, 1200 - 2 * knight["Price_Gold"] - gun["Price_Gold"]);
}

TEST_F(ShippedTables, GradesOpenSixCannonsThatGrowToTenBalls) {
    const std::vector<Row> grades = RowsOf("commander", data->dataCommanderTable);
    ASSERT_EQ(data->dataCommanderTable.GetKeys(), Range(0, 6));
    grades.front().Within({"Cannon"}, 0, 0);
    grades.back().Within({"Level"}, 0, 0);
    for (const Row& grade : grades) {
        // The number of cannons may stand still between grades but never fall, and stops at 6.
        grade.Within({"Cannon"}, grade.Other(grade.id - 1)["Cannon"], 6);
        // Grade 6 is the last and has no level or gold price to lead further, so both are checked
        // only for grades 0 to 5. Each required level must be at least two above that of the grade
        // before: after 3 comes 5 or more.
        if (grade.id < 6) {
            grade.Within({"Level"}, grade.Other(grade.id - 1)["Level"] + 2, kTopLevel);
            grade.Within({"Gold"}, 1);
        }
    }

    const QvConfig& config = *QvConfig::Static;
    ASSERT_EQ(data->dataCannonTable.GetKeys(), Range(1, 5));
    for (const Row& cannon : RowsOf("cannon", data->dataCannonTable)) {
        const bool top = cannon.id == 5;
        const int32_t most = config.cannonCannonballHaveMax;
        // Each level must hold more balls than the one before, and the top one exactly the
        // configured maximum. If level 2 holds 4, level 3 needs at least 5. The inner max covers
        // level 1, which has no row before it and must hold at least 1.
        cannon.Within({"Bullet"}, top ? most : std::max(cannon.Other(cannon.id - 1)["Bullet"], 0) + 1, most);
        // The top level has no further step to sell, so its price must be 0.
        cannon.Within({"Gem"}, top ? 0 : 1);
    }
    // Damage is listed for each level, cost for each step between two levels, hence one entry
    // more.
    EXPECT_EQ(config.arrayCannonBallDamageFromLevel.size(), config.arrayCannonBallUpgradeCost.size() + 1);
}

TEST_F(ShippedTables, DailyGoalsAreTheServers) {
    ASSERT_EQ(data->dataDailyMissionTable.GetKeys(), Range(QvInven::MISSION_ID_1, QvInven::MISSION_ID_4));
    const auto goals = backend::Config::Default().missionGoals;
    for (const Row& mission : RowsOf("dailymission", data->dataDailyMissionTable)) {
        const auto index = size_t(mission.id - QvInven::MISSION_ID_1);
        // A mission past the end of the server's list must require as many as the list has goals.
        // If the list were 10, 20, 30, the fourth mission would have index 3 and need a count of
        // 3.
        const int32_t goal = index < goals.size() ? goals[index] : int32_t(goals.size());
        mission.Within({"required_count"}, goal, goal);
        const std::string reward = mission.Text("reward_type");
        mission.Require(reward == "gem" || reward == "gold", "reward_type", "must be gem or gold");
        RequireText(mission, "mission_text_id");
    }
}

// The server refuses settings and holdings that name what these tables lack, from a copy of them that the build writes.
TEST_F(ShippedTables, TheServerKnowsWhatTheGameHolds) {
    const backend::GameTables& server = backend::GameTables::Shipped();
    EXPECT_EQ(server.knights, data->GetBullet().GetKeys());
    EXPECT_EQ(server.guns, data->GetWeapon().GetKeys());
    EXPECT_EQ(server.heroes, data->GetSpecial().GetKeys());
    int32_t topHeroUpgrade = 0; // a hero coupon may be for any hero's upgrade
    for (const int32_t hero : server.heroes) {
        const int32_t upgrade = data->GetSpecial().GetUpgradeID(hero);
        // The game finds a hero's top upgrade in two steps, through the id of its upgrade row. The
        // server must give the same number for the hero directly.
        const int32_t top = data->GetUpgrade().GetDataInt(upgrade, "max_upgrade");
        EXPECT_EQ(server.TopUpgradeOfHero(hero), top) << hero;
        topHeroUpgrade = std::max(topHeroUpgrade, top);
    }
    EXPECT_EQ(backend::GameTables::kCannonballsPerCannon, QvConfig::Static->cannonCannonballHaveMax);
    EXPECT_EQ(server.TopCouponLevel(int32_t(CouponType::CANNON_BALL)), QvConfig::Static->GetCannonballMaxUpgrade());
    EXPECT_EQ(server.TopCouponLevel(int32_t(CouponType::HERO)), topHeroUpgrade);
    // Takes the last key as the highest, here and for the level, which relies on keys in ascending
    // order.
    EXPECT_EQ(server.topCannonLevel, data->dataCannonTable.GetKeys().back());
    EXPECT_EQ(server.topLevel, data->GetLevel().GetKeys().back());
    EXPECT_EQ(server.texts, data->dataLanguage.GetKeys());
}

// A grade's cannons stand in the slots from 0 on: the server holds a cannon in each slot that some grade gives, and in
// no other.
TEST_F(ShippedTables, TheServerHoldsTheCannonsOfEveryGrade) {
    // Asks for the least a slot can hold, one cannon at level 1, so that a refusal is down to the
    // slot.
    const auto holds = [](int32_t slot) {
        return backend::IsHoldable({.kind = backend::Kind::Cannon, .id = slot, .quantity = 1, .level = 1});
    };
    // Ends the count below if the server were to accept every slot; the comparison with the
    // highest grade then fails instead of the test hanging.
    constexpr int32_t kFarBeyond = 1000;
    int32_t slots = 0;
    while (slots < kFarBeyond && holds(slots))
        ++slots;
    std::set<int32_t> given;
    for (const int32_t grade : data->dataCommanderTable.GetKeys()) {
        given.insert(data->GetGradeData(grade, "Cannon"));
        EXPECT_LE(data->GetGradeData(grade, "Cannon"), slots) << "grade " << grade;
    }
    // The set is sorted, so its last element is the largest number of cannons. Six cannons stand
    // in slots 0 to 5, so the first refused slot must be 6, which is also the count.
    EXPECT_EQ(*given.rbegin(), slots) << "the server holds cannons in slots that no grade gives";
    EXPECT_FALSE(holds(-1));
}

// The names that some cells spell, each with the first cell that does.
class Citations {
public:
    // `pattern` turns the cell into the name. An empty cell cites nothing when it is `optional`.
    void Add(const std::vector<Row>& rows, Columns columns, std::string_view pattern = "{0}", bool optional = false) {
        for (const Row& row : rows) {
            for (const std::string_view column : columns) {
                const std::string cell = row.Text(column);
                // A numeric cell goes in as a number, so that a pattern can pad it: 7 becomes
                // ENEMY_BULLET_07. An empty cell that is not optional is cited too, and so fails
                // later for want of a match. try_emplace keeps the first cell that cites a name,
                // which is the one a failure reports.
                if (!cell.empty() || !optional)
                    names.try_emplace(ParseInt(cell) ? Format(pattern, row[column]) : Format(pattern, cell), row,
                                      column);
            }
        }
    }

    void RequireSprites() const {
        RequireAll([](const std::string& name) { return bool(Sprite::Find(name)); }, "needs the sprite");
    }

    // `accepts` sees the template's component of that class.
    void RequireTemplates(std::string_view className, const std::function<bool(Component&)>& accepts = {}) const {
        // Looked up by name once for all citations. The map keeps its references to the templates
        // for as long as `fits` is in use.
        std::map<std::string, Ref<Node>> prefabs;
        for (const Ref<Node>& prefab : Templates::InFolder("Prefab"))
            prefabs[prefab->name] = prefab;
        const ClassInfo* type = ClassInfo::Find(className);
        const auto fits = [&](const std::string& name) {
            // An unknown class, an unknown template and a template without the component all end
            // in null, so each of them is reported as a failure of the citing cell instead of a
            // crash.
            Component* component = type && prefabs.contains(name) ? prefabs[name]->Get(*type) : nullptr;
            return component && (!accepts || accepts(*component));
        };
        RequireAll(fits, fmt::format("needs a fitting {} in the template", className));
    }

private:
    void RequireAll(const auto& fits, std::string_view rule) const {
        for (const auto& [name, place] : names)
            place.first.Require(fits(name), place.second, fmt::format("{} '{}'", rule, name));
    }

    // Keeps a copy of the row but only a view of the column's name, so callers must pass names
    // that live on, as string literals do.
    std::map<std::string, std::pair<Row, std::string_view>> names;
};

TEST_F(ShippedTables, EveryBlockHasItsTemplate) {
    Citations blocks;
    blocks.Add(Stages(), {"prefab", "bomb_prefab"});
    // Optional, because most of the checks on stages allow this cell to be empty; the two columns
    // above must be filled in every row.
    blocks.Add(Stages(), {"prefab_boss_mini"}, "{0}", true);
    blocks.Add(Bosses(), {"summon_prefab_01", "summon_prefab_02", "summon_prefab_03"});
    blocks.RequireTemplates("QvUnitBlock");
}

TEST_F(ShippedTables, EveryBossIsTwoColumnsWide) {
    Citations bosses;
    bosses.Add(Stages(), {"prefab_boss"}, "{0}", true);
    bosses.Add(Bosses(), {"boss_prefab"});
    bosses.RequireTemplates("QvUnitEnemyBoss",
                            [](Component& boss) { return boss.Class().Print(boss, "sizeOfTileX") == "2"; });
}

TEST_F(ShippedTables, EveryJailHasItsTemplateAndAnEpicTwin) {
    Citations jails;
    jails.Add(Stages(), {"add_Knights_Prefab"});
    // Cites the same cells a second time under the twin's name, so each jail named X also needs a
    // template X_EPIC.
    jails.Add(Stages(), {"add_Knights_Prefab"}, "{0}_EPIC");
    jails.RequireTemplates("QvUnitKnightJail");
}

TEST_F(ShippedTables, EveryShotHasItsTemplate) {
    Citations shots;
    shots.Add(RowsOf("deziro", data->dataDeziroTable), {"normal_cannon", "mini_cannon", "boss_cannon"},
              "ENEMY_BULLET_{0:D2}");
    shots.RequireTemplates("QvUnitCannonBall");
}

TEST_F(ShippedTables, EveryKnightAndHeroHasItsTemplate) {
    Citations knights;
    knights.Add(Knights(), {"Prefabs"});
    knights.Add(Heroes(), {"Prefabs"});
    knights.RequireTemplates("QvUnitMyBase");
}

TEST_F(ShippedTables, EveryIconAndBossPictureIsASprite) {
    Citations sprites;
    for (const std::vector<Row>& rows : {Knights(), Heroes(), Guns()})
        sprites.Add(rows, {"icon"});
    // A stage may go without a boss picture, but each row of the boss table must have one.
    sprites.Add(Stages(), {"Boss_Image"}, "{0}", true);
    sprites.Add(Bosses(), {"boss_image"});
    sprites.RequireSprites();
}

// The ids that the code cites are checked by tests/tools/cited_strings.py.
TEST_F(ShippedTables, EveryLabelOfASceneOrTemplateHasItsText) {
    std::vector<std::string> files = Resources::List("templates", ".yaml");
    std::erase_if(files, [](const std::string& file) { return file.starts_with("templates/global/"); }); // included
    for (const char* scene : {"S0_Boot", kLoadingScene, kPlayScene})
        files.push_back(fmt::format("scenes/{}.yaml", scene));

    // Serves as the parent for every file built below, so that scenes and templates hang beneath
    // an inactive node while their labels are inspected. The search therefore asks for all labels.
    const Ref<Node> backstage = Spawn("active: false");
    for (const std::string& file : files) {
        for (const auto& label : BuildFromFile(file, *backstage)->GetAllInChildren<QvUITextFromTable>(Search::All)) {
            // Labels with an id of 0 or less are passed over; only a positive id must lead to a
            // text that is not empty.
            if (label->tableId > 0 && data->GetString(label->tableId).empty())
                ADD_FAILURE() << fmt::format("{}, {}: no text has id {}", file, label->Describe(), label->tableId);
        }
    }
}

} // namespace
} // namespace kv
