#pragma once

#include "playtest/Session.h"

// A sensible player. It reads the game's state, and acts only through touches and the back key.
namespace kv::playtest::Player {

// How long it lets the game run before it looks again.
inline constexpr float kGlanceSeconds = 0.25f;

// Taps what `tap NAME` means if that can be pressed now, and says whether it did. What comes over it before the finger
// comes down leaves it untapped, as a player would find it; a press that the game then loses fails the line.
bool TryTap(Session& session, const std::string& name);

// Takes one step towards getting rid of whatever is in front of the lobby or the field. False when nothing is.
bool Dismiss(Session& session);

// From wherever the game is. Fails the line when there is no way.
void GoToLobby(Session& session);

// From the start of a run or a wave, or from a clear screen.
void GoToTurn(Session& session);

// Lets the zombies through until the game is over.
void Surrender(Session& session);

bool CanFire();
void Fire(Session& session, float degrees); // 0 is straight ahead, and positive to the right
float BestAngle();
float HumanAngle(); // a fair shot, seldom the best

// In the lobby or at the start of a turn: spends what it can, best value first. Grades are sold in the lobby only.
void Shop(Session& session);
bool CanAffordGrade();

// Plays until that wave has been cleared, again after each defeat, and ends in the lobby.
void PlayThrough(Session& session, int wave);

// The same without ever shopping; gives up when one wave has won three times.
void Hoard(Session& session, int wave);

// Shops, plays the challenge tier of the princess's level until she falls, and ends in the lobby.
void PlayChallenge(Session& session);

} // namespace kv::playtest::Player
