#pragma once

#include "engine/render/View.h"

namespace kv {

// Outlines and ground shadows, traced along the edges where a shape turns away from the eye or from the sun. They fade
// over their last pixel, which gives models smooth edges without multisampling, for a fraction of what a second pass
// over all triangles would cost a software rasteriser.
class Silhouettes {
public:
    // A stroke is one triangle, within which the shader draws a line with round ends.
    struct Vertex {
        Vec3 position; // normalised device coordinates
        Vec2 offset;   // pixels from the middle of the line, along and across it
        Vec2 extent;   // half its length, and the distance at which it has faded to nothing
        Pixel color;   // premultiplied
    };

    void Trace(const View& view, std::span<const PlacedMesh> meshes, bool withShadows);

    std::vector<Vertex> outlines;
    std::vector<Vertex> shadows; // on the plane y = 0, drawn through their indices, as neighbours share corners
    std::vector<uint32_t> shadowIndices;
    std::vector<Vertex> shadowRims;

private:
    struct Pen {
        Mat4 toClip;
        Vec4 bias{0};
        float outside = 0, inside = 0; // pixels to either side of the edge
        Pixel color;
        float detail = 1;
    };

    struct Link {
        uint32_t from, to;
        bool followed = false;
    };

    // In pixels from the middle of the view, with depth.
    struct Segment {
        Vec3 from, to;
    };

    void Outline(const View& view, const PlacedMesh& placed);
    void Shadow(const View& view, const PlacedMesh& placed, const Mat4& flatten);
    void FillShadow(const View& view, const Mesh::Hull& hull, const Pen& pen);
    void FindLinks(const Mesh::Hull& hull, const Vec4& source, bool withBuried);
    void JoinLinks(const View& view, const Mesh::Hull& hull, const Pen& pen);
    void Stroke(const View& view, const Pen& pen, std::vector<Vertex>& vertices) const;

    std::vector<uint8_t> facing;
    std::vector<Link> links; // clockwise as the source sees them
    std::vector<uint32_t> linkFrom;
    std::vector<Segment> segments;
    std::vector<uint32_t> cornerShadow; // each corner's vertex in `shadows`
};

} // namespace kv
