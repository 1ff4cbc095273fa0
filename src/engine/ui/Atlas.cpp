#include "engine/ui/Atlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Sprite.h"

namespace kv::Atlas {
namespace {

constexpr int kPageSize = 2048;
// A frame that spills over seldom needs much room, and the spill lasts only until the repack. Each further page is
// small, and only as high or as wide as its first picture needs beyond that: a frame that spills more takes more of
// them, where a whole page would take more memory than all else that the frame brings in.
constexpr int kSpillSize = 512;
constexpr int kColumnWidth = 8;
constexpr float kLargestDoubled = 384;

// Filled from the top: each picture goes where the columns under it are least used.
struct Page {
    explicit Page(glm::ivec2 size) : texture(size.x, size.y), used(size_t(size.x / kColumnWidth)) {}

    Vec2 Size() const { return Vec2(texture.Width(), texture.Height()); }

    std::optional<glm::ivec2> Reserve(int width, int height) {
        const int span = (width + kColumnWidth - 1) / kColumnWidth;
        glm::ivec2 best(0, texture.Height());
        for (int column = 0; column + span <= std::ssize(used); ++column) {
            const int top = *std::max_element(used.begin() + column, used.begin() + column + span);
            if (top < best.y)
                best = {column, top};
        }
        if (best.y + height > texture.Height())
            return std::nullopt;
        std::fill_n(used.begin() + best.x, span, best.y + height);
        return glm::ivec2(best.x * kColumnWidth, best.y);
    }

    Texture texture;
    std::vector<int> used;
};

// Pages outlive a repack, so that neither their pixels nor the driver's copies of them are made anew.
struct Packer {
    std::deque<Page> pages;
    size_t pagesInUse = 0;
    std::optional<size_t> pagesNeeded; // by the first frame that was drawn since the last repack
    std::map<std::pair<const std::string*, int>, Patch> sprites;
    std::map<GlyphKey, Patch> glyphs;

    // `framed` has a margin of one pixel, which keeps filtering from reaching its neighbours.
    Patch Add(const Bitmap& framed) {
        if (std::max(framed.width, framed.height) > kPageSize)
            throw std::length_error("the picture is too large for the atlas");
        std::optional<glm::ivec2> corner =
            pagesInUse == 0 ? std::nullopt : pages[pagesInUse - 1].Reserve(framed.width, framed.height);
        while (!corner) {
            if (pagesInUse == pages.size())
                pages.emplace_back(NextPageSize(framed.width, framed.height));
            corner = pages[pagesInUse++].Reserve(framed.width, framed.height);
        }
        Page& page = pages[pagesInUse - 1];
        page.texture.Write(corner->x, corner->y, framed);
        return {&page.texture, Vec2(*corner + glm::ivec2(1, framed.height - 1)) / page.Size(),
                Vec2(*corner + glm::ivec2(framed.width - 1, 1)) / page.Size()};
    }

    glm::ivec2 NextPageSize(int width, int height) const {
        glm::ivec2 size(pages.empty() ? kPageSize : kSpillSize);
        while (size.x < width)
            size.x *= 2;
        while (size.y < height)
            size.y *= 2;
        return size;
    }

    // Whatever is still shown is packed again, over the old pixels.
    void Repack() {
        for (Page& page : pages)
            std::ranges::fill(page.used, 0);
        pagesInUse = 0;
        pagesNeeded.reset();
        sprites.clear();
        glyphs.clear();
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

void Tidy() {
    Packer& packer = ThePacker();
    if (!packer.pagesNeeded && packer.pagesInUse > 0) {
        packer.pagesNeeded = packer.pagesInUse;
        while (packer.pages.size() > packer.pagesInUse)
            packer.pages.pop_back();
    }
    if (packer.pagesInUse > packer.pagesNeeded.value_or(0))
        packer.Repack();
}

void Empty() {
    ThePacker().Repack();
}

} // namespace kv::Atlas
