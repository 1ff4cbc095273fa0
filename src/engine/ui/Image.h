#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace kv {

class Texture;

// A sprite, tinted by the colour. One with borders is stretched as nine slices; without a sprite nothing shows.
class Image : public Graphic {
    DECLARE_COMPONENT(Image, Graphic);

public:
    // Makes the node's rectangle as large as the sprite, within `maxSize` if that is set.
    void SetNativeSize();

    void Paint(Painter& painter, const Area& area) override;

    Sprite sprite;
    float fillAmount = 1; // the share of it that shows, from the left

private:
    void PaintSliced(Painter& painter, const Sprite& shown, const Area& area, Color tint) const;

    bool keepAspect = false; // as large as fits, in the middle
    Vec2 maxSize{0};
};

// A picture that is no sprite, such as a downloaded banner. Without one nothing shows.
class RawImage : public Graphic {
    DECLARE_COMPONENT(RawImage, Graphic);

public:
    void Paint(Painter& painter, const Area& area) override;

    std::shared_ptr<const Texture> texture;

private:
    bool keepAspect = false;
};

} // namespace kv
