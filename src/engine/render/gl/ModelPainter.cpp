/*
 * Paints models in an order that depth and stencil rely on: opaque surfaces, outlines, shadows,
 * then whatever is translucent. Opaque painting marks in the stencil where the ground shows, and
 * the shadows use up those marks. The steps hand GL state on to one another, so moving one means
 * checking what it inherits. Each Draw uploads its vertices afresh and adds to the shared stats.
 */
#include "engine/render/gl/ModelPainter.h"

namespace kv {

namespace {

// Positions arrive in clip space already, so no matrix is applied here.
constexpr std::string_view kToonVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 light;
layout(location = 2) in vec4 color;
out vec4 vColor;
out vec2 vLight;

void main() {
    vColor = color;
    vLight = light;
    gl_Position = position;
})";

// What faces straight up shows exactly its own colour. The far side of a shape drops to a second, cooler tone, and a
// slight slope within each tone keeps it round.
constexpr std::string_view kToonFragmentShader = R"(
uniform vec3 toLight;
in vec4 vColor;
in vec2 vLight;
out vec4 result;

void main() {
    float lit = clamp((vLight.x - 0.36) * 9.0, 0.0, 1.0);
    vec3 tone = mix(vec3(0.76, 0.75, 0.9), vec3(1.0), lit) + (vLight.x - toLight.y) * mix(0.1, 0.24, lit);
    float shine = clamp((vLight.y - 0.91) * 30.0, 0.0, 0.6);
    result = vec4(mix(vColor.rgb * tone, vec3(1.0), shine), 1.0) * vColor.a;
})";

// The colour is flat, so a whole triangle takes it from its last vertex.
constexpr std::string_view kInkVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 offsetAndExtent;
layout(location = 2) in vec4 color;
out vec4 vLine;
flat out vec4 vColor;

void main() {
    vLine = offsetAndExtent;
    vColor = color;
    gl_Position = vec4(position, 1.0);
})";

// Coverage falls off with the distance from a segment that reaches `z` to either side of the
// origin, which rounds its ends. With `z` 10 and `w` 2, a point at x 11.5 on the axis is 1.5 away
// and gets half the colour, and one at 13 gets none.
constexpr std::string_view kInkFragmentShader = R"(
in vec4 vLine;
flat in vec4 vColor;
out vec4 result;

void main() {
    result = vColor * clamp(vLine.w - length(vec2(max(abs(vLine.x) - vLine.z, 0.0), vLine.y)), 0.0, 1.0);
})";

constexpr GLint kAwaitsShadow = 1; // in the stencil

} // namespace

ModelPainter::ModelPainter(Renderer::Stats& stats)
    : stats(stats), toon(kToonVertexShader, kToonFragmentShader), ink(kInkVertexShader, kInkFragmentShader) {}

// A software rasteriser's threads start only on what has been flushed, hence the flushes along the way.
void ModelPainter::PaintSolid(const View& view, Solids& solids, bool withShadows) {
    // The facets are drawn and flushed before Finish is called, so a software rasteriser can
    // already work on them in the meantime.
    PaintOpaque(view, solids.FinishFacets(), withShadows);
    const std::span<const Solids::Share> shares = solids.Finish();
    PaintOutlines(shares);
    PaintShadows(shares);
}

void ModelPainter::UseToon(const View& view) {
    toon.Use();
    toon.Set("toLight", Facets::ToKeyLight(view));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Clockwise triangles count as the front, and the others are culled.
    glFrontFace(GL_CW);
}

// The ground goes last, so that it is not shaded where something stands on it.
void ModelPainter::PaintOpaque(const View& view, std::span<const Solids::Share> shares, bool withShadows) {
    UseToon(view);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Gl::Switch(GL_STENCIL_TEST, withShadows);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // What stands writes 0 and the ground writes the mark, each only where it passes the depth
    // test. Ground hidden behind something standing fails that test and leaves the 0, so no shadow
    // falls there.
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    for (const Solids::Share& share : shares)
        Draw(share.standing);
    glStencilFunc(GL_ALWAYS, kAwaitsShadow, 0xff);
    for (const Solids::Share& share : shares)
        Draw(share.ground);
    glFlush();
}

void ModelPainter::PaintOutlines(std::span<const Solids::Share> shares) {
    ink.Use();
    glEnable(GL_BLEND);
    // Outlines are still tested against the depth that the surfaces left, but write none, so they
    // cannot hide one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    for (const Solids::Share& share : shares)
        Draw(share.silhouettes.outlines);
    glFlush();
}

// Shadows fall wherever the ground shows, and each pixel takes only the first.
void ModelPainter::PaintShadows(std::span<const Solids::Share> shares) {
    // The stencil alone decides where a shadow shows. The ink program, the blending and the
    // disabled culling all carry over from PaintOutlines, which must run first.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, kAwaitsShadow, 0xff);
    // The first shadow on a pixel sets its mark to 0, so a second one that overlaps it fails the
    // test and does not darken it twice.
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    for (const Solids::Share& share : shares)
        Draw(share.silhouettes.shadows, share.silhouettes.shadowIndices);
    // Rims draw only where no shadow has used up the mark. They leave it in place, so one rim does
    // not cut into another.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (const Solids::Share& share : shares)
        Draw(share.silhouettes.shadowRims);
    glDisable(GL_STENCIL_TEST);
    glFlush();
}

void ModelPainter::PaintTranslucent(const View& view, const Cast& cast) {
    UseToon(view);
    glEnable(GL_BLEND);
    // Fading models go last, and hide their own insides.
    for (const bool fading : {false, true}) {
        translucent.Clear();
        for (const std::vector<PlacedMesh>* group : {&cast.scenery, &cast.actors}) {
            for (auto placed = group->rbegin(); placed != group->rend(); ++placed) {
                // An item at full alpha gives only the indices past its opaque ones, as PaintSolid
                // handles the rest. A fading one gives them all. Of 300 indices with 240 opaque,
                // that is the last 60 in the first round or all 300 in the second.
                const auto indices =
                    std::span(placed->mesh->indices).subspan(fading ? 0 : placed->mesh->opaqueIndexCount);
                if ((placed->item->tint.a < 1) == fading && !indices.empty())
                    translucent.Add(view, *placed, indices);
            }
        }
        // Only the fading round writes depth, which is how a nearer facet keeps out those drawn
        // after it.
        glDepthMask(fading);
        Draw(translucent);
    }
    glDepthMask(GL_FALSE);
}

void ModelPainter::Draw(const Facets& facets) {
    if (facets.indices.empty())
        return;
    using Vertex = Facets::Vertex;
    surfaces.Upload(facets.vertices, facets.indices);
    Gl::Attribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, light));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::DrawTriangles(0, facets.indices.size(), stats);
}

// Without indices, each three vertices are a triangle.
void ModelPainter::Draw(const std::vector<Silhouettes::Vertex>& vertices, const std::vector<uint32_t>& indices) {
    if (vertices.empty())
        return;
    using Vertex = Silhouettes::Vertex;
    strokes.Upload(vertices, indices);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, offset));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    if (!indices.empty()) {
        Gl::DrawTriangles(0, indices.size(), stats);
        return;
    }
    // Upload has left an empty index buffer bound, which glDrawArrays does not read.
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    stats.Count(vertices.size() / 3);
}

} // namespace kv
