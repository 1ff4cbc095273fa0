#pragma once

#include "battle/blocks/QvUnitBlock.h"

namespace kv {

// A caged knight. Breaking it frees one, drawn by weight; at the rampart it falls away and hurts nobody.
class QvUnitKnightJail : public QvUnitBlock {
    DECLARE_COMPONENT(QvUnitKnightJail, QvUnitBlock);

public:
    int32_t DetermineKnightIdByChance() const;
    // The knight for a draw from 0 to 9999.
    int32_t KnightIdAt(int32_t draw) const;

private:
    static constexpr float constCollideSkipTime = 0.1f;

    void OnCreate() override;
    void OnEnable() override;
    void OnContactBegin(const Contact& contact) override;
    Routine DEAD_STATE();
    Routine CRASH_WALL_STATE();

    int32_t defaultSpawnKnight = 10001; // takes the share that the weights leave
    float spawnPercent_10001 = 50;
    float spawnPercent_10002 = 2, spawnPercent_10003 = 2, spawnPercent_10004 = 2, spawnPercent_10005 = 2;
    float spawnPercent_20001 = 2, spawnPercent_20002 = 2, spawnPercent_20003 = 2, spawnPercent_20004 = 2,
          spawnPercent_20005 = 2;
    float spawnPercent_20011 = 2, spawnPercent_20012 = 2, spawnPercent_20013 = 2, spawnPercent_20014 = 2,
          spawnPercent_20015 = 2;
    float spawnPercent_20021 = 2, spawnPercent_20022 = 2, spawnPercent_20023 = 2, spawnPercent_20024 = 2,
          spawnPercent_20025 = 2;
    float spawnPercent_20031 = 2, spawnPercent_20032 = 2;

    bool spawnKnight = true;
    Quat localRotation = kNoRotation;
};

} // namespace kv
