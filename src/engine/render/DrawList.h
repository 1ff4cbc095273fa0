#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace kv {

class Texture;

// Textured, coloured triangles, blended in the order in which they were added and visible from both sides. Neighbours
// with the same texture and clip share one draw call. A texture must outlive the frame; none is plain white.
class DrawList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    // In logical pixels, from the bottom left of the screen.
    struct Clip {
        Vec2 min, max;

        bool operator==(const Clip&) const = default;
    };

    enum class Blend { Normal, Additive };

    void Clear();
    bool IsEmpty() const { return indices.empty(); }

    // These hold for whatever is added afterwards. Changing the blend costs no draw call.
    void SetClip(const std::optional<Clip>& value) { clip = value; }
    void SetBlend(Blend value) { blend = value; }

    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners); // in order around it

private:
    friend class ListPainter;

    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Pixel color; // premultiplied, with no alpha when additive
    };

    struct Batch {
        const Texture* texture = nullptr;
        std::optional<Clip> clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::optional<Clip> clip;
    Blend blend = Blend::Normal;
};

} // namespace kv
