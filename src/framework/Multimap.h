#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace kv {

// A map from a key to an ordered list of values.
template <class Key, class Item>
class Multimap {
public:
    using List = std::vector<Item>;

    // Reading a key that is absent leaves it present, with an empty list.
    List& operator[](const Key& key) { return _items[key]; }

    void Add(const Key& key, Item value) { _items[key].push_back(std::move(value)); }

    // Removes the first equal value. The key stays, even with an empty list.
    bool Remove(const Key& key, const Item& value) {
        if (!ContainsValue(key, value))
            return false;
        List& list = _items[key];
        list.erase(std::ranges::find(list, value));
        return true;
    }

    bool RemoveAll(const Key& key) { return _items.erase(key) > 0; }
    void Clear() { _items.clear(); }

    bool ContainsKey(const Key& key) const { return _items.contains(key); }
    bool ContainsValue(const Key& key, const Item& value) const {
        return ContainsKey(key) && std::ranges::count(_items.at(key), value) > 0;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& [key, list] : _items)
            keys.push_back(key);
        return keys;
    }

    std::vector<List> Values() const {
        std::vector<List> values;
        for (const auto& [key, list] : _items)
            values.push_back(list);
        return values;
    }

    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }

private:
    std::map<Key, List> _items;
};

} // namespace kv
