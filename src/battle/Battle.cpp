/*
 * Gives short access to the battle objects and mode that QvGameMaster holds, and to zombie data
 * for the current wave. Grid and Launcher return null while no game master exists.
 */
#include "battle/Battle.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"

namespace kv::Battle {

Ref<QvEnemyForce> Grid() {
    return QvGameMaster::Static ? QvGameMaster::Static->enemyForce : nullptr;
}

Ref<QvUnitPlayer> Launcher() {
    return QvGameMaster::Static ? QvGameMaster::Static->playerScript : nullptr;
}

bool IsNormalMode() {
    return QvGameMaster::gameMode == GameMode::NORMAL;
}

bool IsChallenge() {
    return QvGameMaster::gameMode == GameMode::CHALLENGE;
}

// Call only once QvData and QvInven have their instances.
int32_t ZombieValue(std::string_view column) {
    return QvData::Static->GetDeziroData(QvInven::Static->waveCurrent, column);
}

} // namespace kv::Battle
