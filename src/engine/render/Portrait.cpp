/*
 * Places a camera so that a figure fills a square picture. Frame measures the figure along the
 * camera's axes, derives the distance from the larger side, and puts the parts at their pivots,
 * unposed.
 */
#include "engine/render/Portrait.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kv {

namespace {

constexpr float kFieldOfView = 12;
constexpr float kMargin = 1.1f;
constexpr float kMeasuringPixelsPerUnit = 30;

// The corners of the figure's bounding box along the camera's axes.
std::pair<Vec3, Vec3> Extent(const Figure& figure, const Quat& camera) {
    // Starts inside out, so the first vertex sets both corners. If there is none, low stays above
    // high and the fallback below is used.
    Vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (const Figure::Part& part : figure.parts) {
        for (const Mesh::Vertex& vertex : part.MeshFor(kMeasuringPixelsPerUnit).vertices) {
            const Vec3 point = glm::conjugate(camera) * (part.pivot + vertex.position);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return low.x <= high.x ? std::pair(low, high) : std::pair(-kOne, kOne);
}

} // namespace

View Portrait::Frame(const std::string& model) const {
    const Figure& figure = Figure::Load(model, skin);
    const Quat camera = Euler({pitch, turn, 0});
    const auto [low, high] = Extent(figure, camera);
    // A figure 2 wide and 3 tall at zoom 1 gets a span of 3.3 and a distance of about 15.7.
    const float span = std::max(high.x - low.x, high.y - low.y) * kMargin / zoom;
    const float distance = span / 2 / std::tan(kFieldOfView / 2 * kDegToRad);

    View view{.size = Vec2(float(size))};
    // The camera moves against the shift, which moves the model with it in the picture.
    const Vec3 position = camera * ((low + high) / 2.0f - Vec3(shift * span, distance));
    view.Aim(position, camera, kFieldOfView, distance / 4, distance * 4);
    for (const Figure::Part& part : figure.parts)
        view.items.push_back({&part, glm::translate(Mat4(1), part.pivot)});
    return view;
}

void Read(const Data& data, Portrait& portrait) {
    // A new key has to be added here as well as read below. Each present value is passed as the
    // fallback for its key.
    data.AllowKeys({"skin", "turn", "pitch", "zoom", "shift", "size"});
    portrait.skin = data.Get("skin", portrait.skin);
    portrait.turn = data.Get("turn", portrait.turn);
    portrait.pitch = data.Get("pitch", portrait.pitch);
    portrait.zoom = data.Get("zoom", portrait.zoom);
    portrait.shift = data.Get("shift", portrait.shift);
    portrait.size = data.Get("size", portrait.size);
}

} // namespace kv
