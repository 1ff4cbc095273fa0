/*
 * Lays a ring of quads over a camera's viewport, transparent inside and shaded outside, stretched
 * to an ellipse by the viewport's shape.
 */
#include "engine/render/PostEffect.h"

#include "engine/render/Camera.h"
#include "engine/scene/ClassTable.h"

namespace kv {

COMPONENT(PostEffect, FIELD(shade))

namespace {

constexpr int kSegments = 24;
constexpr float kClearRadius = 0.4f; // of the viewport
// A corner is 0.707 from the centre. The straight edges between 24 segments come as near as 0.714,
// so they still enclose it.
constexpr float kDarkRadius = 0.72f; // just beyond its corners

} // namespace

void PostEffect::Submit(DrawQueue& queue) {
    const Ref<Camera> camera = IsLive() ? node->Get<Camera>() : nullptr;
    if (!camera || !camera->IsLive())
        return;
    const Vec2 screen(kScreenWidth, kScreenHeight);
    const Vec2 corner = Vec2(camera->viewport.x, camera->viewport.y) * screen;
    const Vec2 size = Vec2(camera->viewport.width, camera->viewport.height) * screen;
    const auto at = [&](int segment, float radius) {
        const float angle = 2 * kPi * float(segment) / kSegments;
        const Vec2 point = corner + (Vec2(std::cos(angle), std::sin(angle)) * radius + 0.5f) * size;
        return DrawList::Vertex{{point, 0}, {0, 0}, radius == kDarkRadius ? shade : shade.WithAlpha(0)};
    };
    list.Clear();
    // Cuts off the ring where it leaves the viewport. Clear resets the clip, so this has to follow
    // it.
    list.SetClip(DrawList::Clip{corner, corner + size});
    for (int i = 0; i < kSegments; ++i)
        list.AddQuad(nullptr,
                     {at(i, kClearRadius), at(i, kDarkRadius), at(i + 1, kDarkRadius), at(i + 1, kClearRadius)});
    // The lowest order puts it beneath the other screen lists.
    queue.AddScreen(list, INT32_MIN);
}

} // namespace kv
