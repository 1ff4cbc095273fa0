/*
 * Finds a font file by name, measures text with HarfBuzz and draws glyphs with FreeType. The file
 * is opened by whichever call first needs it, and its buffer and glyph slot are then reused by
 * later calls, so one typeface must not serve two threads at once. Shape gives positions as shares
 * of the text size, while Rasterise gives pixels for one size, and both apply the same scale and
 * weight share so that they agree. Grown then widens such pixels, as for an outline or a shadow.
 */
#include "engine/text/Typeface.h"

#include "engine/core/Data.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <cstdlib>
#include <sstream>

namespace kv {
namespace {

constexpr float kFixedOne = 64; // FreeType counts in 64ths of a pixel

// Thickened letters need a little less room than they gain, or words fall apart.
constexpr float kAdvancePerWeight = 0.7f;

std::filesystem::path FindFontFile(const std::string& path) {
    const char* extra = std::getenv("XDG_DATA_DIRS");
    // The two standard folders come last, so the environment's folders win. An unset variable
    // leaves an empty first piece, skipped below because it would mean a path relative to the
    // working directory.
    std::istringstream folders(std::string(extra ? extra : "") + ":/usr/local/share:/usr/share");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const auto candidate = std::filesystem::path(folder) / "fonts" / path;
        std::error_code unreadable;
        if (!folder.empty() && std::filesystem::exists(candidate, unreadable))
            return candidate;
    }
    return {};
}

// Spaces and format characters such as U+200D rightly have no outline, so Draws must not count
// them as missing.
bool IsInvisible(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

} // namespace

struct Typeface::File {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    ~File() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // This frees the face along with its library.
        FT_Done_FreeType(library);
    }
};

Typeface::Typeface(const Data& description)
    : path(description.At("file").Text()), place(description.Place()), scale(description.Get("scale", 1.0f)),
      weightShare(description.Get("weight", 1.0f)) {
    description.AllowKeys({"file", "scale", "weight"});
}

Typeface::~Typeface() = default;

Typeface::File& Typeface::Open() {
    if (file)
        return *file;
    const std::filesystem::path found = FindFontFile(path);
    auto opened = std::make_unique<File>();
    // An empty path from FindFontFile fails here too. `file` is set only at the end, so after a
    // failure the next call tries again.
    if (FT_Init_FreeType(&opened->library) || FT_New_Face(opened->library, found.c_str(), 0, &opened->face))
        throw DataError(fmt::format("{}: the font {} is not installed", place, path));

    hb_blob_t* blob = hb_blob_create_from_file(found.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    opened->shaper = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so only the local
    // ones are dropped.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    file = std::move(opened);
    return *file;
}

bool Typeface::Draws(char32_t character) {
    if (const auto known = drawn.find(character); known != drawn.end())
        return known->second;
    const FT_Face face = Open().face;
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    // A font may map a character to an empty glyph, which counts as not drawn. Unscaled loading
    // needs no size to be set first.
    const bool hasShape = glyph && !FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) && face->glyph->outline.n_points > 2;
    return drawn[character] = hasShape || IsInvisible(character);
}

std::vector<ShapedGlyph> Typeface::Shape(std::span<const char32_t> paragraph, size_t first, size_t count,
                                         bool rightToLeft, float weight) {
    hb_buffer_t* buffer = Open().buffer;
    hb_buffer_clear_contents(buffer);
    // The whole paragraph is passed as context, so letters join correctly across the run's edges,
    // and clusters are indices into the paragraph, not into the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(paragraph.data()), int(paragraph.size()),
                        unsigned(first), int(count));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Without a language set, the guess below would take one from the process's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(file->shaper, buffer, nullptr, 0);
    // HarfBuzz returns right-to-left runs in visual order; callers expect reading order.
    if (rightToLeft)
        hb_buffer_reverse(buffer);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // With 1000 units to the em and a scale of 1.1, an advance of 500 becomes 0.55 of the size.
    const float unit = scale / float(file->face->units_per_EM);
    // Joined scripts must not be spaced out.
    const float spacing = rightToLeft ? 0 : weight * weightShare * kAdvancePerWeight;
    std::vector<ShapedGlyph> glyphs(length);
    for (unsigned i = 0; i < length; ++i) {
        const float advance = float(positions[i].x_advance) * unit;
        // Marks with no advance must keep none. Other glyphs get half the spacing on each side.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, advance > 0 ? advance + spacing : 0,
                     Vec2(positions[i].x_offset, positions[i].y_offset) * unit + Vec2(spacing / 2, 0)};
    }
    return glyphs;
}

Coverage Typeface::Rasterise(uint32_t glyph, float size, float weight) {
    const FT_Face face = Open().face;
    if (FT_Set_Char_Size(face, 0, RoundToInt(size * scale * kFixedOne), 0, 0) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    const FT_Pos thickening = RoundToInt(size * weight * weightShare * kFixedOne);
    FT_Outline_Embolden(&face->glyph->outline, thickening);
    // Emboldening grows the outline up and to the right, so half is taken back to keep it centred:
    // 102 units thicker moves it by -51.
    FT_Outline_Translate(&face->glyph->outline, -thickening / 2, -thickening / 2);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{int(bitmap.width), int(bitmap.rows), face->glyph->bitmap_left, face->glyph->bitmap_top};
    for (int row = 0; row < coverage.height; ++row) {
        // Rows may be padded, so they are stepped by pitch but copied by width. The copy is needed
        // because the next glyph loaded reuses the slot.
        const uint8_t* start = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), start, start + coverage.width);
    }
    return coverage;
}

// Stamps a soft-edged brush at every covered pixel. Unlike stroking the contours, this cannot fail where they overlap.
Coverage Coverage::Grown(float radius, float drop) const {
    if (pixels.empty())
        return {};
    const int reach = CeilToInt(radius);
    const int brushWidth = 2 * reach + 1, brushHeight = brushWidth + CeilToInt(drop);
    std::vector<int> brush;
    for (int y = -reach; y < brushHeight - reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Distance is measured to a vertical line `drop` long, which smears the brush
            // downwards.
            const float distance = std::hypot(float(x), float(y) - std::clamp(float(y), 0.0f, drop));
            brush.push_back(RoundToInt((radius - distance) * 255));
        }
    }

    // A 10 by 10 glyph with radius 2 and drop 3 becomes 14 by 17. `top` counts upwards, so it
    // rises by `reach`.
    Coverage grown{width + brushWidth - 1, height + brushHeight - 1, left - reach, top + reach};
    grown.pixels.resize(size_t(grown.width) * grown.height);
    for (int i = 0; i < width * height; ++i) {
        const int covered = pixels[i];
        for (int row = 0; covered && row < brushHeight; ++row) {
            uint8_t* target = &grown.pixels[size_t(i / width + row) * grown.width + i % width];
            const int* stamp = &brush[size_t(row) * brushWidth];
            // The lower bound keeps the strongest stamp so far. With radius 2, a full pixel still
            // gives 255 at distance 2, but 44 at the brush's corner, where the stamp is -211.
            for (int x = 0; x < brushWidth; ++x)
                target[x] = uint8_t(std::clamp(stamp[x] + covered, int(target[x]), 255));
        }
    }
    return grown;
}

} // namespace kv
