#pragma once

#include "framework/tables/JxCSVLoader.h"

#include <array>

namespace kv {

// The boss battles, by the wave that each one closes.
class QvCSVParserBoss : public JxCSVLoader {
public:
    struct Data {
        int32_t stage = 0; // the wave
        int32_t hp = 0;
        int32_t reward_gold = 0;
        int32_t reward_gem = 0;
        int32_t summon_turn = 0; // summon turns between two advances of the boss
        int32_t summon_min = 0;
        int32_t summon_max = 0; // excluded, as is summon_hp_max
        int32_t summon_hp_min = 0;
        int32_t summon_hp_max = 0;
        std::array<std::string, 3> arraySummon_prefab;
        std::string boss_prefab;
        std::string boss_image;
    };

    void Load();
    const Data* GetData(int32_t inId) const;

private:
    Data ReadRecord(int32_t key) const;

    std::map<int32_t, Data> dicData;
};

} // namespace kv
