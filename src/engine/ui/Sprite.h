#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace kv {

class Data;
struct Bitmap;

// A picture of the interface, or none: an SVG or PNG file at any depth below content/sprites, named by its stem.
// "button/green" is button.svg painted in the palette's tone "green". Nothing is rasterised until it is drawn.
class Sprite {
public:
    Sprite() = default;
    static Sprite Find(std::string_view name); // none for an unknown name

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const; // empty for none
    Vec2 Size() const;

    // The left, top, right and bottom margins that keep their size when the sprite is stretched.
    Vec4 Border() const;

    // The same in the tone "grey"; a sprite without a tone is itself.
    Sprite Greyed() const;

    // The picture at 2^detail times its size.
    Bitmap Rasterise(int detail) const;

    struct Source;

private:
    explicit Sprite(Source* source) : source(source) {}
    Source& Measured() const;

    Source* source = nullptr;
};

void Read(const Data& data, Sprite& sprite); // "none" and null read as none

} // namespace kv
