#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <cstring>

namespace kv {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(size_t(width) * size_t(height), fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Surface loaded = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE));
    const Surface rgba = Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < bitmap.height; ++y, row += rgba->pitch)
        std::memcpy(&bitmap.At(0, y), row, size_t(bitmap.width) * sizeof(Pixel));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                   width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace kv
