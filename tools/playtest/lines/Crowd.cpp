// The busiest battle there can be, kept up for as long as one cares to look at it or to time it.

#include "battle/Battle.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/knights/QvUnitMyBase.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "playtest/Session.h"

namespace kv::playtest {
namespace {

constexpr int32_t kHealth = 99'999, kFrontRowHealth = 9'000'000;
constexpr size_t kBallsPerCannon = 200;
constexpr std::array kBlocks{"Zombie_Volcano", "Zombie_Shield",      "Zombie_Volcano", "Zombie_Shooter", "Jail_04",
                             "Leader_Volcano", "Zombie_ShieldSides", "Zombie_Volcano", "Zombie_Mortar",  "Zombie_Gold",
                             "Jail_04_EPIC",   "Zombie_Volcano",     "Zombie_Bomb"};

// Up to the row that crashes.
void FillGrid(Session& session) {
    size_t next = 0;
    for (int32_t row = 0; row < QvEnemyForce::kLastRow; ++row) {
        const int32_t health = row + 1 == QvEnemyForce::kLastRow ? kFrontRowHealth : kHealth;
        for (int32_t column = 0; column < QvEnemyForce::constTileNumberWidth; ++column)
            session.Run(fmt::format("block {} {} {} {}", kBlocks[next++ % kBlocks.size()], column, row, health));
    }
}

void LoadCannons(QvInven& inven) {
    for (int32_t slot = 0; const auto cannon = inven.GetCannonFromSlot(slot); ++slot)
        cannon->listBall.assign(kBallsPerCannon, std::make_shared<InvenCannonBall>());
}

bool ChangesTheCount(const QvInven::Unit& hero) {
    using enum QvUnitMyBase::SkillType;
    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    return std::ranges::any_of(
        std::array{ammo.GetSkillType(hero.tableID), ammo.GetSkillType_2(hero.tableID)},
        [](int32_t skill) { return skill == int32_t(CLONE) || skill == int32_t(BUFF_FORTRESS); });
}

// Every hero that leaves the number as it is, and the rest in equal shares from the guns that may fight in this wave.
void MusterArmy(QvInven& inven, int knights) {
    std::vector<QvInven::Unit*> guns;
    for (const auto& [id, unit] : inven.GetWeaponList()) {
        if (!unit->condition())
            continue;
        if (!unit->special)
            guns.push_back(unit.get());
        else if (ChangesTheCount(*unit))
            unit->exclude = true;
        else
            knights -= unit->qty;
    }
    for (int left = int(guns.size()); QvInven::Unit * gun : guns) {
        gun->qty = knights / left--;
        knights -= gun->qty;
    }
}

void Crowd(Session& session, Words& words) {
    const int knights = words.Count();
    FillGrid(session);
    LoadCannons(*QvInven::Static);
    MusterArmy(*QvInven::Static, knights);
    session.Run("no_return");
    session.Run("aim 40");
    session.Run("until QvUnitPlayer.state == WAIT");
    session.Run(fmt::format("expect count:QvUnitMyBase == {}", knights));
}

const Lines lines{
    {"crowd KNIGHTS", "fills the grid with blocks that hold out, and fires that many knights who cannot come back",
     Crowd},
};

} // namespace
} // namespace kv::playtest
