#pragma once

#include "engine/render/Solids.h"
#include "engine/render/gl/Gl.h"

namespace kv {

// Draws a view's models, with their shadows and outlines, in a handful of calls however many kinds there are.
class ModelPainter {
public:
    explicit ModelPainter(Renderer::Stats& stats);

    // Both draw into the current viewport. The stencil marks the ground that shadows may still fall on.
    void PaintSolid(const View& view, Solids& solids, bool withShadows);
    void PaintTranslucent(const View& view, const Cast& cast);

private:
    void UseToon(const View& view);
    void PaintOpaque(const View& view, std::span<const Solids::Share> shares, bool withShadows);
    void PaintOutlines(std::span<const Solids::Share> shares);
    void PaintShadows(std::span<const Solids::Share> shares);
    void Draw(const Facets& facets);
    void Draw(const std::vector<Silhouettes::Vertex>& vertices, const std::vector<uint32_t>& indices = {});

    Renderer::Stats& stats;
    Gl::Program toon, ink;
    Gl::Geometry surfaces, strokes;
    Facets translucent;
};

} // namespace kv
