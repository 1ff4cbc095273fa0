/*
 * Turns a model file into a Figure by walking its entries recursively. Assembler hands a Scope
 * down by value through files, groups and copies, so what an entry changes reaches its members but
 * not its siblings. An entry sets its colours and finish, then multiplies into copies, and each
 * copy adds its part, its shapes, the piece that it uses and its members, in that order. The
 * figure, the part counts and the dice are shared by the whole walk, so the order of entries
 * decides how parts are numbered and how copies vary.
 */
#include "engine/render/model/FigureFile.h"

#include "engine/core/Resources.h"

#include <glm/gtc/matrix_transform.hpp>

#include <random>

namespace kv::FigureFile {

namespace {

constexpr int kDeepestNesting = 32;

// A star is a plate whose points are computed, so ReadShape tells the two apart by their key.
constexpr std::pair<std::string_view, Shape::Kind> kKinds[] = {
    {"ball", Shape::Kind::Ball},   {"dome", Shape::Kind::Dome},         {"box", Shape::Kind::Box},
    {"cone", Shape::Kind::Cone},   {"cylinder", Shape::Kind::Cylinder}, {"capsule", Shape::Kind::Capsule},
    {"ring", Shape::Kind::Ring},   {"disc", Shape::Kind::Disc},         {"lathe", Shape::Kind::Lathe},
    {"plate", Shape::Kind::Plate}, {"tube", Shape::Kind::Tube},         {"star", Shape::Kind::Plate}};

// What a group hands down to its members.
struct Scope {
    Mat4 transform{1};
    Shape::Finish finish;
    std::map<std::string, Color, std::less<>> slots;
    // The product of the shades that `vary` has thrown on the way down.
    float shade = 1;
    size_t part = 0;
    bool shown = true;
    int depth = 0;
};

// One placement of an entry. The ordinal picks its paint from `cycle`.
struct Copy {
    Mat4 transform{1};
    size_t ordinal = 0;
};

const Data& ModelFile(const Data& name) {
    const std::string path = Figure::PathOf(name.Text());
    if (!Resources::Exists(path))
        name.Fail("unknown model '" + name.Text() + "'");
    const Data& file = Resources::Yaml(path);
    file.AllowKeys({"include", "colors", "skins", "shapes", "icons"});
    return file;
}

// Nothing gives an empty span and a single value a span of itself. The span points into the data,
// which must outlive it.
std::span<const Data> OneOrMany(const Data* value) {
    if (!value)
        return {};
    return value->IsList() ? std::span(value->items) : std::span(value, 1);
}

// Lets a piece of a text go through the same conversions as a whole value.
Data WithText(Data data, std::string_view text) {
    data.text = text;
    return data;
}

// Above 1 a colour goes towards white, below it towards a cool black.
Color Shaded(const Color& color, float shade) {
    if (shade >= 1)
        return Lerp(color, Color::White.WithAlpha(color.a), shade - 1);
    // Blue fades less than the others: at shade 0.5 red and green are halved, but blue is
    // multiplied by 0.575.
    return {color.r * shade, color.g * shade, color.b * Lerp(shade, 1.0f, 0.15f), color.a};
}

// "name", "name*shade", "name/alpha" or "name*shade/alpha"; the name is a slot, a palette colour or "#rrggbb".
Color ReadColor(const Data& data, const Scope& scope) {
    const std::string_view text = data.Text();
    const size_t slash = text.find('/'), star = text.find('*');
    // npos is the largest size_t, so the name ends at whichever mark comes first, or takes the
    // whole text if there is none.
    const std::string_view name = text.substr(0, std::min(slash, star));
    const auto slot = scope.slots.find(name);
    Color color = slot != scope.slots.end() ? slot->second : WithText(data, name).As<Color>();
    // For "red*1.2/0.5" the text is cut at the slash and then after the star, which leaves 1.2.
    // The alpha after the slash replaces the colour's own.
    if (star != text.npos)
        color = Shaded(color, WithText(data, text.substr(0, slash).substr(star + 1)).As<float>());
    if (slash != text.npos)
        color.a = WithText(data, text.substr(slash + 1)).As<float>();
    return color;
}

void ReadPaint(const Data& paint, Scope& scope) {
    const std::span<const Data> colors = OneOrMany(&paint);
    if (colors.empty() || colors.size() > 2)
        paint.Fail("expected a colour, or two for a gradient");
    // A single colour is both front and back, which makes an even gradient.
    scope.finish.from = ReadColor(colors.front(), scope);
    scope.finish.to = ReadColor(colors.back(), scope);
}

// What the entry does not mention stays as the group handed it down.
void ReadFinish(const Data& entry, Scope& scope) {
    Shape::Finish& finish = scope.finish;
    if (const Data* paint = entry.Find("color"))
        ReadPaint(*paint, scope);
    if (const Data* ink = entry.Find("ink"))
        finish.ink = ReadColor(*ink, scope);
    if (const Data* outline = entry.Find("outline")) {
        finish.softOutline = outline->Text() == "soft";
        finish.outline = finish.softOutline ? 1 : outline->As<float>();
    }
    finish.gloss = entry.Get("gloss", finish.gloss);
    finish.glow = entry.Get("glow", finish.glow);
    finish.castsShadow = entry.Get("shadow", finish.castsShadow);
    finish.faceted = entry.Get("faceted", finish.faceted);
    finish.closeUp = entry.Get("closeUp", finish.closeUp);
}

// One number for all three, or [width, height, depth]. Two are [width, height] of what is round and [width, depth] of
// what lies flat.
Vec3 ReadSize(const Data& value, Shape::Kind kind) {
    // [2, 3] becomes (2, 3, 2) for a cylinder, but (2, 0, 3) for a disc or a box. A flat shape
    // ends up with height 0 however its size is written, and shapes without height cast no shadow.
    const bool flat = kind == Shape::Kind::Disc || (kind == Shape::Kind::Box && value.items.size() == 2);
    Vec3 size = value.As<Vec3>();
    if (value.items.size() == 2)
        size = flat ? Vec3(size.x, 0, size.y) : Vec3(size.x, size.y, size.x);
    if (size.x <= 0 || size.z <= 0 || (size.y <= 0 && !flat))
        value.Fail("sizes must be above 0");
    return flat ? size * Vec3(1, 0, 1) : size;
}

std::vector<Vec4> ReadPoints(const Data& value, Shape::Kind kind) {
    std::vector<Vec4> points;
    for (const Data& point : value.List())
        points.push_back(kind == Shape::Kind::Tube ? point.As<Vec4>() : Vec4(point.As<Vec2>(), 0, 0));
    if (points.size() < (kind == Shape::Kind::Plate ? 3u : 2u))
        value.Fail("too few points");
    // Only neighbours are compared, and a tube's fourth number does not count, so a place may come
    // up again later in the list.
    if (std::ranges::adjacent_find(points, {}, [](const Vec4& point) { return Vec3(point); }) != points.end())
        value.Fail("a point is repeated");
    return points;
}

std::vector<Vec4> StarPoints(const Data& value) {
    const auto [tips, outer, inner] = value.As<std::array<float, 3>>();
    if (tips < 2 || outer <= 0 || inner <= 0)
        value.Fail("a star is [tips, outer width, inner width]");
    // Tips and notches take turns, clockwise from the top: [5, 2, 1] gives 10 points, 36 degrees
    // apart, at radius 1 and 0.5 by turns.
    std::vector<Vec4> points;
    for (int i = 0; i < 2 * ToInt(tips); ++i) {
        const float angle = kPi * float(i) / tips, radius = (i % 2 ? inner : outer) / 2;
        points.push_back({radius * std::sin(angle), radius * std::cos(angle), 0, 0});
    }
    return points;
}

Shape ReadShape(const Data& entry, const Data& value, Shape::Kind kind) {
    Shape shape{.kind = kind,
                .round = entry.Get("round", 0.0f),
                .taper = entry.Get("taper", kind == Shape::Kind::Cone ? 0.0f : 1.0f),
                .sides = entry.Get("sides", 0)};
    if (shape.sides != 0 && shape.sides < 3)
        entry.Fail("a shape has at least 3 sides");
    // The thickness is kept as the height, so a plate without `thick` casts no shadow.
    if (kind == Shape::Kind::Plate)
        shape.size.y = entry.Get("thick", 0.0f);
    // The key comes first because a star has the plate's kind. The kinds from Lathe on are given
    // by points and the earlier ones by a size, which relies on the order of the enum.
    if (value.key == "star")
        shape.points = StarPoints(value);
    else if (kind >= Shape::Kind::Lathe)
        shape.points = ReadPoints(value, kind);
    else
        shape.size = ReadSize(value, kind);
    return shape;
}

Mat4 Moved(const Vec3& offset) {
    return glm::translate(Mat4(1), offset);
}

// The scale applies first, along the shape's own axes, and the turn after it.
Mat4 Posed(const Vec3& degrees, const Vec3& scale = kOne) {
    return glm::scale(glm::mat4_cast(Euler(degrees)), scale);
}

// Every copy so far, once under each of the transforms.
void Multiply(std::vector<Copy>& copies, const std::vector<Mat4>& transforms) {
    std::vector<Copy> result;
    for (size_t i = 0; i < transforms.size(); ++i) {
        // Ordinals add up instead of numbering the copies: two copies under two transforms get 0,
        // 1, 1 and 2, so a grid with two paints in `cycle` comes out chequered. Without
        // transforms, as from a count of 0, no copies are left.
        for (const Copy& copy : copies)
            result.push_back({transforms[i] * copy.transform, copy.ordinal + i});
    }
    copies = std::move(result);
}

// A list of lists gives several places, a plain vector one, and nothing the origin.
std::vector<Mat4> Places(const Data* at) {
    if (!at || at->items.empty() || !at->items.front().IsList())
        return {Moved(at ? at->As<Vec3>() : kZero)};
    std::vector<Mat4> places;
    for (const Data& place : at->items)
        places.push_back(Moved(place.As<Vec3>()));
    return places;
}

// The row is centred on the origin: three copies at step 2 stand at -2, 0 and 2, two at -1 and 1.
std::vector<Mat4> Row(int count, const Vec3& step) {
    std::vector<Mat4> row;
    for (int i = 0; i < count; ++i)
        row.push_back(Moved(step * (float(i) - float(count - 1) / 2)));
    return row;
}

std::vector<Mat4> Circle(int count) {
    std::vector<Mat4> circle;
    for (int i = 0; i < count; ++i)
        circle.push_back(Posed(kUp * (360.0f * float(i) / float(count))));
    return circle;
}

Mat4 Mirror(const Data& axis) {
    // The length is checked because find would also accept "xy", as a match at 0.
    const size_t index = axis.Text().size() == 1 ? std::string_view("xyz").find(axis.Text()) : std::string::npos;
    if (index == std::string::npos)
        axis.Fail("expected x, y or z");
    Mat4 mirror(1);
    mirror[int(index)] *= -1.0f;
    return mirror;
}

// Each step goes around the ones before it: the entry is put in its place, repeated in rows,
// carried around the up axis and mirrored. So `at` sets the radius of a circle: [2, 0, 0] with
// `around` 4 gives four copies, each 2 from the axis.
std::vector<Copy> CopiesOf(const Data& entry) {
    std::vector<Copy> copies(1);
    Multiply(copies, Places(entry.Find("at")));
    if (const Data* repeat = entry.Find("repeat")) {
        const Vec3 step = entry.At("step").As<Vec3>();
        if (repeat->IsList()) {
            const auto counts = repeat->As<std::array<int32_t, 3>>();
            // A column of the identity keeps one component of the step: (1, 2, 3) becomes (1, 0,
            // 0), (0, 2, 0) and (0, 0, 3), so each count runs along its own axis.
            for (int axis = 0; axis < 3; ++axis)
                Multiply(copies, Row(counts[size_t(axis)], step * glm::mat3(1)[axis]));
        } else {
            Multiply(copies, Row(repeat->As<int32_t>(), step));
        }
    }
    Multiply(copies, Circle(entry.Get("around", 1)));
    for (const Data& axis : OneOrMany(entry.Find("mirror")))
        Multiply(copies, {Mat4(1), Mirror(axis)});
    return copies;
}

class Assembler {
public:
    // The root must be part 0: that is where a Scope starts, and the root is its own parent.
    explicit Assembler(std::string skin) : skin(std::move(skin)) { figure.parts.emplace_back(); }

    Figure Run(const Data& name) {
        AddFile(name, {});
        // Skin names are gathered from the files during the walk, so whether the skin exists is
        // known only after it.
        if (!skin.empty() && !figure.skins.contains(skin))
            name.Fail("there is no skin '" + skin + "'");
        return std::move(figure);
    }

private:
    void AddFile(const Data& name, Scope scope) {
        const Data& file = ModelFile(name);
        // An included file gives only its colours and skins; its shapes and its own includes are
        // not followed. It goes before the file itself, so its slots win over the file's.
        for (const Data& included : OneOrMany(file.Find("include")))
            DefineSlots(ModelFile(included), scope);
        DefineSlots(file, scope);
        for (const Data& entry : OneOrMany(file.Find("shapes")))
            AddEntry(entry, scope);
    }

    // A slot keeps its first definition, so whoever uses a piece decides its colours.
    void DefineSlots(const Data& file, Scope& scope) {
        const Data* skins = file.Find("skins");
        const Data* chosen = skins ? skins->Find(skin) : nullptr;
        if (skins) {
            for (const Data& entry : skins->Entries())
                figure.skins.insert(entry.key);
        }
        // The skin's colour is put in while `colors` is walked, so slots derived from it follow:
        // if `trim` is "cloth*1.2", a skin that changes only an earlier `cloth` changes `trim`
        // too. The second pass adds the slots that only the skin has.
        for (const Data* colors : {file.Find("colors"), chosen}) {
            if (!colors)
                continue;
            for (const Data& slot : colors->Entries()) {
                const Data* replacement = chosen ? chosen->Find(slot.key) : nullptr;
                scope.slots.try_emplace(slot.key, ReadColor(replacement ? *replacement : slot, scope));
            }
        }
    }

    void AddEntry(const Data& entry, Scope scope) {
        entry.AllowKeys({"ball",    "dome",   "box",    "cone",    "cylinder", "capsule", "ring",   "disc",
                         "lathe",   "plate",  "tube",   "star",    "shapes",   "use",     "part",   "round",
                         "taper",   "sides",  "thick",  "at",      "turn",     "scale",   "repeat", "step",
                         "around",  "mirror", "vary",   "color",   "colors",   "cycle",   "gloss",  "glow",
                         "outline", "ink",    "shadow", "faceted", "only",     "except",  "closeUp"});
        // Depth counts entries through groups and used files alike, so a file that uses itself,
        // even by way of others, ends here instead of recursing forever.
        if (++scope.depth > kDeepestNesting)
            entry.Fail("a model uses itself");
        // Slots come before the finish, whose `color` may name them. Unlike those of a file, they
        // replace what was handed down.
        if (const Data* colors = entry.Find("colors")) {
            for (const Data& slot : colors->Entries())
                scope.slots[slot.key] = ReadColor(slot, scope);
        }
        ReadFinish(entry, scope);
        // A missing `only` must be told apart from one that does not name the skin, as NamesSkin
        // is false for both. Once a group is hidden, no member can show itself again.
        scope.shown &= (!entry.Find("only") || NamesSkin(entry.Find("only"))) && !NamesSkin(entry.Find("except"));
        for (const Copy& copy : CopiesOf(entry))
            AddCopy(entry, copy, scope);
    }

    bool NamesSkin(const Data* names) const {
        return std::ranges::any_of(OneOrMany(names), [&](const Data& name) { return name.Text() == skin; });
    }

    void AddCopy(const Data& entry, const Copy& copy, Scope scope) {
        // The variation goes between the copy's place and the entry's own pose, so its offset is
        // neither turned nor scaled by that pose.
        scope.transform *= copy.transform;
        if (const Data* vary = entry.Find("vary"))
            Vary(*vary, scope);
        scope.transform *= Posed(entry.Get("turn", kZero), entry.Get("scale", kOne));
        // This replaces the paint from `color`, and members inherit it unless they have their own.
        // Of two paints, ordinal 3 takes 3 % 2 = 1, the second.
        if (const auto cycle = OneOrMany(entry.Find("cycle")); !cycle.empty())
            ReadPaint(cycle[copy.ordinal % cycle.size()], scope);
        // The part is opened before anything is added, so the shapes, the used piece and the
        // members below all go into it.
        if (const Data* part = entry.Find("part"))
            scope.part = AddPart(part->Text(), scope);

        for (const auto& [key, kind] : kKinds) {
            if (const Data* value = entry.Find(key))
                AddShape(ReadShape(entry, *value, kind), scope);
        }
        if (const Data* piece = entry.Find("use"))
            AddFile(*piece, scope);
        for (const Data& member : OneOrMany(entry.Find("shapes")))
            AddEntry(member, scope);
    }

    void Vary(const Data& vary, Scope& scope) {
        vary.AllowKeys({"at", "turn", "scale", "shade"});
        // From -1 to 1 in steps of 0.001.
        const auto any = [&] { return float(dice() % 2001) / 1000 - 1; };
        // Braces fix the order of the throws as x, y, z, which parentheses would not. Throws are
        // made for absent keys too, eight for each copy, so adding a key here does not change the
        // copies that follow.
        const Vec3 offset = vary.Get("at", kZero) * Vec3{any(), any(), any()};
        const Vec3 turn = vary.Get("turn", kZero) * Vec3{any(), any(), any()};
        scope.transform *= Moved(offset) * Posed(turn, kOne + vary.Get("scale", kZero) * any());
        scope.shade *= 1 + vary.Get("shade", 0.0f) * any();
    }

    // Copies of a part are numbered: "arm", "arm2".
    size_t AddPart(const std::string& name, const Scope& scope) {
        // Names are counted under each parent, so a "hand" on either arm is plain "hand".
        const int number = ++partCounts[{scope.part, name}];
        // Column 3 of the transform is its translation, so the pivot is the copy's origin in the
        // model's space.
        figure.parts.push_back({number > 1 ? name + std::to_string(number) : name, scope.part, scope.transform[3]});
        return figure.parts.size() - 1;
    }

    void AddShape(Shape shape, const Scope& scope) {
        Figure::Part& part = figure.parts[scope.part];
        // The pivot comes off last, in the model's space: with a pivot of (0, 2, 0), a shape at
        // (1, 3, 0) is stored at (1, 1, 0).
        shape.transform = Moved(-part.pivot) * scope.transform;
        shape.finish = scope.finish;
        shape.finish.from = Shaded(shape.finish.from, scope.shade);
        shape.finish.to = Shaded(shape.finish.to, scope.shade);
        // Hidden shapes drop out only here. Parts are added and dice thrown for them all the same,
        // which keeps the parts alike in every skin.
        if (scope.shown)
            part.shapes.push_back(std::move(shape));
    }

    const std::string skin;
    Figure figure;
    std::map<std::pair<size_t, std::string>, int> partCounts;
    std::minstd_rand dice; // always the same throws: a model looks the same in every run
};

} // namespace

Figure Read(const std::string& model, const std::string& skin) {
    // The name is wrapped as data so that the first file goes through AddFile just like a used
    // piece.
    return Assembler(skin).Run(WithText(Data::Parse("name", Figure::PathOf(model)), model));
}

} // namespace kv::FigureFile
