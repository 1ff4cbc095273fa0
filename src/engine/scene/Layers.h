#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kv {

class Data;

// A set of the 32 layers that nodes stand on. Files give it as a list of layers, or as "all".
struct LayerMask {
    uint32_t bits = ~0u;

    bool Has(int layer) const { return bits >> layer & 1; }
    bool operator==(const LayerMask&) const = default;
};

void Read(const Data& data, LayerMask& mask);

// The layers' names are those of content/layers.yaml. An unknown name throws a DataError.
namespace Layers {

int Named(std::string_view name);
int FromData(const Data& nameOrNumber);
LayerMask Mask(std::initializer_list<std::string_view> names);

} // namespace Layers
} // namespace kv
