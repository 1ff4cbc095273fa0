#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace kv {

class Data;

// How much of each pixel a shape covers. Rows run from the top; `left` and `top` place it against the pen, y up.
struct Coverage {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> pixels;

    // The shape grown by `radius` on every side and smeared `drop` pixels downwards: its outline and shadow.
    Coverage Grown(float radius, float drop) const;
};

// Lengths are shares of the text's size.
struct ShapedGlyph {
    uint32_t index = 0;
    uint32_t character = 0; // where in the paragraph it comes from
    float advance = 0;
    Vec2 offset{0};
};

// One font file, opened at first use.
class Typeface {
public:
    explicit Typeface(const Data& description);
    ~Typeface();

    // False also for a character that the file maps to a blank glyph.
    bool Draws(char32_t character);

    // The glyphs of `count` characters from `first`, in reading order.
    std::vector<ShapedGlyph> Shape(std::span<const char32_t> paragraph, size_t first, size_t count, bool rightToLeft,
                                   float weight);

    Coverage Rasterise(uint32_t glyph, float size, float weight);

private:
    struct File;
    File& Open();

    std::string path;
    std::string place;
    float scale;
    float weightShare;
    std::unique_ptr<File> file;
    std::unordered_map<char32_t, bool> drawn;
};

} // namespace kv
