/*
 * Packs the particle pictures into a grid on one texture and looks them up by number. A number is
 * an index into the list of paths, which is made once; the cells are filled in the same order, so
 * what Find returns fits Picture.
 */
#include "engine/render/particles/ParticleSheet.h"

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace kv::ParticleSheet {

namespace {

constexpr int kLargestPicture = 128;
// The two extra pixels leave a border of one around the largest picture, so that neighbours do not
// bleed into each other.
constexpr int kPitch = kLargestPicture + 2;
constexpr int kColumns = 7;

const std::vector<std::string>& Paths() {
    static const std::vector<std::string> paths = Resources::List("particles", ".svg");
    return paths;
}

struct Sheet {
    Sheet() : texture(kColumns * kPitch, (int(Paths().size()) / kColumns + 1) * kPitch) {
        const Vec2 size(texture.Width(), texture.Height());
        for (const std::string& path : Paths()) {
            const std::optional<Bitmap> picture = Bitmap::Decode(Resources::Text(path));
            if (!picture || std::max(picture->width, picture->height) > kLargestPicture)
                throw DataError(fmt::format("{}: expected a picture of at most {} pixels", path, kLargestPicture));
            // The 1 steps over the border. Picture 9 sits in column 2, row 1, so its corner is
            // (261, 131).
            const glm::ivec2 corner = glm::ivec2(cells.size() % kColumns, cells.size() / kColumns) * kPitch + 1;
            texture.Write(corner.x, corner.y, *picture);
            cells.push_back(
                {&texture, Vec2(corner) / size, (Vec2(corner) + Vec2(picture->width, picture->height)) / size});
        }
    }

    // The cells point to this member, so a Sheet must stay where it was built.
    Texture texture;
    std::vector<Cell> cells;
};

} // namespace

size_t Find(const Data& name) {
    const auto path = std::ranges::find(Paths(), "particles/" + name.Text() + ".svg");
    if (path == Paths().end())
        name.Fail("unknown particle picture '" + name.Text() + "'");
    return size_t(path - Paths().begin());
}

Cell Picture(size_t number) {
    static const Sheet sheet;
    return sheet.cells[number];
}

} // namespace kv::ParticleSheet
