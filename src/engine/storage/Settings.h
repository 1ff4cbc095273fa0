#pragma once

#include "engine/core/Data.h"

#include <string_view>

// What an operator may change without a new build: content/settings.yaml names every setting and gives its default.
namespace kv::Settings {

// The setting at a path of keys ("window.width"). Throws a DataError for one that the defaults do not name.
const Data& At(std::string_view path);

template <class T = std::string>
T Get(std::string_view path) {
    return At(path).As<T>();
}

// Lays values over the current ones for the engine's run. Throws a DataError for an unknown key, and for a value of
// another sort than its default.
void Apply(const Data& overrides);

} // namespace kv::Settings
