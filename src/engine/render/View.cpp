#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kv {

namespace {

constexpr float kShadowReach = 4;
constexpr float kSmallestScale = 1e-3f;

// In a great swarm nobody looks at a single knight, and a software rasteriser cannot afford them all in full.
constexpr int kCrowdTriangles = 45'000;
constexpr float kSmallPixels = 30;
constexpr float kCrowdDetail = 0.55f;

void ThinOutCrowd(const View& view, std::vector<PlacedMesh>& meshes) {
    size_t triangles = 0;
    for (const PlacedMesh& placed : meshes)
        triangles += placed.mesh->indices.size() / 3;
    if (triangles <= kCrowdTriangles)
        return;
    for (PlacedMesh& placed : meshes) {
        const float pixelsPerUnit = view.PixelsPerUnitAt(placed.item->transform[3]) * placed.scale;
        if (placed.mesh->bounds.radius * pixelsPerUnit < kSmallPixels) {
            placed.detail = kCrowdDetail;
            placed.mesh = &placed.item->part->MeshFor(pixelsPerUnit * kCrowdDetail);
        }
    }
}

} // namespace

void View::Aim(const Vec3& position, const Quat& rotation, float fieldOfView, float near, float far) {
    const Mat4 projection = glm::perspectiveLH_NO(fieldOfView * kDegToRad, size.x / size.y, near, far);
    worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    eye = position;
    orientation = rotation;
    nearDistance = near;
    focalLength = projection[1][1] * size.y / 2;
}

float View::PixelsPerUnitAt(const Vec3& point) const {
    return focalLength / std::max((worldToClip * Vec4(point, 1)).w, nearDistance);
}

bool View::Sees(const Sphere& sphere) const {
    const Vec4 clip = worldToClip * Vec4(sphere.centre, 1);
    const Vec2 reach = sphere.radius * (1.0f + 2 * focalLength / size);
    return clip.w + sphere.radius > nearDistance && std::abs(clip.x) < clip.w + reach.x &&
           std::abs(clip.y) < clip.w + reach.y;
}

std::vector<PlacedMesh> PlaceMeshes(const View& view) {
    std::vector<PlacedMesh> placed;
    for (const View::Item& item : view.items) {
        const float scale = LargestScale(item.transform);
        if (scale < kSmallestScale || item.tint.a <= 0 || item.part->shapes.empty())
            continue;
        const Mesh& mesh = item.part->MeshFor(view.PixelsPerUnitAt(item.transform[3]) * scale);
        if (view.Sees({item.transform * Vec4(mesh.bounds.centre, 1), mesh.bounds.radius * scale + kShadowReach}))
            placed.push_back({&item, &mesh, scale, 1});
    }
    ThinOutCrowd(view, placed);
    std::ranges::sort(placed, {}, [&](const PlacedMesh& p) { return SqrLength(Vec3(p.item->transform[3]) - view.eye); });
    return placed;
}

} // namespace kv
