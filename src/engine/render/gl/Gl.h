#pragma once

#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <climits>
#include <memory>
#include <span>
#include <string_view>

// Owners of OpenGL objects, and the few calls that every painter makes.
namespace kv::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &name); }
    ~Object() { Delete(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    // The sources come without their version and precision lines. Throws when they do not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint name;
};

// A vertex array with its vertices and 32-bit indices, for one draw.
struct Geometry {
    // Leaves all three bound.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertexData, const std::vector<uint32_t>& indexData) const {
        Upload(std::as_bytes(std::span(vertexData)), std::as_bytes(std::span(indexData)));
    }
    void Upload(std::span<const std::byte> vertexData, std::span<const std::byte> indexData) const;

    VertexArray array;
    Buffer vertices, indices;
};

// Feeds an attribute from the bound buffer. Bytes are read as 0..1.
void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

void DrawTriangles(size_t firstIndex, size_t indexCount, Renderer::Stats& stats);

void Switch(GLenum capability, bool on);

// The colour of the bound framebuffer, within the scissor when it is on.
void Clear(const Color& color);

// Rows of a target's pixels, from `bottom` up to just below `top`.
struct Rows {
    Rows Within(int height) const { return {std::max(bottom, 0), std::min(top, height)}; }
    int Count() const { return top - bottom; }

    int bottom = 0, top = INT_MAX;
};

// Somewhere off screen to draw to, with depth and stencil.
class Target {
public:
    struct Sharing {};

    Target(int width, int height, int samples);

    // The pictures of `other`, which may belong to another context that shares objects with the current one, drawn
    // through a framebuffer of the current context. `other` may not be multisampled.
    Target(const Target& other, Sharing);

    bool SharesPicturesWith(const Target& other) const { return color == other.color; }

    void Bind() const;

    // The colour, depth and stencil of some rows, to a target of the same width from its row `to` up, which is left
    // bound. Neither may be multisampled.
    void CopyTo(const Target& other, Rows rows, int to) const;

    // Binds what has been drawn, resolved to one sample a pixel, for reading.
    void BindForReading() const;
    Bitmap Read() const; // premultiplied

    const int width, height;

private:
    bool multisampled;
    Framebuffer drawn, resolved;
    std::shared_ptr<const Image> color = std::make_shared<Image>(), depth = std::make_shared<Image>(); // or resolved
    Renderbuffer multisampledColor, multisampledDepth;
};

bool IsSoftware();

// What every painter expects of a new context: blending of premultiplied colours, and no dithering.
void SetUp();

// A second context that shares the objects of the one current when it was made, for drawing on another thread.
class SharedContext {
public:
    // None when the current context cannot be shared so.
    static std::unique_ptr<SharedContext> OfCurrent();
    ~SharedContext();
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;

    // On the thread that is to draw with it, which must Release it before it goes.
    void MakeCurrent() const;
    void Release() const;

private:
    SharedContext(void* display, void* context) : display(display), context(context) {}

    void* display;
    void* context;
};

// A context without a window, current for as long as it lives.
class HeadlessContext {
public:
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

private:
    void* display;
    void* context = nullptr;
};

} // namespace kv::Gl
