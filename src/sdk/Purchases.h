#pragma once

#include "engine/core/Callback.h"

#include <optional>

// The store's consumable products, by their place in the setting "purchases.products". A purchase that the store has
// charged stays open on the device, from one launch to the next, until the game says that it has delivered it.
namespace kv::sdk::Purchases {

struct Purchase {
    std::string order; // the store's name for it, never used twice
    int product = 0;
    std::string buyer; // whom the game named at the purchase: the store keeps it, and reads nothing into it
    std::string note;  // and what the game chose to remember with it
};

void Initialize(Action ready);
std::string PriceText(int product);

// `done` hears the purchase once it is charged and recorded, or none when the buyer cancelled or the payment failed.
void Buy(int product, const std::string& buyer, const std::string& note, Callback<std::optional<Purchase>> done);

// The charged purchases that have not been finished, oldest first.
std::vector<Purchase> Unfinished();
void Finish(const std::string& order);

} // namespace kv::sdk::Purchases
