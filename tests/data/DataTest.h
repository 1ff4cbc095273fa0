/*
 * Writes small goods tables in the constructor and spawns the components that read them in Start.
 * The two steps are separate so that a test can write further tables in between. The references to
 * the data and the inventory are empty until Start has run.
 */
#pragma once

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "support/EngineTest.h"

namespace kv {

// The tables, the default tuning and a new game, over a few rows that are easy to reckon with.
class DataTest : public EngineTest {
protected:
    // A knight and a gun may share the id 10001, because each kind is looked up in its own table.
    static constexpr int32_t kSquire = 10001, kLancer = 10002;
    static constexpr int32_t kStarterGun = 10001, kOldGun = 101, kNewGun = 205;
    static constexpr int32_t kHero = 50001, kLateHero = 50002;

    DataTest() {
        const std::string goods = "id,Power,req_level,req_level2,Price_Gold,Price_Gem,display,new,Upgrade,"
                                  "skill_value1,skill_value1_2\n";
        // 10003 ties with 10002 in power and level, and costs so little that a tenth of its price
        // rounds down to nothing.
        WriteContent("Data/bullet.csv", goods + "10001,1,1,1,25,1,1,0,0,0,0\n"
                                                "10002,10,2,5,300,4,1,0,0,0,0\n"
                                                "10003,10,2,5,4,4,1,0,0,0,0\n"
                                                "99999,500,1,1,0,0,1,0,0,0,0\n");
        // The Upgrade column points to a row of upgrade.csv. Hero 50001 uses row 7, while 50002
        // names 404, which has no row.
        WriteContent("Data/special.csv", goods + "50001,100,3,6,1000,45,1,0,7,5,5\n"
                                                 "50002,100,8,9,2000,90,1,0,404,0,0\n");
        // Percentages for the first level: 15 on power and 50 on each of the two skill values.
        WriteContent("Data/upgrade.csv", "id,max_upgrade,p_01,s1_p1_l1,s2_p1_l1\n7,1,15,50,50\n");
        // The second column is the knight a gun takes and the third how many it holds: the starter
        // gun takes five squires, the other two take two and four lancers.
        WriteContent("Data/weapon.csv", "id,use_armo_index,max_armo,req_level,Using_stage_min,Using_stage_max\n"
                                        "10001,10001,5,1,1,9999\n"
                                        "101,10002,2,2,10,20\n"
                                        "205,10002,4,4,1,9999\n");
        WriteContent("Data/stage.csv", "Stage,wave\n1,1\n");
        WriteContent("Data/stage1k.csv", "");
    }

    // Tables of the test's own are written before this.
    void Start() {
        root = Spawn("{QvData: {}, QvConfig: {}, QvInven: {goldDefault: 300, gemDefault: 3}}");
        data = QvData::Static;
        inven = QvInven::Static;
    }

    Ref<Node> root;
    Ref<QvData> data;
    Ref<QvInven> inven;
};

} // namespace kv
