#pragma once

#include "engine/core/Callback.h"

// The store's consumable products, by their place in the setting "purchases.products".
namespace kv::sdk::Purchases {

void Initialize(Action ready);
std::string PriceText(int product);
void Buy(int product, Callback<bool> done);

} // namespace kv::sdk::Purchases
