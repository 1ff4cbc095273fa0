/*
 * Turns a Shape into a Surface whose detail follows its size on screen. Most kinds start as a half
 * outline, the profile, which Sweep carries along a set of spokes into rings of vertices for
 * JoinRings to stitch together; a tube makes its own rings along a path, and a plate adds flat
 * caps. The builders take no care over winding or the length of normals; Place and TidyTriangles
 * put both right. These steps and Facet build on one another's results, so the order in Run
 * matters.
 */
#include "engine/render/model/Shape.h"

#include <numeric>

namespace kv {

namespace {

constexpr float kPixelTolerance = 0.45f; // how far a chord may stray from its arc
constexpr int kFewestSides = 4;
constexpr int kMostSides = 48;
constexpr float kSmallestRoundingPixels = 2;
constexpr float kQuarterTurn = kPi / 2;
constexpr float kCollinear = 1e-5f;
// Edges whose normals lie more than about 53 degrees apart meet in a crease.
constexpr float kCreaseCosine = 0.6f;
constexpr float kPixelsPerTubeSpan = 4;

// Every shape but the tube is a profile swept around spokes: a ball's all leave one point, a box's its four corners.
struct Spoke {
    Vec2 origin;
    Vec2 direction;
    // Multiplies the profile's distances along this spoke; above 1 where an inward corner needs a
    // longer mitre.
    float reach = 1;
};

struct ProfilePoint {
    Vec2 position; // (distance along the spoke, y)
    Vec2 normal;
};

using Profile = std::vector<ProfilePoint>;

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// The cross product: positive when b lies anticlockwise of a, and twice the area of the triangle
// they span.
float Turn(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The unit normal on the right of the way between two points: outwards for an anticlockwise
// polygon and for a lathe's outline that climbs. From (0, 0) to (0, 1) it is (1, 0). Points that
// coincide have no direction and get (1, 0) instead of a division by zero.
Vec2 RightOf(Vec2 from, Vec2 to) {
    return from == to ? Vec2(1, 0) : glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

// An ear turns left and holds none of the remaining points. The slack of kCollinear counts points
// on its border as inside, so a second point in the same place as a corner blocks the ear too.
bool IsEar(const std::vector<Vec2>& polygon, const std::vector<uint32_t>& left, const std::array<uint32_t, 3>& ear) {
    const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    return Turn(b - a, c - b) > kCollinear && std::ranges::none_of(left, [&](uint32_t other) {
               const Vec2 p = polygon[other];
               return std::ranges::count(ear, other) == 0 && Turn(b - a, p - a) > -kCollinear &&
                      Turn(c - b, p - b) > -kCollinear && Turn(a - c, p - c) > -kCollinear;
           });
}

// Cuts off one corner at a time, so n points give n - 2 triangles. A square loses corner 0 as (3,
// 0, 1), and the rest makes (1, 2, 3). `misses` counts failures in a row; a full round of them
// forces the next cut, so the loop ends whatever the polygon. Fewer than three points give
// nothing.
std::vector<std::array<uint32_t, 3>> ClipEars(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<uint32_t, 3>> triangles;
    for (size_t i = 0, misses = 0; left.size() >= 3; ++i) {
        const size_t count = left.size();
        const std::array ear{left[(i + count - 1) % count], left[i % count], left[(i + 1) % count]};
        // A polygon that crosses itself runs out of ears; any corner then serves.
        if (!IsEar(polygon, left, ear) && ++misses <= count)
            continue;
        triangles.push_back(ear);
        std::erase(left, ear[1]);
        misses = 0;
    }
    return triangles;
}

// The sum is twice the signed area, so its sign tells the winding. ClipEars and RightOf count on
// anticlockwise points: the other way round, outward corners would pass for inward ones and
// normals would point into the plate.
std::vector<Vec2> Anticlockwise(const std::vector<Vec4>& points) {
    std::vector<Vec2> polygon(points.begin(), points.end());
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        area += Turn(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0)
        std::ranges::reverse(polygon);
    return polygon;
}

// Passes through b at t = 0 and c at t = 1, while a and d shape the bend. It works on w as well,
// so a tube's thickness is smoothed along with its path and can overshoot its given values.
Vec4 CatmullRom(const Vec4& a, const Vec4& b, const Vec4& c, const Vec4& d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

class Tessellator {
public:
    // The transform's scale is folded in, so that tolerances in pixels hold for the size after
    // Place. The shape is kept by reference and must outlive this object.
    Tessellator(const Shape& shape, float pixelsPerUnit)
        : shape(shape), pixelsPerUnit(pixelsPerUnit * LargestScale(shape.transform)) {}

    // Tidying follows Place because a mirror in the transform changes the winding. Facet comes
    // last: it takes normals from the triangles, so those without area must be gone and the others
    // must face outwards. The surface is moved out, which makes this good for one call.
    Surface Run() {
        Build();
        Place();
        TidyTriangles();
        if (shape.finish.faceted)
            Facet();
        return std::move(surface);
    }

private:
    void Build() {
        const float radius = shape.size.x / 2;
        switch (shape.kind) {
        case Shape::Kind::Ball:
        case Shape::Kind::Dome: return BuildBall();
        case Shape::Kind::Box: return BuildBox();
        case Shape::Kind::Cylinder:
        // Both start as the same straight slab; the taper applied in ShadeByHeight is what narrows
        // it.
        case Shape::Kind::Cone: return BuildRound(Slab(radius, shape.size.y, Rounding()));
        case Shape::Kind::Capsule: return BuildRound(Slab(radius, shape.size.y, radius));
        case Shape::Kind::Disc: return BuildRound(Slab(radius, 0, 0));
        case Shape::Kind::Ring: return BuildRound(RingProfile());
        case Shape::Kind::Lathe: return BuildLathe();
        // A plate's `round` skips Rounding(), since the outline grows by that much and the plate
        // would shrink if small values were dropped.
        case Shape::Kind::Plate: return BuildPlate(Anticlockwise(shape.points), shape.round);
        case Shape::Kind::Tube: return BuildTube();
        }
    }

    // With n sides a chord strays from its arc by radius * (1 - cos(pi / n)), solved here for n. A
    // radius of 45 pixels gives pi / acos(0.99) = 22.2, so 23 sides. Raising tiny radii to the
    // tolerance keeps the argument of acos from falling below 0.
    int SidesFor(float radius) const {
        const float pixels = std::max(radius * pixelsPerUnit, kPixelTolerance);
        return std::clamp(CeilToInt(kPi / std::acos(1 - kPixelTolerance / pixels)), kFewestSides, kMostSides);
    }

    float Rounding() const { return shape.round * pixelsPerUnit < kSmallestRoundingPixels ? 0 : shape.round; }

    int SidesAround(float radius) const { return shape.sides > 0 ? shape.sides : SidesFor(radius); }

    // An arc's share of a full circle's sides: of 24, a quarter turn gets 6. It is at least 1
    // because the callers divide by it.
    static int StepsFor(float radians, int sides) {
        return std::max(1, RoundToInt(float(sides) * radians / (2 * kPi)));
    }

    // Adds both ends, so `steps` + 1 points. With a radius of 0 they share one place but not their
    // normals, which is how a rim without rounding gets its hard edge.
    static void AddArc(Profile& profile, Vec2 centre, float radius, float from, float to, int sides) {
        const int steps = StepsFor(to - from, sides);
        for (int i = 0; i <= steps; ++i) {
            const Vec2 normal = OnCircle(from + (to - from) * float(i) / float(steps));
            profile.push_back({centre + normal * radius, normal});
        }
    }

    // Half the cross-section of a slab with rounded rims; just its top when it has no height.
    Profile Slab(float radius, float height, float round) const {
        if (height <= 0)
            return {{{radius, 0}, {0, 1}}, {{0, 0}, {0, 1}}};
        round = std::min({round, radius, height / 2});
        // The centre of the upper rim's arc. When the rounding uses up the radius, the arcs reach
        // the axis by themselves and the flat ends are left out. The straight side is simply the
        // gap between the two arcs.
        const Vec2 corner{radius - round, height / 2 - round};
        Profile profile;
        if (corner.x > 0)
            profile.push_back({{0, -height / 2}, {0, -1}});
        AddArc(profile, {corner.x, -corner.y}, round, -kQuarterTurn, 0, SidesFor(round));
        AddArc(profile, corner, round, 0, kQuarterTurn, SidesFor(round));
        if (corner.x > 0)
            profile.push_back({{0, height / 2}, {0, 1}});
        return profile;
    }

    Profile RingProfile() const {
        const float thickness = shape.size.y / 2;
        Profile profile;
        // The full turn puts the last point on the first, which closes the ring's cross-section
        // without a special case in JoinRings. The centre is set in by half the thickness, so the
        // outer rim lies at size.x / 2.
        AddArc(profile, {shape.size.x / 2 - thickness, 0}, thickness, 0, 2 * kPi, SidesFor(thickness) - 1);
        return profile;
    }

    // Sweeps a unit ball or half ball and then stretches it to its radii. ShadeByHeight has to
    // follow Stretch here, since the slope it gives to tapered normals depends on the real height
    // and width.
    void BuildBall() {
        const bool whole = shape.kind == Shape::Kind::Ball;
        // size.y is a ball's diameter but a dome's whole height.
        const Vec3 radii = shape.size * Vec3(0.5f, whole ? 0.5f : 1, 0.5f);
        const float across = std::max(radii.x, radii.z);
        Profile profile;
        if (!whole)
            profile = {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
        AddArc(profile, {0, 0}, 1, whole ? -kQuarterTurn : 0, kQuarterTurn, SidesAround(std::max(radii.y, across / 2)));
        Revolve(profile, across);
        Stretch(radii);
        ShadeByHeight();
    }

    void BuildRound(const Profile& profile) {
        Revolve(profile, std::max(shape.size.x, shape.size.z) / 2);
        // Measured while the disc is still round: after Stretch, an oval's rim would no longer be
        // 1 all the way along.
        if (shape.kind == Shape::Kind::Disc) {
            for (Surface::Vertex& vertex : surface.vertices)
                vertex.gradient = Length(vertex.position) / (shape.size.x / 2);
        } else {
            ShadeByHeight();
        }
        Stretch({1, 1, shape.size.z / shape.size.x});
    }

    // Needs at least two points, from bottom to top so that RightOf faces outwards. At a crease
    // the point goes in twice, once with the normal of either neighbour; elsewhere the two are
    // blended. In (1, 0), (1, 2), (0, 2) the middle point has normals (1, 0) and (0, 1), whose dot
    // product of 0 makes a crease.
    void BuildLathe() {
        const std::vector<Vec4>& points = shape.points;
        Profile profile;
        float widest = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 below = i > 0 ? RightOf(points[i - 1], points[i]) : RightOf(points[0], points[1]);
            const Vec2 above = i + 1 < points.size() ? RightOf(points[i], points[i + 1]) : below;
            if (glm::dot(below, above) < kCreaseCosine)
                profile.insert(profile.end(), {{points[i], below}, {points[i], above}});
            else
                profile.push_back({points[i], glm::normalize(below + above)});
            widest = std::max(widest, points[i].x);
        }
        Revolve(profile, widest);
        ShadeByHeight();
    }

    void BuildBox() {
        // Rounding stops a hair short of a whole side, which keeps the four corners apart.
        const float limit =
            0.499f * std::min({shape.size.x, shape.size.z, shape.size.y > 0 ? shape.size.y : shape.size.x});
        const float round = std::min(Rounding(), limit);
        // Drawn in by `round`, which BuildPlate adds again: a width of 2 with a rounding of 0.2
        // gives x = 0.8, and the side still ends at 1.
        const float x = shape.size.x / 2 - round, z = shape.size.z / 2 - round;
        BuildPlate({{x, z}, {-x, z}, {-x, -z}, {x, -z}}, round);
    }

    // The polygon, grown by `round` on every side.
    void BuildPlate(const std::vector<Vec2>& polygon, float round) {
        std::vector<Spoke> spokes;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 before = RightOf(polygon[(i + polygon.size() - 1) % polygon.size()], polygon[i]);
            AddCorner(spokes, polygon[i], before, RightOf(polygon[i], polygon[(i + 1) % polygon.size()]), round);
        }
        Sweep(spokes, Slab(round, shape.size.y, round));
        // Caps must come after Sweep, because JoinRings takes every vertex present as part of a
        // ring.
        AddCap(polygon, 1);
        if (shape.size.y > 0)
            AddCap(polygon, -1);
        ShadeByHeight();
    }

    // Fans spokes from the normal of the edge before to that of the edge after. Without rounding
    // there are two in one place, which gives both walls a flat normal of their own.
    void AddCorner(std::vector<Spoke>& spokes, Vec2 corner, Vec2 before, Vec2 after, float round) const {
        const float turn = std::atan2(Turn(before, after), glm::dot(before, after));
        // Fanned spokes would cross at an inward corner, so a single one halves the angle. Its
        // reach keeps the rim `round` away from both edges: 1 / cos(45 degrees) = 1.41 at a right
        // angle.
        if (turn < 0 && round > 0) {
            spokes.push_back({corner, glm::normalize(before + after), 1 / std::cos(turn / 2)});
            return;
        }
        const int steps = round > 0 ? StepsFor(turn, SidesFor(round)) : 1;
        for (int i = 0; i <= steps; ++i)
            spokes.push_back({corner, OnCircle(std::atan2(before.y, before.x) + turn * float(i) / float(steps))});
    }

    // Both caps are wound alike; TidyTriangles turns the one that disagrees with its normals.
    void AddCap(const std::vector<Vec2>& polygon, float side) {
        const auto first = uint32_t(surface.vertices.size());
        for (const Vec2& point : polygon)
            surface.vertices.push_back({{point.x, side * shape.size.y / 2, point.y}, kUp * side});
        for (const auto& [a, b, c] : ClipEars(polygon))
            surface.triangles.push_back({first + a, first + b, first + c});
    }

    // `radius` decides only how many spokes there are; distances come from the profile. 23 sides
    // become 24, but a count set in the shape stands, odd or not.
    void Revolve(const Profile& profile, float radius) {
        // An even count keeps a shape symmetrical, left to right and front to back.
        const int sides = shape.sides > 0 ? shape.sides : (SidesFor(radius) + 1) / 2 * 2;
        std::vector<Spoke> spokes;
        for (int i = 0; i < sides; ++i)
            spokes.push_back({{0, 0}, OnCircle(kQuarterTurn + 2 * kPi * float(i) / float(sides))});
        Sweep(spokes, profile);
    }

    // Lays down one ring per profile point, with its vertices in the order of the spokes, which is
    // the layout JoinRings relies on.
    void Sweep(const std::vector<Spoke>& spokes, const Profile& profile) {
        for (const ProfilePoint& point : profile) {
            for (const Spoke& spoke : spokes) {
                const Vec2 at = spoke.origin + spoke.direction * (spoke.reach * point.position.x);
                const Vec2 outwards = spoke.direction * point.normal.x;
                surface.vertices.push_back({{at.x, point.position.y, at.y}, {outwards.x, point.normal.y, outwards.y}});
            }
        }
        JoinRings(uint32_t(spokes.size()));
    }

    // Expects whole rings and nothing else. The modulo joins a ring's last vertex to its first:
    // with 4 sides, i = 3 gives the triangles (3, 0, 4) and (3, 4, 7).
    void JoinRings(uint32_t sides) {
        for (uint32_t ring = 0; ring + sides < surface.vertices.size(); ring += sides) {
            for (uint32_t i = 0; i < sides; ++i) {
                const uint32_t a = ring + i, b = ring + (i + 1) % sides;
                surface.triangles.push_back({a, b, b + sides});
                surface.triangles.push_back({a, b + sides, a + sides});
            }
        }
    }

    std::vector<Vec4> SmoothPath() const {
        const std::vector<Vec4>& points = shape.points;
        if (points.size() == 2 || shape.finish.faceted)
            return points;
        std::vector<Vec4> path;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec4 before = points[i > 0 ? i - 1 : 0], after = points[std::min(i + 2, points.size() - 1)];
            const float pixels = Distance(points[i], points[i + 1]) * pixelsPerUnit;
            // Steps grow with the root of the length: a span of 64 pixels gets 4, one of 256 gets
            // 8.
            const int steps = std::max(1, RoundToInt(std::sqrt(pixels / kPixelsPerTubeSpan)));
            for (int step = 0; step < steps; ++step)
                path.push_back(CatmullRom(before, points[i], points[i + 1], after, float(step) / float(steps)));
        }
        // A span leaves out its far end, which is the next one's start, so the last point is still
        // due.
        path.push_back(points.back());
        return path;
    }

    // `across` is carried from point to point and only straightened against the new direction,
    // which keeps the tube from twisting between rings. The thickest point sets the side count for
    // the whole tube, as JoinRings needs rings of equal size.
    void BuildTube() {
        const std::vector<Vec4> path = SmoothPath();
        const int sides = SidesAround(std::ranges::max(path, {}, [](const Vec4& point) { return point.w; }).w / 2);
        Vec3 across = kRight;
        for (size_t i = 0; i < path.size(); ++i) {
            const bool isFirst = i == 0, isLast = i + 1 == path.size();
            const Vec3 along = Normalized(Vec3(path[isLast ? i : i + 1] - path[isFirst ? i : i - 1]));
            // A path running along `across` would leave nothing to normalise below.
            if (IsZero(Cross(along, across)))
                across = Cross(along, kUp + kForward);
            across = Normalized(across - along * Dot(across, along));

            // Smoothing can carry the thickness below 0.
            const float radius = std::max(path[i].w, 0.0f) / 2;
            Profile profile{{{radius, 0}, {1, 0}}};
            // Half balls close the ends: the first opens from its pole to the full radius, the
            // last narrows back to a pole.
            if (isFirst || isLast) {
                profile.clear();
                AddArc(profile, {0, 0}, radius, isFirst ? -kQuarterTurn : 0, isFirst ? 0 : kQuarterTurn,
                       SidesFor(radius));
            }
            for (const ProfilePoint& point : profile) {
                for (int side = 0; side < sides; ++side) {
                    const Vec3 spoke = AngleAxis(360.0f * float(side) / float(sides), along) * across;
                    // The gradient counts points of the path, not distance along it.
                    surface.vertices.push_back({Vec3(path[i]) + spoke * point.position.x + along * point.position.y,
                                                spoke * point.normal.x + along * point.normal.y,
                                                float(i) / float(path.size() - 1)});
                }
            }
        }
        JoinRings(uint32_t(sides));
    }

    // Normals are divided where positions are multiplied, to stay at right angles to the surface.
    // Place restores their length.
    void Stretch(const Vec3& scale) {
        for (Surface::Vertex& vertex : surface.vertices) {
            vertex.position *= scale;
            vertex.normal /= scale;
        }
    }

    // Sets the gradient and applies the taper, both of which run from the bottom to the top. What lies flat has its
    // gradient from near to far instead.
    void ShadeByHeight() {
        const int axis = shape.size.y > 0 ? 1 : 2;
        const auto [low, high] =
            std::ranges::minmax(surface.vertices, {}, [&](const Surface::Vertex& v) { return v.position[axis]; });
        const float height = std::max(high.position[axis] - low.position[axis], 1e-6f);
        for (Surface::Vertex& vertex : surface.vertices) {
            Vec3 &p = vertex.position, &n = vertex.normal;
            vertex.gradient = (p[axis] - low.position[axis]) / height;
            if (axis != 1)
                continue;
            // The floor is for normals alone. With a taper of 0 an upward normal at the top would
            // otherwise shrink to zero, which Place cannot normalise.
            const float width = std::max(Lerp(1.0f, shape.taper, vertex.gradient), 1e-3f);
            // Tilts the normal by the slope of the taper, and needs the position from before the
            // next line. With taper 0, height 2 and radius 1, a wall's (1, 0) at the bottom
            // becomes (1, 0.5), square to the slope (-1, 2).
            n.y = n.y * width - (shape.taper - 1) / height * (p.x * n.x + p.z * n.z);
            p *= Vec3(1, 0, 1) * Lerp(1.0f, shape.taper, vertex.gradient) + kUp;
        }
    }

    void Place() {
        // The inverse transpose keeps normals square to the surface under uneven scaling; it needs
        // a transform that can be inverted.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(shape.transform)));
        for (Surface::Vertex& vertex : surface.vertices) {
            vertex.position = shape.transform * Vec4(vertex.position, 1);
            vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        }
    }

    Vec3 AreaNormal(const std::array<uint32_t, 3>& triangle) const {
        const auto& [a, b, c] = triangle;
        const auto& v = surface.vertices;
        return Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    }

    // Poles and sharp corners leave triangles without area, and a mirror turns the others inside out.
    void TidyTriangles() {
        std::erase_if(surface.triangles, [&](const auto& triangle) { return IsZero(AreaNormal(triangle)); });
        for (auto& triangle : surface.triangles) {
            const auto& v = surface.vertices;
            // The vertex normals decide which side is out, and swapping two corners turns the
            // triangle over.
            if (Dot(AreaNormal(triangle), v[triangle[0]].normal + v[triangle[1]].normal + v[triangle[2]].normal) < 0)
                std::swap(triangle[1], triangle[2]);
        }
    }

    // Gives each triangle three vertices of its own, so that no normal is shared across an edge.
    // The old vertices stay in place until the end, since AreaNormal and the copies still read
    // them.
    void Facet() {
        std::vector<Surface::Vertex> corners;
        for (auto& triangle : surface.triangles) {
            const Vec3 normal = glm::normalize(AreaNormal(triangle));
            for (uint32_t& index : triangle) {
                corners.push_back({surface.vertices[index].position, normal, surface.vertices[index].gradient});
                index = uint32_t(corners.size() - 1);
            }
        }
        surface.vertices = std::move(corners);
    }

    const Shape& shape;
    const float pixelsPerUnit;
    Surface surface;
};

} // namespace

// The length of the longest transformed axis: scaling by (2, 3, 1) gives 3.
float LargestScale(const Mat4& transform) {
    return std::sqrt(std::max({SqrLength(transform[0]), SqrLength(transform[1]), SqrLength(transform[2])}));
}

Surface Tessellate(const Shape& shape, float pixelsPerUnit) {
    return Tessellator(shape, pixelsPerUnit).Run();
}

} // namespace kv
