/*
 * Turns image files into RGBA pixels and writes pixels out as PNG. SDL decodes and converts; for
 * writing, zlib packs the rows and the file is put together by hand as a signature and three
 * chunks, each with its length and checksum.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <fstream>

namespace kv {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface, or of null after a failed load, when the deleter does not run.
Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

void AppendBigEndian(std::string& bytes, uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(char(value >> shift));
}

void AppendChunk(std::string& file, std::string_view type, std::string_view data) {
    AppendBigEndian(file, uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, so it starts after the
    // length's four bytes.
    const size_t start = file.size();
    file.append(type).append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(file.data() + start);
    AppendBigEndian(file, uint32_t(crc32(crc32(0, nullptr, 0), checked, uInt(file.size() - start))));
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
    // SDL may pad its rows, so the source advances by pitch while the bitmap stays tightly packed:
    // three pixels are 12 bytes even if the pitch is 16.
    for (int y = 0; y < bitmap.height; ++y, row += rgba->pitch)
        std::memcpy(&bitmap.At(0, y), row, size_t(bitmap.width) * sizeof(Pixel));
    return bitmap;
}

// Unfiltered rows and the fastest deflate: a screen comes out a tenth larger than with the usual settings, in well
// under half the time.
void Bitmap::SavePng(const std::filesystem::path& file) const {
    const size_t rowBytes = size_t(width) * sizeof(Pixel);
    std::string rows;
    rows.reserve((rowBytes + 1) * size_t(height));
    // Each row starts with a filter byte of 0, so two pixels take 9 bytes.
    for (int y = 0; y < height; ++y)
        rows.append(1, '\0').append(reinterpret_cast<const char*>(pixels.data() + size_t(y) * size_t(width)), rowBytes);
    std::string packed(compressBound(uLong(rows.size())), '\0');
    // Goes in as the room available, the worst case from compressBound, and comes out as the bytes
    // used, to which the string is then cut.
    uLongf packedSize = packed.size();
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  uLong(rows.size()), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error(fmt::format("cannot write {}: the picture does not compress", file.string()));
    packed.resize(packedSize);

    std::string header;
    AppendBigEndian(header, uint32_t(width));
    AppendBigEndian(header, uint32_t(height));
    header += {8, 6, 0, 0, 0}; // 8 bits to a channel of RGBA, deflated, the standard filters, not interlaced
    std::string bytes = "\x89PNG\r\n\x1a\n";
    AppendChunk(bytes, "IHDR", header);
    AppendChunk(bytes, "IDAT", packed);
    AppendChunk(bytes, "IEND", "");
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the check brings out errors that buffering would hide until the stream is
    // destroyed.
    if (!stream.write(bytes.data(), std::streamsize(bytes.size())) || !stream.flush())
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

} // namespace kv
