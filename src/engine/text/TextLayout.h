#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"

#include <string>
#include <vector>

namespace kv {

struct TextFormat {
    Font font;
    float size = 32;
    float minSize = 32; // the text shrinks down to this to fit its box
    bool wrap = true;
    float lineHeight = 1.2f; // as a share of the size
    Vec2 align{0.5f, 0.5f};  // 0 is the box's left or bottom edge, 1 its right or top edge
    bool ellipsis = false;   // what does not fit even at the smallest size is cut, and ends in "…"
};

struct PlacedGlyph {
    Typeface* face = nullptr;
    uint32_t index = 0;
    Vec2 pen{0}; // on the baseline, from the box's bottom left corner
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs; // line by line, from left to right
    float size = 0;                  // after shrinking
    int lines = 0;
    Vec2 extent{0};
    bool overflows = false; // even at its smallest it leaves the box, or a word (a phrase of Japanese) was cut in two
    bool cut = false;       // it was cut short to fit, and ends in "…"
    std::u32string missing; // characters that no face draws
};

// The texts that are laid out from now on are in a language that breaks its lines so.
void BreakLinesBy(LineBreaking breaking);

// Shapes UTF-8 text of any script and direction, breaks it into lines and fits it into a box.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box);

} // namespace kv
