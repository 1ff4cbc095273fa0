/*
 * Turns the boss rows into typed records once, at load, and then finds them by wave instead of by
 * row key. Load has to run before GetData can find anything.
 */
#include "data/tables/QvCSVParserBoss.h"

namespace kv {

void QvCSVParserBoss::Load() {
    JxCSVLoader::Load("Data/boss");
    for (const int32_t key : GetKeys()) {
        const Data record = ReadRecord(key);
        // The first row for a wave is kept; a later one is logged and dropped. The map is not
        // cleared, so loading again would keep the old records.
        if (!dicData.emplace(record.stage, record).second)
            Log::Error("QvCSVParserBoss.Load - Redundant stage : {}", record.stage);
    }
}

QvCSVParserBoss::Data QvCSVParserBoss::ReadRecord(int32_t key) const {
    return {
        .stage = GetDataInt(key, "stage"),
        .hp = GetDataInt(key, "hp"),
        .reward_gold = GetDataInt(key, "reward_gold"),
        .reward_gem = GetDataInt(key, "reward_gem"),
        .summon_turn = GetDataInt(key, "summon_turn"),
        .summon_min = GetDataInt(key, "summon_min"),
        .summon_max = GetDataInt(key, "summon_max"),
        .summon_hp_min = GetDataInt(key, "summon_hp_min"),
        .summon_hp_max = GetDataInt(key, "summon_hp_max"),
        .arraySummon_prefab = {TextOrEmpty(key, "summon_prefab_01"), TextOrEmpty(key, "summon_prefab_02"),
                               TextOrEmpty(key, "summon_prefab_03")},
        .boss_prefab = TextOrEmpty(key, "boss_prefab"),
        .boss_image = TextOrEmpty(key, "boss_image"),
    };
}

// Expects a wave number and gives null for a wave without a boss record, so callers must check.
const QvCSVParserBoss::Data* QvCSVParserBoss::GetData(int32_t inId) const {
    const auto found = dicData.find(inId);
    return found == dicData.end() ? nullptr : &found->second;
}

} // namespace kv
