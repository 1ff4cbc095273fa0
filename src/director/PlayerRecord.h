#pragma once

#include "data/GameSaveData.h"
#include "server/protocol/Items.h"

#include <optional>

// What the director's features ask of the player's record, and how they report it.
namespace kv::PlayerRecord {

// At the princess's present level.
int MaxHealth();
int KnightLimit();
bool IsOverKnightLimit(); // the one rule of being over: every screen that shows a count red asks this

// The knights held against that limit, and their power: every screen shows these. Heroes are not among them, and a
// knight left out of battle still takes its place.
int KnightCount();
int KnightPower();
// The knight panel's count beside the limit: all that the next volley fires, heroes too. It is not held against it.
int ArmyCount();
float LevelProgress(); // 0 at the level's start and 1 at its end; a level of no length is complete

// How often each tip and guide has been shown to this account.
GameSaveData::GameSaveVariable& Counters();
void CountShowing(int32_t& counter); // and saves

// The stage report and its snapshot. Without a connection to the server they do nothing.
void TakeSnapshot();
void Report(ItemActionType reason, const std::optional<UserItem>& reward = std::nullopt);
void ReportBorrowedFriend();

} // namespace kv::PlayerRecord
