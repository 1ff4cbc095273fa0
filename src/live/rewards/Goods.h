#pragma once

#include "engine/ui/Sprite.h"
#include "live/rewards/RewardType.h"
#include "server/protocol/Items.h"

// Handing out and naming the goods that the live features give.
namespace kv::Goods {

// These add to the player's holdings on the device, with the counters' animations. They tell the server nothing.
void GrantGold(int32_t amount);
void GrantGems(int32_t amount);
void Grant(eREWARD_TYPE kind, int32_t id, int32_t subId, int32_t amount);

// An amount of gold or gems, doubled while that currency's event is open.
int32_t WithEventBonus(ItemType currency, int32_t amount);

int32_t StrongestKnight(); // of those that the princess's level allows
Sprite Icon(const std::string& name);
Sprite IconOfKnight(int32_t knightOrHeroId);
std::string CouponLevel(int32_t level);

} // namespace kv::Goods
