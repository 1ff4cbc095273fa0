#pragma once

#include "data/QvInven.h"
#include "shop/ShopState.h"

namespace kv::playtest::Player {

// Something that the knight panel offers, and the way to it.
struct Wish {
    std::string name; // for the diary
    QvInven::Price price;
    float worth; // about the power gained for each coin or gem that it will cost in all
    ShopState::INVEN_TAB tab;
    std::vector<std::string> taps;
};

// The best value that the purse allows, with a few gems kept for spells.
std::optional<Wish> BestWish();

} // namespace kv::playtest::Player
