/*
 * Rebuilds a ribbon facing the main camera each time it is submitted, with three quads to a
 * segment: a solid middle and a fading edge on either side.
 */
#include "engine/render/Line.h"

#include "engine/render/Camera.h"
#include "engine/scene/ClassTable.h"

namespace kv {

COMPONENT(Line, FIELD(points), FIELD(width), FIELD(color))

namespace {

constexpr float kFeather = 0.05f; // about a pixel

} // namespace

void Line::Submit(DrawQueue& queue) {
    const Ref<Camera> camera = IsLive() ? Camera::Main() : nullptr;
    if (!camera)
        return;
    const float half = width / 2;
    // A width of 0.2 puts these at -0.15, -0.1, 0.1 and 0.15.
    const std::pair<float, Color> stripes[] = {
        {-half - kFeather, color.WithAlpha(0)}, {-half, color}, {half, color}, {half + kFeather, color.WithAlpha(0)}};
    list.Clear();
    // Fewer than two points add no quads.
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = node->ToWorld(points[i - 1]), to = node->ToWorld(points[i]);
        // Square to both the segment and the view direction, so the ribbon shows its full width.
        const Vec3 side = Normalized(Cross(to - from, camera->node->Forward()));
        const auto at = [&](const Vec3& point, size_t stripe) {
            return DrawList::Vertex{point + side * stripes[stripe].first, {0, 0}, stripes[stripe].second};
        };
        for (size_t s = 1; s < std::size(stripes); ++s)
            list.AddQuad(nullptr, {at(from, s - 1), at(from, s), at(to, s), at(to, s - 1)});
    }
    queue.AddWorld(list, node->layer, DrawQueue::Depth::Tested);
}

} // namespace kv
