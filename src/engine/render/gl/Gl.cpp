/*
 * Wraps the OpenGL ES objects that the painters draw with, and makes EGL contexts with no window
 * surface. A Target pairs its pictures with a framebuffer, plus a second framebuffer to resolve
 * into when it is multisampled. Textures can be shared between contexts but framebuffers cannot,
 * so a second context draws into the same pictures through a Target of its own. Most calls act on
 * whatever is bound at the time, so the order of binding matters throughout.
 */
#include "engine/render/gl/Gl.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace kv::Gl {

namespace {

void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
}

// Attaches to whichever framebuffer is bound, so the caller binds the right one first. The same
// goes for the texture overload below.
void Store(GLuint renderbuffer, GLenum attachment, GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Store(GLuint texture, GLenum attachment, GLenum format, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage is immutable, so a different size takes a new Target.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void AttachOrFail(const char* failure) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(failure);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("a shader program does not link");
}

Program::~Program() {
    glDeleteProgram(name);
}

// glUniform writes to the program in use, so Use must come before either Set.
void Program::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // Mat4 already lies in memory column by column, as OpenGL wants it, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

void Geometry::Upload(std::span<const std::byte> vertexData, std::span<const std::byte> indexData) const {
    // The array comes first because the index buffer's binding is stored in it. Bound the other
    // way round, the indices would land in whichever array was bound before.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexData.size()), vertexData.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexData.size()), indexData.data(), GL_STREAM_DRAW);
}

void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // The attribute remembers the vertex buffer bound at this moment, so Upload has to come first.
    // The pointer argument is really a byte offset into that buffer.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

void DrawTriangles(size_t firstIndex, size_t indexCount, Renderer::Stats& stats) {
    if (indexCount == 0)
        return;
    // The last argument is also an offset in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    stats.Count(indexCount / 3);
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Only multisampled pictures are renderbuffers: another context that draws into a shared renderbuffer would contend
// with this one for the driver's view of it.
Target::Target(int width, int height, int samples) : width(width), height(height), multisampled(samples > 0) {
    const std::string failure = fmt::format("the graphics driver cannot draw at {}x{}", width, height);
    if (multisampled) {
        // The resolving framebuffer gets the plain colour texture, and the drawn one gets the
        // multisampled renderbuffers. Each is checked while it is bound, and the drawn one is left
        // bound on either path.
        glBindFramebuffer(GL_FRAMEBUFFER, resolved);
        Store(*color, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
        AttachOrFail(failure.c_str());
        Bind();
        Store(multisampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
        Store(multisampledDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, samples);
    } else {
        Bind();
        Store(*color, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
        Store(*depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height);
    }
    AttachOrFail(failure.c_str());
}

// Allocates no storage. The copied shared pointers keep the pictures alive for as long as either
// target exists, while `drawn` is a new framebuffer that belongs to the current context.
Target::Target(const Target& other, Sharing)
    : width(other.width), height(other.height), multisampled(false), color(other.color), depth(other.depth) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, *depth, 0);
    AttachOrFail("the graphics driver cannot draw to another context's pictures");
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
}

void Target::CopyTo(const Target& other, Rows rows, int to) const {
    rows = rows.Within(height);
    // Bind sets both the drawing and the reading framebuffer, so the reading one is redirected
    // after it. In the other order the target would be copied onto itself.
    other.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    // Both sides are the same size, so nothing is scaled: rows 100 to 400 with `to` 0 land in rows
    // 0 to 300. Depth and stencil can only be blitted with GL_NEAREST and between equal formats,
    // which the constructor ensures.
    glBlitFramebuffer(0, rows.bottom, width, rows.top, 0, to, width, to + rows.Count(),
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
}

void Target::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    // Only the colour is resolved. Afterwards `resolved` is bound for drawing as well, so Bind is
    // needed before drawing to this target again.
    if (multisampled) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    }
}

Bitmap Target::Read() const {
    BindForReading();
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, so the rows are mirrored in place. With a height of 5,
    // row 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    return bitmap;
}

bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void SetUp() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

std::unique_ptr<SharedContext> SharedContext::OfCurrent() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext current = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT)
        return nullptr;
    EGLint id = 0;
    EGLConfig config = EGL_NO_CONFIG_KHR;
    EGLint found = 0;
    // An id of 0 means that the current context was made without a config, and the new one is then
    // made without one too. Otherwise the id picks out exactly one config, so that the two
    // contexts match.
    if (eglQueryContext(display, current, EGL_CONFIG_ID, &id) && id > 0) {
        const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
        if (!eglChooseConfig(display, wanted, &config, 1, &found) || found != 1)
            return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // eglCreateContext makes a context for the API bound on the calling thread.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLContext context = eglCreateContext(display, config, current, attributes);
    if (context == EGL_NO_CONTEXT)
        return nullptr;
    return std::unique_ptr<SharedContext>(new SharedContext(display, context));
}

SharedContext::~SharedContext() {
    eglDestroyContext(display, context);
}

void SharedContext::MakeCurrent() const {
    // The bound API is a setting of each thread, so binding it in OfCurrent does not count for the
    // thread that draws.
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error(
            fmt::format("a second context cannot be made current (EGL error {:#x})", eglGetError()));
}

void SharedContext::Release() const {
    // A context that is still current outlives eglDestroyContext, so it is let go on its own
    // thread first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

HeadlessContext::HeadlessContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    // `context` is still null if any step above failed, so this one check covers them all.
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error(fmt::format("no OpenGL ES 3 without a display (EGL error {:#x})", eglGetError()));
}

HeadlessContext::~HeadlessContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

} // namespace kv::Gl
