/*
 * Bakes shapes into one mesh for a given number of pixels per unit. Each shape is tessellated and
 * welded into a hull, whose faces and edges serve outlines and shadows. A second pass appends the
 * surfaces, without specks and without faces buried in opaque convex shapes, and puts opaque
 * triangles before translucent ones. Shapes, surfaces and hulls share their indices until Trim
 * erases hulls, so Trim must come last.
 */
#include "engine/render/model/Mesh.h"

#include "engine/render/Bitmap.h"

namespace kv {

namespace {

constexpr float kWeldStepsPerUnit = 2048;
// Faces less than about 0.8 degrees apart count as one flat side.
constexpr float kCoplanarCosine = 0.9999f;
constexpr float kBurialDepth = 1e-3f;
constexpr Color kInk = Color::Bytes(38, 24, 52);
constexpr float kInkShare = 0.8f;

// Ornaments too small to make out are left out; in the coarsest meshes, which are for swarms, larger ones too.
constexpr float kSpeckPixels = 1.1f;
constexpr float kSwarmSpeckPixels = 2.3f;
// Of the levels that Figure bakes, only the coarsest falls below this, at 21 / 1.6³ = 5.1.
constexpr float kSwarmPixelsPerUnit = 6;
constexpr float kLargestOrnament = 0.4f; // of the whole mesh

bool IsSpeck(const Mesh::Hull& hull, const Mesh& mesh, float pixelsPerUnit) {
    const float limit = pixelsPerUnit < kSwarmPixelsPerUnit ? kSwarmSpeckPixels : kSpeckPixels;
    // At 21 pixels per unit the limit is a radius of 1.1 / 21 = 0.052. The share of the whole
    // keeps a tiny mesh from vanishing: a shape that makes up all of it is never a speck.
    return hull.bounds.radius < std::min(limit / pixelsPerUnit, mesh.bounds.radius * kLargestOrnament);
}

Sphere Enclose(const std::vector<Vec3>& points) {
    if (points.empty())
        return {};
    Vec3 low = points.front(), high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Centred on the bounding box, the sphere holds every point but need not be the smallest that
    // does.
    Sphere sphere{(low + high) / 2.0f};
    for (const Vec3& point : points)
        sphere.radius = std::max(sphere.radius, Distance(point, sphere.centre));
    return sphere;
}

// The signed distance from the plane, above 0 on the side that the normal points to. It needs a
// normal of length 1, as HullOf makes it.
float Height(const Vec4& plane, const Vec3& point) {
    return Dot(plane, point) + plane.w;
}

// For each vertex, its index among the distinct corners that it adds to the hull.
std::vector<uint32_t> Weld(const Surface& surface, Mesh::Hull& hull) {
    // Vertices at one place must become one corner, or FindEdges could not tell that their faces
    // meet.
    std::map<std::array<int, 3>, uint32_t> known;
    std::vector<uint32_t> welded;
    for (const Surface::Vertex& vertex : surface.vertices) {
        // The offset keeps round numbers, which models are full of, away from the borders between steps.
        const glm::ivec3 step(glm::floor(vertex.position * kWeldStepsPerUnit + 0.37f));
        const auto [entry, isNew] = known.try_emplace({step.x, step.y, step.z}, uint32_t(hull.corners.size()));
        if (isNew)
            hull.corners.push_back(vertex.position);
        welded.push_back(entry->second);
    }
    return welded;
}

void FindEdges(Mesh::Hull& hull) {
    // Neighbours that wind alike run along their common edge in opposite directions, so a face
    // with 2 to 1 completes the edge that another left open as 1 to 2. An edge without a partner
    // keeps kNoFace. Sides that welding shrank to a point are skipped.
    std::map<std::pair<uint32_t, uint32_t>, size_t> open;
    for (uint32_t face = 0; face < hull.faces.size(); ++face) {
        for (size_t i = 0; i < 3; ++i) {
            const uint32_t from = hull.faces[face].corners[i], to = hull.faces[face].corners[(i + 1) % 3];
            if (const auto twin = open.find({to, from}); twin != open.end()) {
                hull.edges[twin->second].otherFace = face;
            } else if (from != to) {
                open[{from, to}] = hull.edges.size();
                hull.edges.push_back({from, to, face, Mesh::kNoFace, false});
            }
        }
    }
    // An edge within a flat side is never on the silhouette.
    std::erase_if(hull.edges, [&](const Mesh::Edge& edge) {
        return edge.otherFace != Mesh::kNoFace &&
               Dot(hull.faces[edge.face].plane, hull.faces[edge.otherFace].plane) > kCoplanarCosine;
    });
}

Color InkFor(const Shape::Finish& finish) {
    const Color body = Lerp(finish.from, finish.to, 0.5f);
    // An ink of the shape's own wins. Otherwise squaring darkens the body's middle tones, 0.5 to
    // 0.25, before four fifths of kInk are mixed in; a soft outline takes the body colour as it
    // is.
    return finish.ink.value_or(finish.softOutline ? body : Lerp(body * body, kInk.WithAlpha(body.a), kInkShare));
}

Mesh::Hull HullOf(const Shape& shape, const Surface& surface) {
    const Shape::Finish& finish = shape.finish;
    Mesh::Hull hull{.convex = shape.IsConvexSolid(),
                    .castsShadow = finish.castsShadow && !finish.IsTranslucent() && shape.size.y > 0,
                    .outline = finish.outline,
                    .softOutline = finish.softOutline,
                    .ink = InkFor(finish)};
    const std::vector<uint32_t> welded = Weld(surface, hull);
    hull.bounds = Enclose(hull.corners);
    // Ends as the distance from the centre to the nearest face plane, at most the radius: 0.5 for
    // a box of 2 by 1 by 2.
    hull.thickness = hull.bounds.radius;
    for (const auto& [a, b, c] : surface.triangles) {
        const Vec3 origin = surface.vertices[a].position;
        const Vec3 normal =
            glm::normalize(Cross(surface.vertices[b].position - origin, surface.vertices[c].position - origin));
        // Faces keep the order of the surface's triangles, because Bury marks buriedFaces by the
        // one and Append reads it by the other.
        hull.faces.push_back({Vec4(normal, -Dot(normal, origin)), {welded[a], welded[b], welded[c]}});
        hull.thickness = std::min(hull.thickness, std::abs(Height(hull.faces.back().plane, hull.bounds.centre)));
    }
    FindEdges(hull);
    return hull;
}

// Works for convex solids only, where inside means below every face. The depth leaves out points
// on the surface itself, so two equal shapes in the same place do not bury each other and both
// vanish.
bool Contains(const Mesh::Hull& solid, const Vec3& point) {
    return SqrLength(point - solid.bounds.centre) < solid.bounds.radius * solid.bounds.radius &&
           std::ranges::all_of(
               solid.faces, [&](const auto& face) { return Height(face.plane, point) < -kBurialDepth; });
}

// Shapes are stuck deep into one another. What lies wholly inside an opaque one need never be drawn.
void Bury(Mesh::Hull& hull, const Mesh::Hull& solid, std::vector<bool>& buriedFaces) {
    if (Distance(hull.bounds.centre, solid.bounds.centre) > hull.bounds.radius + solid.bounds.radius)
        return;
    std::vector<bool> inside;
    for (const Vec3& corner : hull.corners)
        inside.push_back(Contains(solid, corner));
    for (size_t i = 0; i < hull.faces.size(); ++i) {
        // One solid must hold all three corners; being convex, it then holds the whole face.
        // Corners in two different solids do not bury a face, as it may show between them.
        if (std::ranges::all_of(hull.faces[i].corners, [&](uint32_t corner) { return inside[corner]; }))
            buriedFaces[i] = true;
    }
    for (Mesh::Edge& edge : hull.edges)
        edge.buried |= inside[edge.from] && inside[edge.to];
}

void Append(Mesh& mesh, std::vector<uint32_t>& indices, const Surface& surface, const Shape::Finish& finish,
            const std::vector<bool>& buriedFaces) {
    constexpr uint32_t kUnused = UINT32_MAX;
    std::vector<uint32_t> placed(surface.vertices.size(), kUnused);
    for (size_t face = 0; face < surface.triangles.size(); ++face) {
        if (buriedFaces[face])
            continue;
        for (const uint32_t index : surface.triangles[face]) {
            // A vertex is added when the first visible face needs it, so those of buried faces
            // alone never reach the mesh.
            if (placed[index] == kUnused) {
                const Surface::Vertex& vertex = surface.vertices[index];
                const Color color = Lerp(finish.from, finish.to, vertex.gradient);
                placed[index] = uint32_t(mesh.vertices.size());
                mesh.vertices.push_back({vertex.position,
                                         vertex.normal,
                                         {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                                         ToByte(finish.gloss),
                                         ToByte(finish.glow)});
            }
            indices.push_back(placed[index]);
        }
    }
}

// Meshes are kept for as long as they are drawn, several for each part of each skin.
void Trim(Mesh& mesh) {
    // The surfaces are in the vertices by now, so a hull with neither outline nor shadow has no
    // more use.
    std::erase_if(mesh.hulls, [](const Mesh::Hull& hull) { return hull.outline <= 0 && !hull.castsShadow; });
    for (Mesh::Hull& hull : mesh.hulls) {
        hull.corners.shrink_to_fit();
        hull.faces.shrink_to_fit();
        hull.edges.shrink_to_fit();
    }
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
}

} // namespace

Mesh Mesh::Bake(std::span<const Shape> shapes, float pixelsPerUnit) {
    Mesh mesh;
    std::vector<Surface> surfaces;
    std::vector<Vec3> corners;
    for (const Shape& shape : shapes) {
        surfaces.push_back(Tessellate(shape, pixelsPerUnit));
        const Hull& hull = mesh.hulls.emplace_back(HullOf(shape, surfaces.back()));
        corners.insert(corners.end(), hull.corners.begin(), hull.corners.end());
    }
    mesh.bounds = Enclose(corners);

    std::vector<uint32_t> translucent;
    // This waits for the first pass because specks are measured against the whole mesh and burial
    // needs the hulls of all the other shapes.
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (IsSpeck(mesh.hulls[i], mesh, pixelsPerUnit)) {
            // A speck loses its surface and outline, but its hull stays if it casts a shadow.
            mesh.hulls[i].outline = 0;
            continue;
        }
        std::vector<bool> buriedFaces(surfaces[i].triangles.size());
        for (size_t other = 0; other < shapes.size(); ++other) {
            if (other != i && mesh.hulls[other].convex && !shapes[other].finish.IsTranslucent())
                Bury(mesh.hulls[i], mesh.hulls[other], buriedFaces);
        }
        const Shape::Finish& finish = shapes[i].finish;
        Append(mesh, finish.IsTranslucent() ? translucent : mesh.indices, surfaces[i], finish, buriedFaces);
    }
    // Taken before the translucent indices are joined on, so it marks where they begin.
    mesh.opaqueIndexCount = uint32_t(mesh.indices.size());
    mesh.indices.insert(mesh.indices.end(), translucent.begin(), translucent.end());
    Trim(mesh);
    return mesh;
}

} // namespace kv
