/*
 * Turns the hulls of placed meshes into triangles for outlines and ground shadows, starting afresh
 * with each Trace. For one hull, FindLinks keeps the edges between a face turned to the source
 * (eye or sun) and one turned away, JoinLinks projects them and merges nearly straight runs into
 * segments, and Stroke or FillShadow makes vertices from the result. These steps pass their work
 * on through `facing`, `links`, `linkFrom` and `segments`, which the next hull overwrites. So they
 * must run in this order, hull by hull, and one object cannot serve two threads at once.
 */
#include "engine/render/Silhouettes.h"

namespace kv {

namespace {

constexpr float kOutlineUnits = 0.095f;
constexpr float kOutlineGrowth = 0.6f;     // from close by, lines grow more slowly than shapes do
constexpr float kFullOutlineRadius = 0.7f; // smaller shapes get thinner lines
constexpr float kThinnestOutlinePixels = 1.25f;
constexpr float kSmallestOutlinedPixels = 3;
constexpr float kOutlineInsidePixels = 0.5f;
constexpr float kBiasPixels = 5;
constexpr float kLeastBias = 0.004f;

// Edges are joined into one stroke while the corner between them stands out less than this.
constexpr float kStraightPixels = 0.25f;

constexpr Color kShadowColor{0.05f, 0.12f, 0.3f, 0.26f};
constexpr float kSmallestCasterPixels = 8;
constexpr float kSmallestSoftCasterPixels = 12;
constexpr float kShadowRimPixels = 0.3f;
// Limits how far a low sun stretches shadows: with a direction of unit length, a point one unit
// high lands less than 5 units away.
constexpr float kLowestSun = 0.2f;

Sphere Placed(const Sphere& sphere, const PlacedMesh& placed) {
    return {placed.item->transform * Vec4(sphere.centre, 1), sphere.radius * placed.scale};
}

// Gives pixels from the middle of the view, so clip.x = w lands at half the width. Clamping w
// keeps points at or behind the eye from dividing by zero or flipping over. The bias enters the
// depth alone, so a line moves nearer without shifting on the screen.
Vec3 Project(const View& view, const Mat4& toClip, const Vec4& bias, const Vec3& point) {
    const Vec4 clip = toClip * Vec4(point, 1);
    const float w = std::max(clip.w, view.nearDistance);
    return {Vec2(clip) * view.size / (2 * w), (clip.z + bias.z) / (w + bias.w)};
}

// The area is the chord's length times the corner's distance from it, so comparing squares needs
// no root or division. From (0, 0) to (20, 0) with tolerance 0.25, a corner at (10, 0.2) gives 16
// <= 25 and is straight; at (10, 0.3) it gives 36 and is not. The second test rejects a path that
// doubles back.
bool IsStraight(Vec2 from, Vec2 corner, Vec2 to, float tolerance) {
    const Vec2 chord = to - from, leg = corner - from;
    const float area = chord.x * leg.y - chord.y * leg.x, squaredLength = glm::dot(chord, chord);
    return area * area <= tolerance * tolerance * squaredLength && glm::dot(leg, leg) <= squaredLength;
}

float OutlinePixels(const Mesh::Hull& hull, float radius, float pixelsPerUnit) {
    if (hull.softOutline)
        return 1;
    const float inBattle =
        kOutlineUnits * kBattlePixelsPerUnit * hull.outline * std::min(1.0f, radius / kFullOutlineRadius);
    // The minimum holds at battle scale, before the growth. At twice that scale a line is 2^0.6,
    // or about 1.5 times, as wide.
    return std::max(inBattle, kThinnestOutlinePixels) * std::pow(pixelsPerUnit / kBattlePixelsPerUnit, kOutlineGrowth);
}

} // namespace

void Silhouettes::Trace(const View& view, std::span<const PlacedMesh> meshes, bool withShadows) {
    outlines.clear();
    shadows.clear();
    shadowIndices.clear();
    shadowRims.clear();
    const Vec3 slant = view.sun.direction / std::max(-view.sun.direction.y, kLowestSun);
    Mat4 flatten(1);
    // Maps (x, y, z) to (x + y * slant.x, 0, z + y * slant.z). With the default sun, a point 2
    // units high lands about 0.82 along x and -0.68 along z from its foot.
    flatten[1] = {slant.x, 0, slant.z, 0};
    for (const PlacedMesh& placed : meshes) {
        Outline(view, placed);
        if (withShadows && placed.item->castsShadow && placed.item->tint.a >= 1)
            Shadow(view, placed, flatten);
    }
}

void Silhouettes::Outline(const View& view, const PlacedMesh& placed) {
    const View::Item& item = *placed.item;
    // Taking the eye into model space once lets FindLinks use the hull's planes untransformed.
    // This needs a transform that has an inverse.
    const Vec4 eye = glm::inverse(item.transform) * Vec4(view.eye, 1);
    Pen pen{.toClip = view.worldToClip * item.transform, .detail = placed.detail};
    for (const Mesh::Hull& hull : placed.mesh->hulls) {
        if (hull.outline <= 0)
            continue;
        const Sphere bounds = Placed(hull.bounds, placed);
        const float pixelsPerUnit = view.PixelsPerUnitAt(bounds.centre);
        // Soft outlines count the detail twice and so vanish sooner: at detail 0.42 a plain hull
        // needs a radius of about 7 pixels, a soft one 17.
        const float pixels = bounds.radius * pixelsPerUnit * placed.detail * (hull.softOutline ? placed.detail : 1);
        if (pixels < kSmallestOutlinedPixels || !view.Sees(bounds))
            continue;

        pen.inside = kOutlineInsidePixels * view.oversampling;
        // An enlarged model is inked like one seen from closer by.
        const float enlargement = std::max(placed.scale, 1.0f);
        const float width =
            OutlinePixels(hull, bounds.radius / enlargement, pixelsPerUnit * enlargement / view.oversampling);
        // The two sides add up to the width, in oversampled pixels; the inner part overlaps the
        // shape.
        pen.outside = width * view.oversampling - pen.inside;
        pen.color = Premultiplied(Lerp(hull.ink * item.tint, Color::White.WithAlpha(item.tint.a), item.flash / 2));
        // Drawn a little towards the eye, or the shape's own bulge would cut into the line.
        const float bias =
            std::min(kBiasPixels * enlargement * view.oversampling / pixelsPerUnit, hull.thickness * placed.scale) +
            kLeastBias;
        // With w = 0 this is a pure offset in clip space, which Project can add to any transformed
        // point.
        pen.bias = view.worldToClip * Vec4(Normalized(view.eye - bounds.centre) * bias, 0);

        FindLinks(hull, eye, false);
        JoinLinks(view, hull, pen);
        Stroke(view, pen, outlines);
    }
}

void Silhouettes::Shadow(const View& view, const PlacedMesh& placed, const Mat4& flatten) {
    const View::Item& item = *placed.item;
    // The sun has only a direction, hence w = 0: the planes' distances then play no part in which
    // faces it lights.
    const Vec4 sun = glm::inverse(item.transform) * Vec4(-view.sun.direction, 0);
    const float pixelsPerUnit = view.PixelsPerUnitAt(item.transform[3]) * placed.scale * std::sqrt(placed.detail);
    const Pen pen{.toClip = view.worldToClip * flatten * item.transform,
                  .outside = kShadowRimPixels,
                  .inside = kShadowRimPixels,
                  .color = Premultiplied(kShadowColor),
                  .detail = placed.detail};
    for (const Mesh::Hull& hull : placed.mesh->hulls) {
        const float pixels = hull.bounds.radius * pixelsPerUnit;
        if (!hull.castsShadow || pixels * (hull.convex ? 1 : placed.detail) < kSmallestCasterPixels)
            continue;
        const Sphere bounds = Placed(hull.bounds, placed);
        // The flattened sphere is stretched along the slant, by about 1.13 with the default sun;
        // the doubled radius leaves room for that.
        if (bounds.centre.y < 0 || !view.Sees({flatten * Vec4(bounds.centre, 1), 2 * bounds.radius}))
            continue;

        // Buried edges are kept, since the fan in FillShadow needs an unbroken loop.
        FindLinks(hull, sun, true);
        JoinLinks(view, hull, pen);
        FillShadow(view, hull, pen);
        if (pixels >= kSmallestSoftCasterPixels)
            Stroke(view, pen, shadowRims);
    }
}

void Silhouettes::FillShadow(const View& view, const Mesh::Hull& hull, const Pen& pen) {
    const auto add = [&](Vec2 point) {
        // Offset zero puts each vertex on the middle of a line, where the colour is full.
        shadows.push_back({{point * 2.0f / view.size, 0}, {0, 0}, {0, 1}, pen.color});
        return uint32_t(shadows.size() - 1);
    };
    if (hull.convex) {
        // A fan from the first corner. Neighbouring segments share their ends.
        if (segments.size() < 3)
            return;
        const uint32_t first = add(segments.front().from);
        uint32_t from = add(segments[1].from);
        // The last segment only leads back to the first corner, so it adds no triangle: six
        // segments give four. A new vertex is made where a segment does not start at its
        // predecessor's end.
        for (size_t i = 1; i + 1 < segments.size(); ++i) {
            if (i > 1 && segments[i].from != segments[i - 1].to)
                from = add(segments[i].from);
            const uint32_t to = add(segments[i].to);
            shadowIndices.insert(shadowIndices.end(), {first, from, to});
            from = to;
        }
        return;
    }
    // UINT32_MAX marks a corner without a vertex yet, so faces that share one project it once.
    cornerShadow.assign(hull.corners.size(), UINT32_MAX);
    for (size_t face = 0; face < hull.faces.size(); ++face) {
        if (!facing[face])
            continue;
        for (const uint32_t corner : hull.faces[face].corners) {
            if (cornerShadow[corner] == UINT32_MAX)
                cornerShadow[corner] = add(Project(view, pen.toClip, pen.bias, hull.corners[corner]));
            shadowIndices.push_back(cornerShadow[corner]);
        }
    }
}

void Silhouettes::FindLinks(const Mesh::Hull& hull, const Vec4& source, bool withBuried) {
    // Never shrinks, so entries past this hull's faces may be left from an earlier hull.
    facing.resize(std::max(facing.size(), hull.faces.size()));
    for (size_t face = 0; face < hull.faces.size(); ++face)
        facing[face] = glm::dot(hull.faces[face].plane, source) > 0;

    links.clear();
    linkFrom.assign(hull.corners.size(), UINT32_MAX);
    for (const Mesh::Edge& edge : hull.edges) {
        // An edge without a second face counts as turned away there, so the rim of an open hull is
        // traced too.
        const bool front = facing[edge.face], otherFront = edge.otherFace != Mesh::kNoFace && facing[edge.otherFace];
        if (front == otherFront || (edge.buried && !withBuried))
            continue;
        // Follows the facing side's direction, so that one link ends where the next begins.
        links.push_back(front ? Link{edge.from, edge.to} : Link{edge.to, edge.from});
        // If several links leave a corner, the last is found here; JoinLinks still reaches the
        // others through its outer loop.
        linkFrom[links.back().from] = uint32_t(links.size() - 1);
    }
}

void Silhouettes::JoinLinks(const View& view, const Mesh::Hull& hull, const Pen& pen) {
    const auto project = [&](uint32_t corner) { return Project(view, pen.toClip, pen.bias, hull.corners[corner]); };
    segments.clear();
    for (Link& first : links) {
        if (std::exchange(first.followed, true))
            continue;
        Segment segment{project(first.from), project(first.to)};
        // Ends at a corner that no link leaves, as UINT32_MAX is past the end, or at a link
        // already followed, which closes a loop.
        for (uint32_t next = linkFrom[first.to]; next < links.size() && !std::exchange(links[next].followed, true);
             next = linkFrom[links[next].to]) {
            const Vec3 point = project(links[next].to);
            // Less detail tolerates more: at 0.24 a corner may stand out by about one pixel.
            if (!IsStraight(segment.from, segment.to, point, kStraightPixels / pen.detail)) {
                segments.push_back(segment);
                segment.from = segment.to;
            }
            segment.to = point;
        }
        segments.push_back(segment);
    }
}

void Silhouettes::Stroke(const View& view, const Pen& pen, std::vector<Vertex>& vertices) const {
    const Vec3 toDevice(2.0f / view.size, 1);
    // Half the line's width plus half a pixel for the fade: 1.5 outside and 0.5 inside give 1.5.
    const float reach = (pen.outside + pen.inside + 1) / 2;
    for (const auto& [from, to] : segments) {
        const float length = glm::distance(Vec2(from), Vec2(to));
        // Also keeps the division below from meeting a zero length.
        if (length < 0.5f)
            continue;
        // `along` carries the change of depth per pixel. As links run clockwise, its left side
        // points out of the shape.
        const Vec3 along = (to - from) / length, outwards(-along.y, along.x, 0);
        const Vec3 middle = (from + to) / 2.0f + outwards * ((pen.outside - pen.inside) / 2);
        const float span = length + reach;
        // For length 10 and reach 1.5 the corners are (-11.5, 1.5), (11.5, 1.5) and (0, -4.5). At
        // -1.5 across, the triangle still extends 5.75 to each side, more than the line's half
        // length of 5.
        for (const Vec2 offset : {Vec2(-span, reach), Vec2(span, reach), Vec2(0, -3 * reach)}) {
            vertices.push_back(
                {(middle + along * offset.x + outwards * offset.y) * toDevice, offset, {length / 2, reach}, pen.color});
        }
    }
}

} // namespace kv
