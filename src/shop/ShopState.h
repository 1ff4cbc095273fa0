#pragma once

#include "engine/core/Object.h"

#include <map>
#include <vector>

namespace kv {

class QvUIListItemCannonball;
class QvUIListItemSpecial;
class QvUIListItemWeapon;

// What the director remembers for the knight-management panel and the stores.
struct ShopState {
    enum class INVEN_TAB { SPECIAL, WEAPON, CANNON };
    enum class INVEN_GUIDE { NONE, SPECIAL_UPGRADE }; // what the panel points out once it is built

    INVEN_TAB inven_tab = INVEN_TAB::WEAPON;
    INVEN_GUIDE inven_guide = INVEN_GUIDE::NONE;
    int kinghtGetRecentID = -1; // the hero bought last
    int cannonRecentSelected = 0;
    int knightPowerOnManage = 0;
    int knightNumberOnManage = 0;
    int knightStrongestOnManage = 0;
    int BuyGoldSlotIndex = 0;
    bool onArrangeKnightItem = false; // a list is being built
    bool needGobackStore = false;
    bool needUpdateSkillButton = false; // a purchase has disabled spell buttons
    float timeScaleOldKnightManage = 0;

    std::map<int, Ref<QvUIListItemWeapon>> dicListItemWeapon;
    std::map<int, Ref<QvUIListItemSpecial>> dicListItemSpecial;
    std::vector<Ref<QvUIListItemCannonball>> listListItemCannonball;
};

} // namespace kv
