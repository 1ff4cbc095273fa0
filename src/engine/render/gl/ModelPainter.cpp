#include "engine/render/gl/ModelPainter.h"

#include <future>

namespace kv {

namespace {

constexpr std::string_view kToonVertexShader = R"(
uniform mat4 toClip;
uniform vec3 toLight, halfway, sunColor;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glossAndGlow;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
layout(location = 8) in float flash;
out vec4 vColor;
out vec2 vLight;

void main() {
    mat3 turn = mat3(rows);
    vec3 squaredScale = turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2];
    vec3 n = normalize((normal / max(squaredScale, 1e-8)) * turn);
    float glow = max(glossAndGlow.y, flash);
    float alpha = color.a * tint.a;
    vColor = vec4(mix(color.rgb * tint.rgb * mix(sunColor, vec3(1.0), glow), vec3(1.0), flash), alpha);
    vLight = vec2(mix(dot(n, toLight), toLight.y, glow), dot(n, halfway) - 0.12 * (1.0 - glossAndGlow.x));
    gl_Position = toClip * vec4(vec4(position, 1.0) * rows, 1.0);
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

constexpr std::string_view kInkFragmentShader = R"(
in vec4 vLine;
flat in vec4 vColor;
out vec4 result;

void main() {
    result = vColor * clamp(vLine.w - length(vec2(max(abs(vLine.x) - vLine.z, 0.0), vLine.y)), 0.0, 1.0);
})";

// Shading follows the camera, from over its left shoulder, so faces read as well from the lobby as from above.
constexpr Vec3 kToKeyLight{-0.38f, 0.48f, -0.79f};

constexpr size_t kCrowdMeshes = 100;
constexpr int kTrianglesPerFlush = 12'000;
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLint kAwaitsShadow = 1; // in the stencil

} // namespace

ModelPainter::ModelPainter(Renderer::Stats& stats)
    : stats(stats), toon(kToonVertexShader, kToonFragmentShader), ink(kInkVertexShader, kInkFragmentShader) {}

void ModelPainter::PaintSolid(const View& view, std::span<const PlacedMesh> meshes, bool withShadows) {
    if (meshes.empty())
        return;
    // A software rasteriser sets triangles up on this thread, so a crowd's silhouettes are traced on another.
    std::future<void> tracing = std::async(meshes.size() > kCrowdMeshes ? std::launch::async : std::launch::deferred,
                                           [&] { silhouettes.Trace(view, meshes, withShadows); });
    GatherBatches(meshes);
    PaintOpaque(view, withShadows);
    glFlush();
    tracing.get();

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_STENCIL_TEST);
    Draw(silhouettes.outlines);
    glFlush();
    PaintShadows();
}

void ModelPainter::GatherBatches(std::span<const PlacedMesh> meshes) {
    batches.clear();
    for (const auto& [item, mesh, scale, detail] : meshes) {
        const bool faded = item->tint.a < 1;
        auto batch = std::ranges::find_if(batches, [&](const Batch& b) {
            return b.mesh == mesh && b.receivesShadow == item->receivesShadow && b.faded == faded;
        });
        if (batch == batches.end())
            batch = batches.insert(batch, {mesh, item->receivesShadow, faded});
        const Mat4 rows = glm::transpose(item->transform);
        batch->instances.push_back({{rows[0], rows[1], rows[2]}, item->tint, item->flash});
    }
    // The ground goes last, so that it is not shaded where something stands on it.
    std::ranges::stable_sort(batches, {}, &Batch::receivesShadow);

    std::vector<Instance> instances;
    for (Batch& batch : batches) {
        batch.firstInstance = instances.size();
        instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(), GL_STREAM_DRAW);
}

void ModelPainter::UseToon(const View& view) {
    const Vec3 toLight = view.orientation * Normalized(kToKeyLight);
    toon.Use();
    toon.Set("toClip", view.worldToClip);
    toon.Set("toLight", toLight);
    toon.Set("halfway", Normalized(toLight - view.orientation * kForward * 0.25f));
    toon.Set("sunColor", Vec3(view.sun.color.r, view.sun.color.g, view.sun.color.b));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void ModelPainter::PaintOpaque(const View& view, bool withShadows) {
    UseToon(view);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Gl::Switch(GL_STENCIL_TEST, withShadows);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    int flushedAt = stats.triangles;
    for (const Batch& batch : batches) {
        // A software rasteriser's threads start only on what has been flushed.
        if (stats.triangles - flushedAt > kTrianglesPerFlush) {
            glFlush();
            flushedAt = stats.triangles;
        }
        glStencilFunc(GL_ALWAYS, batch.receivesShadow ? kAwaitsShadow : 0, 0xff);
        if (!batch.faded)
            Draw(batch, 0, batch.mesh->opaqueIndexCount);
    }
}

// Shadows fall wherever the ground shows, and each pixel takes only the first.
void ModelPainter::PaintShadows() {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, kAwaitsShadow, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    Draw(silhouettes.shadows);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    Draw(silhouettes.shadowRims);
    glDisable(GL_STENCIL_TEST);
}

void ModelPainter::PaintTranslucent(const View& view, const Cast& cast) {
    std::vector<PlacedMesh> meshes;
    for (const std::vector<PlacedMesh>* group : {&cast.actors, &cast.scenery}) {
        std::ranges::copy_if(*group, std::back_inserter(meshes), [](const PlacedMesh& placed) {
            return placed.item->tint.a < 1 || placed.mesh->opaqueIndexCount < placed.mesh->indices.size();
        });
    }
    if (meshes.empty())
        return;
    GatherBatches(meshes);
    UseToon(view);
    glEnable(GL_BLEND);
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        // A fading model hides its own insides.
        glDepthMask(batch->faded);
        Draw(*batch, batch->faded ? 0 : batch->mesh->opaqueIndexCount, batch->mesh->indices.size());
    }
    glDepthMask(GL_FALSE);
}

void ModelPainter::Draw(const Batch& batch, size_t firstIndex, size_t endIndex) {
    if (firstIndex == endIndex)
        return;
    const auto [geometry, isNew] = uploaded.try_emplace(batch.mesh);
    if (isNew) {
        using Vertex = Mesh::Vertex;
        geometry->second.Upload(batch.mesh->vertices, batch.mesh->indices, GL_STATIC_DRAW);
        Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        Gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
        Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
        Gl::Attribute(3, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, gloss));
    }
    glBindVertexArray(geometry->second.array);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (size_t offset = 0; offset < sizeof(Instance); offset += sizeof(Vec4)) {
        const GLuint location = kFirstInstanceAttribute + GLuint(offset / sizeof(Vec4));
        Gl::Attribute(location, offset == offsetof(Instance, flash) ? 1 : 4, GL_FLOAT, sizeof(Instance),
                      batch.firstInstance * sizeof(Instance) + offset);
        glVertexAttribDivisor(location, 1);
    }
    Gl::DrawTriangles(firstIndex, endIndex - firstIndex, batch.instances.size(), stats);
}

void ModelPainter::Draw(const std::vector<Silhouettes::Vertex>& vertices) {
    if (vertices.empty())
        return;
    using Vertex = Silhouettes::Vertex;
    strokes.Upload(vertices, {}, GL_STREAM_DRAW);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, offset));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    ink.Use();
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    stats.Count(vertices.size() / 3);
}

} // namespace kv
