#include "engine/render/Silhouettes.h"

namespace kv {

namespace {

constexpr float kOutlineUnits = 0.065f;
constexpr float kFullOutlineRadius = 0.5f; // smaller shapes get thinner lines
constexpr float kThinnestOutlinePixels = 0.9f;
constexpr float kSmallestOutlinedPixels = 2;
constexpr float kOutlineInsideShare = 0.25f;
constexpr float kBiasPixels = 3;
constexpr float kLeastBias = 0.004f;

constexpr Color kShadowColor{0.07f, 0.1f, 0.28f, 0.3f};
constexpr float kSmallestCasterPixels = 8;
constexpr float kSmallestSoftCasterPixels = 22;
constexpr float kShadowRimPixels = 1;
constexpr float kShadowDetail = 0.6f;
constexpr float kLowestSun = 0.2f;

Pixel Premultiplied(const Color& color) {
    const auto byte = [&](float channel) { return uint8_t(Clamp01(channel) * Clamp01(color.a) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Sphere Placed(const Sphere& sphere, const PlacedMesh& placed) {
    return {placed.item->transform * Vec4(sphere.centre, 1), sphere.radius * placed.scale};
}

} // namespace

const Silhouettes::Strokes& Silhouettes::TraceOutlines(const View& view, std::span<const PlacedMesh> meshes) {
    strokes.vertices.clear();
    strokes.indices.clear();
    for (const PlacedMesh& placed : meshes)
        Outline(view, placed);
    return strokes;
}

const Silhouettes::Strokes& Silhouettes::TraceShadows(const View& view, std::span<const PlacedMesh> meshes) {
    strokes.vertices.clear();
    strokes.indices.clear();
    rims.clear();
    const Vec3 slant = view.sun.direction / std::max(-view.sun.direction.y, kLowestSun);
    Mat4 flatten(1);
    flatten[1] = {slant.x, 0, slant.z, 0};
    for (const PlacedMesh& placed : meshes) {
        if (placed.item->castsShadow && placed.item->tint.a >= 1)
            Shadow(view, placed, flatten);
    }
    strokes.indices.insert(strokes.indices.end(), rims.begin(), rims.end());
    return strokes;
}

void Silhouettes::Outline(const View& view, const PlacedMesh& placed) {
    const View::Item& item = *placed.item;
    const Vec4 eye = glm::inverse(item.transform) * Vec4(view.eye, 1);
    Pen pen{view.worldToClip * item.transform};
    for (const Mesh::Hull& hull : placed.mesh->hulls) {
        if (hull.outline <= 0)
            continue;
        const Sphere bounds = Placed(hull.bounds, placed);
        const float pixelsPerUnit = view.PixelsPerUnitAt(bounds.centre);
        if (bounds.radius * pixelsPerUnit < kSmallestOutlinedPixels || !view.Sees(bounds))
            continue;

        const float units = kOutlineUnits * hull.outline * std::min(1.0f, bounds.radius / kFullOutlineRadius);
        const float width = hull.softOutline ? 1 : std::max(units * pixelsPerUnit, kThinnestOutlinePixels);
        pen.inside = std::max(width * kOutlineInsideShare, 0.4f);
        pen.outside = width - pen.inside;
        pen.color = Premultiplied(Lerp(hull.ink * item.tint, Color::White.WithAlpha(item.tint.a), item.flash / 2));
        // Drawn a little towards the eye, or the shape's own bulge would cut into the line.
        const float bias = std::min(kBiasPixels / pixelsPerUnit, hull.thickness * placed.scale) + kLeastBias;
        pen.bias = view.worldToClip * Vec4(Normalized(view.eye - bounds.centre) * bias, 0);

        FindSilhouette(hull, eye, false);
        Stroke(view, hull, pen, strokes.indices);
    }
}

void Silhouettes::Shadow(const View& view, const PlacedMesh& placed, const Mat4& flatten) {
    const View::Item& item = *placed.item;
    const Vec4 sun = glm::inverse(item.transform) * Vec4(-view.sun.direction, 0);
    const float pixelsPerUnit = view.PixelsPerUnitAt(item.transform[3]) * placed.scale;
    const Pen pen{.toClip = view.worldToClip * flatten * item.transform,
                  .outside = kShadowRimPixels,
                  .inside = kShadowRimPixels,
                  .color = Premultiplied(kShadowColor)};
    for (const Mesh::Hull& hull : item.part->MeshFor(pixelsPerUnit * kShadowDetail).hulls) {
        const float pixels = hull.bounds.radius * pixelsPerUnit;
        if (!hull.castsShadow || pixels < kSmallestCasterPixels)
            continue;
        const Sphere bounds = Placed(hull.bounds, placed);
        if (bounds.centre.y < 0 || !view.Sees({flatten * Vec4(bounds.centre, 1), 2 * bounds.radius}))
            continue;

        FindSilhouette(hull, sun, true);
        if (hull.convex) {
            for (const auto& [from, to] : silhouette)
                Fill(view, pen, {hull.corners[silhouette.front().first], hull.corners[from], hull.corners[to]});
        } else {
            for (size_t face = 0; face < hull.faces.size(); ++face) {
                if (const auto& [a, b, c] = hull.faces[face].corners; facing[face])
                    Fill(view, pen, {hull.corners[a], hull.corners[b], hull.corners[c]});
            }
        }
        if (pixels >= kSmallestSoftCasterPixels)
            Stroke(view, hull, pen, rims);
    }
}

void Silhouettes::FindSilhouette(const Mesh::Hull& hull, const Vec4& source, bool withBuried) {
    facing.resize(std::max(facing.size(), hull.faces.size()));
    for (size_t face = 0; face < hull.faces.size(); ++face)
        facing[face] = glm::dot(hull.faces[face].plane, source) > 0;

    silhouette.clear();
    for (const Mesh::Edge& edge : hull.edges) {
        const bool front = facing[edge.face], otherFront = edge.otherFace != Mesh::kNoFace && facing[edge.otherFace];
        if (front != otherFront && (withBuried || !edge.buried))
            silhouette.push_back(front ? std::pair(edge.from, edge.to) : std::pair(edge.to, edge.from));
    }
}

void Silhouettes::Stroke(const View& view, const Mesh::Hull& hull, const Pen& pen, std::vector<uint32_t>& indices) {
    const Vec2 toPixels = view.size / 2.0f;
    const float halfWidth = (pen.outside + pen.inside + 1) / 2;
    const float shift = (pen.outside - pen.inside) / 2;
    for (const auto& [from, to] : silhouette) {
        const Vec4 a = pen.toClip * Vec4(hull.corners[from], 1), b = pen.toClip * Vec4(hull.corners[to], 1);
        if (std::min(a.w, b.w) < view.nearDistance)
            continue;
        const Vec2 start = Vec2(a) / a.w, end = Vec2(b) / b.w;
        const Vec2 pixels = (end - start) * toPixels;
        const float length = glm::length(pixels);
        if (length < 0.1f)
            continue;

        // Each stroke overshoots a little, which closes the wedge between it and the next.
        const Vec2 along = pixels * (pen.outside / 3 / length) / toPixels;
        const Vec2 out = Vec2(-pixels.y, pixels.x) / length / toPixels;
        const auto first = uint32_t(strokes.vertices.size());
        const Vec3 ends[] = {{start - along, (a.z + pen.bias.z) / (a.w + pen.bias.w)},
                             {end + along, (b.z + pen.bias.z) / (b.w + pen.bias.w)}};
        for (const Vec3& point : ends) {
            for (const float across : {-halfWidth, halfWidth})
                strokes.vertices.push_back({point + Vec3(out * (shift + across), 0), across, halfWidth, pen.color});
        }
        for (const uint32_t corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(first + corner);
    }
}

void Silhouettes::Fill(const View& view, const Pen& pen, const std::array<Vec3, 3>& corners) {
    if (corners[0] == corners[1] || corners[0] == corners[2])
        return;
    std::array<Vec4, 3> clip;
    std::ranges::transform(corners, clip.begin(), [&](const Vec3& corner) { return pen.toClip * Vec4(corner, 1); });
    if (std::min({clip[0].w, clip[1].w, clip[2].w}) < view.nearDistance)
        return;
    for (const Vec4& corner : clip) {
        strokes.indices.push_back(uint32_t(strokes.vertices.size()));
        strokes.vertices.push_back({Vec3(corner) / corner.w, 0, 1, pen.color});
    }
}

} // namespace kv
