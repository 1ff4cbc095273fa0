#pragma once

#include <algorithm>
#include <vector>

namespace kv {

// The knight panel's rows keep the places that they had when their list was last shown, for as long as the play scene
// lasts: a gun bought or rested, or a hero bought, would otherwise move at the next visit, and a tap meant for one row
// would land on another. The list's own order places the rows that were not listed before, each after the one that it
// follows there. `shown` holds the keys of the last listing, and then of this one; a key that stands for several items
// takes them in the list's order.
template <class Item, class Key, class KeyOf>
std::vector<Item> KeepPlaces(const std::vector<Item>& fresh, std::vector<Key>& shown, KeyOf keyOf) {
    std::vector<bool> placed(fresh.size());
    std::vector<size_t> order; // into `fresh`
    for (const Key& key : shown) {
        for (size_t i = 0; i < fresh.size(); ++i) {
            if (!placed[i] && keyOf(fresh[i]) == key) {
                placed[i] = true;
                order.push_back(i);
                break;
            }
        }
    }
    for (size_t i = 0; i < fresh.size(); ++i) {
        if (placed[i])
            continue;
        const auto after = i == 0 ? order.begin() : std::next(std::ranges::find(order, i - 1));
        order.insert(after, i);
        placed[i] = true;
    }

    std::vector<Item> kept;
    shown.clear();
    for (const size_t i : order) {
        kept.push_back(fresh[i]);
        shown.push_back(keyOf(fresh[i]));
    }
    return kept;
}

} // namespace kv
