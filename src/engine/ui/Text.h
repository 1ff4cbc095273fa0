#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace kv {

// UTF-8 text that wraps and shrinks to fit its rectangle. It is laid out only when it is drawn or measured.
class Text : public Graphic {
    DECLARE_COMPONENT(Text, Graphic);

public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetFont(Font value);

    // The size it would take at full size, with lines no longer than `maxWidth`.
    Vec2 PreferredSize(float maxWidth = std::numeric_limits<float>::max()) const;

    // As it stands in its rectangle now; tells of overflow and of missing glyphs.
    const TextLayout& Fitted();

    Vec2 Alignment() const { return align.share; }

    // Where each glyph is drawn now, in the node's own space: its shape alone, and with its outline and shadow.
    struct GlyphBox {
        Area shape, drawn;
    };
    std::vector<GlyphBox> GlyphBoxes();

    void Paint(Painter& painter, const Area& area) override;

private:
    TextFormat CurrentFormat() const;
    const TextLayout& FittedInto(Vec2 box);

    std::string text;
    Font font;
    float size = 32;
    float minSize = 20;
    Anchor align;
    bool wrap = true;
    bool ellipsis = false; // for what no table holds, such as a player's name: cut it short rather than let it out
    float lineHeight = 1.2f;
    float outline = 0; // this and the shadow below it are shares of the size
    float shadow = 0;
    Color outlineColor = Color::Black;

    TextLayout layout;
    std::optional<Vec2> layoutBox; // none while the layout is out of date
};

} // namespace kv
