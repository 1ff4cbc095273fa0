#pragma once

#include "engine/render/Silhouettes.h"
#include "engine/render/gl/Gl.h"

#include <unordered_map>

namespace kv {

// Draws a view's models, with their shadows and outlines. All copies of one mesh go out in one call.
class ModelPainter {
public:
    explicit ModelPainter(Renderer::Stats& stats);

    // Both draw into the current viewport. The stencil marks the ground that shadows may still fall on.
    void PaintSolid(const View& view, std::span<const PlacedMesh> meshes, bool withShadows);
    void PaintTranslucent(const View& view, const Cast& cast);

private:
    struct Instance {
        std::array<Vec4, 3> rows;
        Color tint;
        float flash;
    };

    struct Batch {
        const Mesh* mesh;
        bool receivesShadow;
        bool faded;
        std::vector<Instance> instances;
        size_t firstInstance = 0;
    };

    void GatherBatches(std::span<const PlacedMesh> meshes);
    void UseToon(const View& view);
    void PaintOpaque(const View& view, bool withShadows);
    void PaintShadows();
    void Draw(const Batch& batch, size_t firstIndex, size_t endIndex);
    void Draw(const std::vector<Silhouettes::Vertex>& vertices);

    Renderer::Stats& stats;
    Gl::Program toon, ink;
    Gl::Buffer instanceBuffer;
    Gl::Geometry strokes;
    std::unordered_map<const Mesh*, Gl::Geometry> uploaded; // meshes live as long as the program
    Silhouettes silhouettes;
    std::vector<Batch> batches;
};

} // namespace kv
