/*
 * Builds the records of guns and heroes from the weapon tables and answers what they are worth in
 * battle. Tables, the current wave and the ball damages are looked up at each call, so no answer
 * here goes stale when they change.
 */
#include "data/inventory/Holdings.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"

namespace kv {

InvenUnit InvenUnit::EmptyGun(int32_t weaponId) {
    const QvCSVParserWeapon& weapons = QvData::Static->GetWeapon();
    InvenUnit gun(weaponId);
    gun.ammo = weapons.GetAmmoID(weaponId);
    gun.max_qty = weapons.GetMaxAmmo(weaponId);
    gun.stage_min = weapons.GetMinStage(weaponId);
    gun.stage_max = weapons.GetMaxStage(weaponId);
    return gun;
}

InvenUnit InvenUnit::Hero(int32_t heroId, int32_t qty) {
    InvenUnit hero(heroId, qty);
    hero.special = true;
    // power() looks its record up by ammo, so a hero has to carry its own id there.
    hero.ammo = heroId;
    hero.max_qty = 1;
    return hero;
}

bool InvenUnit::condition() const {
    const int32_t wave = QvInven::Static->waveCurrent;
    // Both bounds count: a gun for stages 5 to 10 fights in waves 5 and 10 but not in 11. A hero
    // skips the test.
    return special || (stage_min <= wave && wave <= stage_max);
}

int32_t InvenUnit::power() const {
    return QvData::Static->GetAmmo().GetPower(ammo, level);
}

int32_t InvenCannon::Damage() const {
    int32_t sum = 0;
    for (const auto& ball : listBall)
        sum += QvConfig::Static->GetCannonballDamage(ball->level);
    return sum;
}

int32_t TotalDamage(const CannonList& cannons) {
    int32_t sum = 0;
    for (const auto& cannon : cannons)
        sum += cannon->Damage();
    return sum;
}

} // namespace kv
