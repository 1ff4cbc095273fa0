#pragma once

#include "engine/render/View.h"

namespace kv {

// Outlines and ground shadows, traced along the edges where a shape turns away from the eye or from the sun. They fade
// over their last pixel, which gives models smooth edges without multisampling, for a fraction of what a second pass
// over all triangles would cost a software rasteriser.
class Silhouettes {
public:
    struct Vertex {
        Vec3 position;   // normalised device coordinates
        float across;    // pixels from the middle of the line
        float halfWidth; // where it has faded to nothing
        Pixel color;     // premultiplied
    };

    struct Strokes {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };

    const Strokes& TraceOutlines(const View& view, std::span<const PlacedMesh> meshes);

    // On the plane y = 0. First come the shadows' insides, then their soft rims.
    const Strokes& TraceShadows(const View& view, std::span<const PlacedMesh> meshes);

private:
    struct Pen {
        Mat4 toClip;
        Vec4 bias{0};
        float outside = 0, inside = 0; // pixels to either side of the edge
        Pixel color;
    };

    void Outline(const View& view, const PlacedMesh& placed);
    void Shadow(const View& view, const PlacedMesh& placed, const Mat4& flatten);
    void FindSilhouette(const Mesh::Hull& hull, const Vec4& source, bool withBuried);
    void Stroke(const View& view, const Mesh::Hull& hull, const Pen& pen, std::vector<uint32_t>& indices);
    void Fill(const View& view, const Pen& pen, const std::array<Vec3, 3>& corners);

    Strokes strokes;
    std::vector<uint32_t> rims;
    std::vector<uint8_t> facing;
    std::vector<std::pair<uint32_t, uint32_t>> silhouette; // clockwise as the source sees it
};

} // namespace kv
