/*
 * Paints queued draw lists with as few draw calls as their order allows. Paint first joins all
 * entries into one vertex and one index array, merging neighbouring batches that need the same
 * state, then uploads once and issues the calls in order. The arrays are members so that their
 * memory is reused from one Paint to the next.
 */
#include "engine/render/gl/ListPainter.h"

namespace kv {

namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = uv;
    vColor = color;
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;

void main() {
    result = texture(picture, vUv) * vColor;
})";

} // namespace

ListPainter::ListPainter(Renderer::Stats& stats) : stats(stats), program(kVertexShader, kFragmentShader) {}

void ListPainter::Paint(std::span<const DrawQueue::Entry> entries, const Mat4& toClip, float pixelScale) {
    vertices.clear();
    indices.clear();
    calls.clear();
    for (const DrawQueue::Entry& entry : entries)
        Join(entry);
    if (calls.empty())
        return;

    using Vertex = DrawList::PackedVertex;
    geometry.Upload(vertices, indices);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    program.Use();
    program.Set("toClip", toClip);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Lists may be tested against the depth of what is already drawn, but they never write any.
    glDepthMask(GL_FALSE);
    for (const Call& call : calls)
        Draw(call, pixelScale);
    glDisable(GL_SCISSOR_TEST);
}

void ListPainter::Join(const DrawQueue::Entry& entry) {
    const DrawList& list = *entry.list;
    for (const DrawList::Batch& batch : list.batches) {
        // Only the latest call is considered for merging, as joining an earlier one would change
        // what covers what. Merging just lengthens the call, so it relies on a list's batches
        // following one another in its indices.
        const Call* last = calls.empty() ? nullptr : &calls.back();
        if (last && last->batch.texture == batch.texture && last->batch.clip == batch.clip &&
            last->depth == entry.depth)
            calls.back().batch.indexCount += batch.indexCount;
        else
            calls.push_back({{batch.texture, batch.clip, uint32_t(indices.size()) + batch.firstIndex, batch.indexCount},
                             entry.depth});
    }
    // Both this loop and the batches above use the sizes from before this list is appended, so the
    // vertices go in last. After 8 vertices, index 2 becomes 10.
    for (const uint32_t index : list.indices)
        indices.push_back(uint32_t(vertices.size()) + index);
    vertices.insert(vertices.end(), list.vertices.begin(), list.vertices.end());
}

void ListPainter::Draw(const Call& call, float pixelScale) {
    const DrawList::Batch& batch = call.batch;
    Gl::Switch(GL_DEPTH_TEST, call.depth == DrawQueue::Depth::Tested);
    Gl::Switch(GL_SCISSOR_TEST, batch.clip.has_value());
    if (batch.clip) {
        // Edges are rounded rather than sizes, so that clips that touch still touch in pixels. At
        // a scale of 1.25, 3 to 7 becomes 4 to 9, and a neighbour that starts at 7 starts at 9.
        const glm::ivec2 low(glm::round(batch.clip->min * pixelScale)), high(glm::round(batch.clip->max * pixelScale));
        glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    }
    textures.Bind(batch.texture);
    Gl::DrawTriangles(batch.firstIndex, batch.indexCount, stats);
}

} // namespace kv
