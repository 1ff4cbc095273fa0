#pragma once

// The tables that are read cell by cell.

#include "framework/tables/JxCSVLoader.h"

namespace kv {

// By text id: one column for each language.
class QvCSVParserLanguage : public JxCSVLoader {
public:
    void Load() { JxCSVLoader::Load("Data/string"); }
};

// By princess level.
class QvCSVParserLevel : public JxCSVLoader {
public:
    void Load() { JxCSVLoader::Load("Data/level"); }

    int32_t GetHP(int32_t level) const { return GetDataInt(level, "HP"); }
    int32_t GetKnightMax(int32_t level) const { return GetDataInt(level, "Knight_Max"); }
    int64_t GetExp(int32_t level) const { return GetDataLong(level, "exp"); } // the total at which the level ends
    int32_t GetMeteorPower(int32_t level) const { return GetDataInt(level, "skill_1_Power"); }
    int32_t GetSpearPower(int32_t level) const { return GetDataInt(level, "skill_2_Power"); }
};

// By commander grade: "Cannon" places, and the "Level" and "Gold" that buy the next grade.
class QvCSVParserCommander : public JxCSVLoader {
public:
    void Load() { JxCSVLoader::Load("Data/commander"); }
};

// By cannon level: the balls that it holds ("Bullet"), and the price of the next level ("Gem").
class QvCSVParserCannon : public JxCSVLoader {
public:
    void Load() { JxCSVLoader::Load("Data/cannon"); }
};

// By mission id: "mission_text_id", "reward_type" and "required_count".
class QvCSVParserDailyMission : public JxCSVLoader {
public:
    void Load() { JxCSVLoader::Load("Data/dailymission"); }
};

// By wave: the zombies' shots, and the damage of their crashes into the rampart.
class QvCSVParserDeziro : public JxCSVLoader {
public:
    void Load() { JxCSVLoader::Load("Data/deziro"); }
};

// The pet's values are on its component: nothing reads this table.
class QvCSVParserPet : public JxCSVLoader {
public:
    void Load() { JxCSVLoader::Load("Data/pet"); }

    std::map<int32_t, float> dicKnightGC;
};

} // namespace kv
