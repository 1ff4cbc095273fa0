#include "engine/ui/Atlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Sprite.h"

namespace kv::Atlas {
namespace {

constexpr int kPageSize = 2048;
constexpr int kShelfStep = 16;
constexpr float kLargestDoubled = 384;

struct Shelf {
    Texture* page = nullptr;
    int top = 0, height = 0, used = 0;
};

struct Packer {
    std::deque<Texture> pages;
    std::vector<Shelf> shelves;
    int nextTop = kPageSize;
    std::map<std::pair<const std::string*, int>, Patch> sprites;
    std::map<GlyphKey, Patch> glyphs;

    Shelf& ShelfFor(int width, int height) {
        height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (Shelf& shelf : shelves) {
            if (shelf.height == height && shelf.used + width <= kPageSize)
                return shelf;
        }
        if (nextTop + height > kPageSize) {
            pages.emplace_back(kPageSize, kPageSize);
            nextTop = 0;
        }
        return shelves.emplace_back(Shelf{&pages.back(), std::exchange(nextTop, nextTop + height), height});
    }

    // `framed` has a margin of one pixel, which keeps filtering from reaching its neighbours.
    Patch Add(const Bitmap& framed) {
        Shelf& shelf = ShelfFor(framed.width, framed.height);
        const int left = std::exchange(shelf.used, shelf.used + framed.width);
        shelf.page->Write(left, shelf.top, framed);
        return {shelf.page, Vec2(left + 1, shelf.top + framed.height - 1) / float(kPageSize),
                Vec2(left + framed.width - 1, shelf.top + 1) / float(kPageSize)};
    }
};

Packer& ThePacker() {
    static Packer packer;
    return packer;
}

Bitmap WithEdgesRepeated(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x)
            framed.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
    }
    return framed;
}

// The quad takes in one clear pixel all round, so that a scaled or turned glyph keeps its soft edge.
Patch PackGlyph(const Coverage& coverage) {
    if (coverage.pixels.empty())
        return {};
    Bitmap framed(coverage.width + 4, coverage.height + 4);
    for (int i = 0; i < coverage.width * coverage.height; ++i)
        framed.At(i % coverage.width + 2, i / coverage.width + 2) = {255, 255, 255, coverage.pixels[i]};
    Patch patch = ThePacker().Add(framed);
    patch.offset = Vec2(coverage.left - 1, coverage.top - coverage.height - 1);
    patch.size = Vec2(coverage.width + 2, coverage.height + 2);
    return patch;
}

int DetailFor(const Sprite& sprite, float magnification) {
    if (magnification > 1.2f && std::max(sprite.Size().x, sprite.Size().y) <= kLargestDoubled)
        return 1;
    return magnification > 0.55f ? 0 : magnification > 0.275f ? -1 : -2;
}

} // namespace

const Patch& OfSprite(const Sprite& sprite, float magnification) {
    const int detail = DetailFor(sprite, magnification);
    Patch& patch = ThePacker().sprites[{&sprite.Name(), detail}];
    if (!patch.texture)
        patch = ThePacker().Add(WithEdgesRepeated(sprite.Rasterise(detail)));
    return patch;
}

const Patch& OfGlyph(const GlyphKey& key) {
    const auto [entry, added] = ThePacker().glyphs.try_emplace(key);
    if (added) {
        const Coverage shape = key.face->Rasterise(key.index, key.size, key.weight);
        entry->second = PackGlyph(key.outline > 0 || key.drop > 0 ? shape.Grown(key.outline, key.drop) : shape);
    }
    return entry->second;
}

} // namespace kv::Atlas
