/*
 * Turns layer names and numbers into layer indices, and lists of them into masks with one bit per
 * layer.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Resources.h"

namespace kv {
namespace {

constexpr int kLayerCount = 32;

const Data& Names() {
    return Resources::Yaml("layers.yaml").At("names");
}

} // namespace

int Layers::Named(std::string_view name) {
    return Names().At(name).As<int>();
}

int Layers::FromData(const Data& nameOrNumber) {
    const std::string& text = nameOrNumber.Text();
    // Text made only of digits is the layer's own number: "31" passes, "32" fails.
    const bool isNumber = text.find_first_not_of("0123456789") == std::string::npos;
    const Data* number = isNumber ? &nameOrNumber : Names().Find(text);
    if (!number || number->As<int>() >= kLayerCount)
        nameOrNumber.Fail("unknown layer '" + text + "'");
    return number->As<int>();
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (std::string_view name : names)
        mask.bits |= 1u << Named(name);
    return mask;
}

void Read(const Data& data, LayerMask& mask) {
    // A default mask has every bit set, which "all" keeps; a list starts from zero, so layers 3
    // and 5 give 40.
    mask = {};
    if (data.IsScalar() && data.text == "all")
        return;
    mask.bits = 0;
    for (const Data& layer : data.List())
        mask.bits |= 1u << Layers::FromData(layer);
}

} // namespace kv
