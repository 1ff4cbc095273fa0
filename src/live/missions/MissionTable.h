#pragma once

#include "live/missions/DailyMissionStatus.h"

// What the table says of each mission.
namespace kv::MissionTable {

std::string Explanation(eDAILY_MISSION mission);

// The gold or gems that it pays at this moment, events included. None for a kind of reward that is neither.
std::optional<UserItem> Reward(eDAILY_MISSION mission);

} // namespace kv::MissionTable
