/*
 * Writes a light into a view: a sun replaces the view's sun, so the last one applied wins, while
 * lamps multiply the tints of items and so add up.
 */
#include "engine/render/Light.h"

#include "engine/render/View.h"
#include "engine/scene/ClassTable.h"

namespace kv {

COMPONENT(Light, FIELD(color), FIELD(intensity), FIELD(range), FIELD(direction), FIELD(shadows))

namespace {

constexpr float kLampStrength = 0.2f;

} // namespace

Light::Light() : direction(View::Sun().direction) {}

void Light::ShineOn(View& view) const {
    if (range <= 0) {
        view.sun = {Normalized(direction), color * Color{intensity, intensity, intensity}, shadows};
        return;
    }
    for (View::Item& item : view.items) {
        if (item.receivesShadow)
            continue;
        // Fades linearly to nothing at the range: halfway there, an intensity of 1 gives a gain of
        // 0.1.
        const float gain =
            kLampStrength * intensity * Clamp01(1 - Distance(item.transform[3], node->Position()) / range);
        item.tint = item.tint * Color{1 + color.r * gain, 1 + color.g * gain, 1 + color.b * gain};
    }
}

} // namespace kv
