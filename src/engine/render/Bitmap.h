#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kv {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// The nearest of 0..255, counted in half steps: this is on the path of every vertex, and std::lround is a call.
constexpr uint8_t ToByte(float share) {
    return uint8_t((int(Clamp01(share) * 510) + 1) / 2);
}

constexpr Pixel Premultiplied(const Color& color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) { return ToByte(Clamp01(channel) * alpha); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// A picture in memory: rows from the top down, alpha not premultiplied.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads the bytes of a PNG, JPEG or SVG file; none when they are no picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace kv
