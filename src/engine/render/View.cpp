/*
 * Aims a camera and picks from its view the items worth drawing, each with a mesh to suit its size
 * in pixels. Aim must come first, as the measuring, the culling and Cast rely on the matrix, near
 * distance and focal length that it sets. A Cast points into the view's items, so these must stay
 * in place while it is used.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kv {

namespace {

constexpr float kShadowReach = 4;
constexpr float kLargestActor = 9; // radius
constexpr float kSmallestScale = 1e-3f;

// A software rasteriser cannot afford a full field in full detail, and in a swarm nobody looks at a single knight.
constexpr size_t kTriangleBudget = 30'000;

struct Economy {
    float largestPixels; // of the things that it applies to
    float fineness;
    float detail;
};

// Applied in turn until the budget is met, later steps overwriting earlier ones. An actor with a
// radius of 50 pixels can get detail 0.7 and then 0.42, but not 0.24.
constexpr Economy kEconomies[] = {{200, 0.62f, 0.7f}, {70, 0.39f, 0.42f}, {30, 0.24f, 0.24f}};

size_t CountTriangles(const std::vector<PlacedMesh>& meshes) {
    size_t triangles = 0;
    for (const PlacedMesh& placed : meshes)
        triangles += placed.mesh->indices.size() / 3;
    return triangles;
}

void KeepToBudget(const View& view, std::vector<PlacedMesh>& meshes) {
    for (const Economy& economy : kEconomies) {
        if (view.oversampling > 1 || CountTriangles(meshes) <= kTriangleBudget)
            return;
        for (PlacedMesh& placed : meshes) {
            const float pixelsPerUnit = view.PixelsPerUnitAt(placed.item->transform[3]) * placed.scale;
            if (placed.mesh->bounds.radius * pixelsPerUnit < economy.largestPixels) {
                placed.detail = economy.detail;
                placed.mesh = &placed.item->part->MeshFor(pixelsPerUnit * economy.fineness);
            }
        }
    }
}

} // namespace

void View::Aim(const Vec3& position, const Quat& rotation, float fieldOfView, float near, float far) {
    const Mat4 projection = glm::perspectiveLH_NO(fieldOfView * kDegToRad, size.x / size.y, near, far);
    // The conjugate undoes a unit rotation, turning world into camera space.
    worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    eye = position;
    orientation = rotation;
    nearDistance = near;
    // At 60 degrees and 1280 pixels of height this is about 1109, so a unit 10 away measures some
    // 111 pixels.
    focalLength = projection[1][1] * size.y / 2;
}

float View::PixelsPerUnitAt(const Vec3& point) const {
    return focalLength / std::max((worldToClip * Vec4(point, 1)).w, nearDistance);
}

bool View::Sees(const Sphere& sphere) const {
    const Vec4 clip = worldToClip * Vec4(sphere.centre, 1);
    // The most by which a sphere's radius can change clip.x or clip.y against w. The test may keep
    // a sphere just outside the sides, but drops none that reaches in.
    const Vec2 reach = sphere.radius * (1.0f + 2 * focalLength / size);
    return clip.w + sphere.radius > nearDistance && std::abs(clip.x) < clip.w + reach.x &&
           std::abs(clip.y) < clip.w + reach.y;
}

Cast::Cast(const View& view) {
    for (const View::Item& item : view.items) {
        const float scale = LargestScale(item.transform);
        if (scale < kSmallestScale || item.tint.a <= 0 || item.part->shapes.empty())
            continue;
        const Mesh& mesh = item.part->MeshFor(view.PixelsPerUnitAt(item.transform[3]) * scale);
        const float radius = mesh.bounds.radius * scale;
        // The extra reach keeps items that are out of sight themselves but may cast a shadow into
        // view.
        if (!view.Sees({item.transform * Vec4(mesh.bounds.centre, 1), radius + kShadowReach}))
            continue;
        (radius > kLargestActor && item.tint.a >= 1 ? scenery : actors).push_back({&item, &mesh, scale, 1});
        hasShadows |= item.receivesShadow && view.sun.shadows;
    }
    // Scenery neither counts towards the budget nor loses detail.
    KeepToBudget(view, actors);
    for (std::vector<PlacedMesh>* meshes : {&scenery, &actors}) {
        // Being stable, the sort keeps items at equal distances in the view's order.
        std::ranges::stable_sort(*meshes, {}, [&](const PlacedMesh& placed) {
            return SqrLength(Vec3(placed.item->transform[3]) - view.eye);
        });
    }
}

} // namespace kv
