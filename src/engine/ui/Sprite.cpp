/*
 * Keeps one table of pictures by name, filled from the sprite files on first use, and hands out
 * sprites that point into it. A toned name gets an entry of its own that shares the plain one's
 * path. Sizes are measured on first need and kept, while the file's text is fetched again for each
 * rasterisation, and an SVG is painted from the palette before it is parsed. A std::map does not
 * move its entries as it grows, so entries must not be erased while sprites point at them.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Bitmap.h"

#include <pugixml.hpp>

#include <sstream>

namespace kv {

struct Sprite::Source {
    std::string name;
    std::string path;
    std::string tone;
    std::optional<Vec2> size;
    Vec4 border{0};

    bool IsVector() const { return path.ends_with(".svg"); }
    [[noreturn]] void Fail(std::string_view cause) const {
        throw DataError(fmt::format("content/{}:1: {}", path, cause));
    }
};

namespace {

using Sources = std::map<std::string, Sprite::Source, std::less<>>;

// Can run again on a filled table: try_emplace leaves known entries alone, so sprites that point
// at them stay valid. Where two files share a stem the first one stays, with .svg ahead of .png.
void AddFiles(Sources& sources) {
    for (const char* extension : {".svg", ".png"}) {
        for (const std::string& path : Resources::List("sprites", extension)) {
            const std::string name = std::filesystem::path(path).stem().string();
            const Sprite::Source& known = sources.try_emplace(name, Sprite::Source{name, path}).first->second;
            if (known.path != path)
                Log::Error("content/{}:1: content/{} has the same name", path, known.path);
        }
    }
}

Sources& AllSources() {
    static Sources sources = [] {
        Sources found;
        AddFiles(found);
        return found;
    }();
    return sources;
}

const Data& Palette() {
    return Resources::Yaml("palette.yaml");
}

// Replaces each var(--name) by that colour of the palette; "tone" at the start of a name stands for the sprite's.
std::string Painted(const Sprite::Source& source) {
    constexpr std::string_view kOpening = "var(--", kTone = "tone";
    std::string svg = Resources::Text(source.path);
    for (size_t at = 0; (at = svg.find(kOpening, at)) != svg.npos;) {
        const size_t end = svg.find(')', at);
        std::string name = svg.substr(at + kOpening.size(), end - at - kOpening.size());
        // For "button/green", var(--tone-dark) looks up "green-dark"; for plain "button" it looks
        // up "grey-dark".
        if (name.starts_with(kTone))
            name.replace(0, kTone.size(), source.tone.empty() ? "grey" : source.tone);
        const Data* color = Palette().Find(name);
        if (!color)
            source.Fail("unknown colour '" + name + "'");
        svg.replace(at, end + 1 - at, color->Text());
    }
    return svg;
}

pugi::xml_document ParseSvg(const Sprite::Source& source) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(Painted(source).c_str()); !parsed)
        source.Fail(parsed.description());
    return document;
}

void MeasureSvg(Sprite::Source& source) {
    const pugi::xml_document document = ParseSvg(source);
    const pugi::xml_node root = document.child("svg");
    // A missing attribute reads as 0 and so fails the check below.
    const Vec2 size(root.attribute("width").as_int(), root.attribute("height").as_int());
    if (size.x <= 0 || size.y <= 0)
        source.Fail("the svg element needs a width and a height");
    std::istringstream slice(root.attribute("data-slice").as_string("0"));
    slice >> source.border.x;
    // With fewer than four numbers the first one counts for all sides: "12" gives 12 four times.
    // The numbers are parted by spaces; a comma would end the reading after the first.
    if (!(slice >> source.border.y >> source.border.z >> source.border.w))
        source.border = Vec4(source.border.x);
    source.size = size;
}

void MeasurePng(Sprite::Source& source) {
    constexpr size_t kWidthAt = 16, kHeightAt = 20; // big-endian words of the header
    const std::string bytes = Resources::Text(source.path);
    if (bytes.size() < kHeightAt + 4)
        source.Fail("not a picture");
    // The low two bytes of a word hold sides up to 65535: 0, 0, 1, 44 give 256 + 44 = 300. The
    // casts keep bytes above 127 from turning negative.
    const auto lowHalf = [&](size_t at) { return uint8_t(bytes[at + 2]) << 8 | uint8_t(bytes[at + 3]); };
    source.size = Vec2(lowHalf(kWidthAt), lowHalf(kHeightAt));
}

// The source must have been measured, as its size is dereferenced here.
std::string ScaledSvg(const Sprite::Source& source, int scale) {
    const pugi::xml_document document = ParseSvg(source);
    pugi::xml_node root = document.child("svg");
    const glm::ivec2 size(*source.size);
    // Without a view box, a larger width and height would widen the canvas and leave the drawing
    // as small as before. It is made from the size before scaling.
    if (!root.attribute("viewBox"))
        root.append_attribute("viewBox") = fmt::format("0 0 {} {}", size.x, size.y).c_str();
    root.attribute("width") = size.x * scale;
    root.attribute("height") = size.y * scale;
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// Averages blocks of two by two pixels. An odd side is rounded up, and its last row or column is
// then read twice.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            glm::ivec4 sum(0);
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel p = bitmap.At(std::min(2 * x + corner % 2, bitmap.width - 1),
                                          std::min(2 * y + corner / 2, bitmap.height - 1));
                sum += glm::ivec4(p.r, p.g, p.b, 1) * int(p.a);
            }
            // Colours were weighted by alpha, so clear pixels do not darken an edge. One opaque
            // pixel of red 255 among three clear ones keeps red 255 and gets alpha 255 / 4 = 63.
            if (sum.a > 0)
                half.At(x, y) = {uint8_t(sum.r / sum.a), uint8_t(sum.g / sum.a), uint8_t(sum.b / sum.a),
                                 uint8_t(sum.a / 4)};
        }
    }
    return half;
}

} // namespace

Sprite Sprite::Find(std::string_view name) {
    Sources& sources = AllSources();
    if (const auto found = sources.find(name); found != sources.end())
        return Sprite(&found->second);

    const size_t slash = name.find('/');
    // A name without a slash is looked up whole once more, fails again and gives none. With a
    // slash, the part after it must itself be a key of the palette.
    const auto plain = sources.find(name.substr(0, slash));
    if (plain == sources.end() || !Palette().Find(name.substr(slash + 1)))
        return {};
    const Source toned{std::string(name), plain->second.path, std::string(name.substr(slash + 1))};
    return Sprite(&sources.emplace(name, toned).first->second);
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return source ? source->name : none;
}

// Must not be called on an empty sprite; the callers test source first.
Sprite::Source& Sprite::Measured() const {
    if (!source->size)
        source->IsVector() ? MeasureSvg(*source) : MeasurePng(*source);
    return *source;
}

Vec2 Sprite::Size() const {
    return source ? *Measured().size : Vec2(0);
}

Vec4 Sprite::Border() const {
    return source ? Measured().border : Vec4(0);
}

Sprite Sprite::Greyed() const {
    // The tone is cut off at the slash, so "button/green" becomes "button/grey". The result is
    // none if the palette has no "grey".
    return source && !source->tone.empty() ? Find(source->name.substr(0, source->name.find('/')) + "/grey") : *this;
}

Bitmap Sprite::Rasterise(int detail) const {
    if (!source)
        return {};
    const std::string bytes =
        source->IsVector() ? ScaledSvg(Measured(), 1 << std::max(detail, 0)) : Resources::Text(source->path);
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap)
        source->Fail("not a picture");
    // Reductions are made by halving, so a detail of -2 halves the picture twice.
    for (; detail < 0; ++detail)
        bitmap = Halved(*bitmap);
    return std::move(*bitmap);
}

void Read(const Data& data, Sprite& sprite) {
    sprite = {};
    if (data.IsNull() || data.Text() == "none")
        return;
    if (!Sprite::Find(data.Text()))
        AddFiles(AllSources()); // an overlay may have brought it
    sprite = Sprite::Find(data.Text());
    if (!sprite)
        data.Fail("unknown sprite '" + data.Text() + "'");
}

} // namespace kv
