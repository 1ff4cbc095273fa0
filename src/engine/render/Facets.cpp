/*
 * Projects the corners of a placed mesh, drops triangles that would leave no mark in the view, and
 * lights the rest. Add puts each corner into a scratch array, MayShow judges triangles by it, and
 * Shade runs when a kept triangle first needs a corner. Output piles up over calls of Add until
 * Clear, with indices that count from the start of the shared vertex array.
 */
#include "engine/render/Facets.h"

namespace kv {

namespace {

constexpr Vec3 kToKeyLight{-0.38f, 0.48f, -0.79f};
constexpr float kHighlightTowardsEye = 0.25f;
constexpr float kMatteDullness = 0.12f;
constexpr float kSnapPixels = 1.0f / 128; // a rasteriser moves corners by less than this

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// The light that falls on one item.
class Lighting {
public:
    Lighting(const View& view, const View::Item& item)
        : item(item), sun(Rgb(view.sun.color)), toLight(Facets::ToKeyLight(view)),
          halfway(Normalized(toLight - view.orientation * kForward * kHighlightTowardsEye)), turn(item.transform) {
        // Makes the inverse transpose of a transform without shear, which keeps normals square to
        // scaled faces: an axis of length 2 becomes one of length 0.5. The floor avoids a division
        // by zero for a flattened axis.
        for (int axis = 0; axis < 3; ++axis)
            turn[axis] /= std::max(SqrLength(turn[axis]), 1e-8f);
    }

    Facets::Vertex Shade(const Mesh::Vertex& vertex, const Vec4& position) const {
        const Vec3 normal = Normalized(turn * vertex.normal);
        const float glow = std::max(float(vertex.glow) / 255, item.flash), gloss = float(vertex.gloss) / 255;
        const Vec3 own = Vec3(vertex.color.r, vertex.color.g, vertex.color.b) * Rgb(item.tint);
        const Vec3 lit = glm::mix(own * glm::mix(sun, Vec3(1), glow), Vec3(255), item.flash);
        const glm::ivec4 bytes(glm::clamp(Vec4(lit, float(vertex.color.a) * item.tint.a), 0.0f, 255.0f) + 0.5f);
        // At full glow the first value no longer depends on the normal; it is what a normal
        // pointing straight up would get.
        return {position,
                {glm::mix(Dot(normal, toLight), toLight.y, glow), Dot(normal, halfway) - kMatteDullness * (1 - gloss)},
                {uint8_t(bytes.r), uint8_t(bytes.g), uint8_t(bytes.b), uint8_t(bytes.a)}};
    }

private:
    const View::Item& item;
    // Initialised in this order: halfway is computed from toLight.
    Vec3 sun, toLight, halfway;
    glm::mat3 turn; // of normals
};

} // namespace

Vec3 Facets::ToKeyLight(const View& view) {
    return view.orientation * Normalized(kToKeyLight);
}

void Facets::Clear() {
    vertices.clear();
    indices.clear();
}

void Facets::Add(const View& view, const PlacedMesh& placed, std::span<const uint32_t> triangleIndices) {
    const Mat4 toClip = view.worldToClip * placed.item->transform;
    corners.clear();
    for (const Mesh::Vertex& vertex : placed.mesh->vertices) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        // The floor on w keeps the division finite for corners at or behind the eye. Their pixels
        // are meaningless, but MayShow decides such triangles by w alone.
        corners.push_back({clip, (Vec2(clip) / std::max(clip.w, view.nearDistance) + 1.0f) * view.size / 2.0f});
    }

    const Lighting lighting(view, *placed.item);
    for (size_t first = 0; first < triangleIndices.size(); first += 3) {
        const std::span<const uint32_t> triangle = triangleIndices.subspan(first, 3);
        if (!MayShow(view, corners[triangle[0]], corners[triangle[1]], corners[triangle[2]]))
            continue;
        for (const uint32_t index : triangle) {
            Corner& corner = corners[index];
            // Corners shared by several triangles are shaded once, and those that belong to
            // dropped triangles not at all.
            if (corner.added == kNotAdded) {
                corner.added = uint32_t(vertices.size());
                vertices.push_back(lighting.Shade(placed.mesh->vertices[index], corner.clip));
            }
            indices.push_back(corner.added);
        }
    }
}

bool Facets::MayShow(const View& view, const Corner& a, const Corner& b, const Corner& c) {
    if (std::min({a.clip.w, b.clip.w, c.clip.w}) < view.nearDistance)
        return std::max({a.clip.w, b.clip.w, c.clip.w}) > view.nearDistance;
    const Vec2 ab = b.pixel - a.pixel, ac = c.pixel - a.pixel;
    if (ab.x * ac.y > ab.y * ac.x) // anticlockwise: seen from behind
        return false;

    const Vec2 low = glm::max(glm::min(a.pixel, glm::min(b.pixel, c.pixel)) - kSnapPixels, 0.0f);
    const Vec2 high = glm::min(glm::max(a.pixel, glm::max(b.pixel, c.pixel)) + kSnapPixels, view.size);
    if (low.x >= high.x || low.y >= high.y)
        return false;
    // With one sample a pixel, what lies between the centres of two pixels leaves no mark.
    const glm::ivec2 firstCentre(low + 0.5f), endCentre(high + 0.5f);
    // A box from 10.4 to 11.4 gives 10 and 11 and holds the centre at 10.5; one from 10.6 to 11.4
    // gives 11 twice and holds none.
    return view.multisampled || (firstCentre.x < endCentre.x && firstCentre.y < endCentre.y);
}

} // namespace kv
