#pragma once

#include "engine/Engine.h"

namespace kv {

class QvEnemyForce;
class QvUnitPlayer;

// The battle that is being played, as the director holds it.
namespace Battle {

Ref<QvEnemyForce> Grid();
Ref<QvUnitPlayer> Launcher();
bool IsNormalMode();
bool IsChallenge();

// A column of the zombie table, in the wave that is being played.
int32_t ZombieValue(std::string_view column);

} // namespace Battle
} // namespace kv
