/*
 * Draws frames: for each camera view its models and then its world lists, and the screen lists
 * over everything. Device owns the GL state and the target that DrawFrame fills; Renderer copies
 * that target to a window, reads it back or just waits for it. With a software rasteriser, the
 * models of a first view that covers the screen may be split into two bands, the lower one drawn
 * by LowerBand while this thread paints the upper and collects the lists. Photograph takes a
 * separate path, drawing one view larger and shrinking it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ScopeExit.h"
#include "engine/physics/Interpolation.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Bands.h"
#include "engine/render/gl/ListPainter.h"
#include "engine/render/gl/ModelPainter.h"
#include "engine/render/model/Figure.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kv {

namespace {

constexpr int kGpuSamples = 4;
constexpr int kPhotographOversampling = 3;
constexpr int kBandRows = 64; // a software rasteriser's tile, which only one band may touch

bool HasModels(const View& view) {
    return !view.items.empty() || view.background;
}

void SetViewport(const View& view) {
    glViewport(int(view.origin.x), int(view.origin.y), int(view.size.x), int(view.size.y));
}

// Averages squares of premultiplied pixels into straight ones.
Bitmap Shrunk(const Bitmap& large, int factor) {
    Bitmap small(large.width / factor, large.height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            glm::ivec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                const Pixel pixel = large.At(x * factor + i % factor, y * factor + i / factor);
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
            }
            // Dividing by the summed alpha undoes the premultiplication. With four of nine pixels
            // opaque red, red is 1020 * 255 / 1020 = 255 and alpha 1020 / 9 = 113. A fully
            // transparent square divides by 1 instead of 0.
            const glm::u8vec4 straight(glm::min(sum * 255 / std::max(sum.a, 1), 255));
            small.At(x, y) = {straight.r, straight.g, straight.b, uint8_t(sum.a / (factor * factor))};
        }
    }
    return small;
}

} // namespace

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
    // The smaller ratio lets the whole screen fit; the other direction gets the bars. A size of at
    // least 1 keeps ToScreen from dividing by zero.
    const double scale = std::min(double(windowWidth) / kScreenWidth, double(windowHeight) / kScreenHeight);
    const int width = std::max(RoundToInt(kScreenWidth * scale), 1);
    const int height = std::max(RoundToInt(kScreenHeight * scale), 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Vec2 Letterbox::ToScreen(Vec2 windowPoint) const {
    // Window points count down from the top, screen points up from the bottom. A point on the bars
    // comes out negative or beyond the screen's size.
    const Vec2 fromCorner(windowPoint.x - float(x), float(y + height) - windowPoint.y);
    return fromCorner * Vec2(kScreenWidth, kScreenHeight) / Vec2(width, height);
}

class Renderer::Device {
public:
    Device(Context context, Bands bands)
        : headless(context == Context::Headless ? std::make_unique<Gl::HeadlessContext>() : nullptr),
          lowerBand(bands == Bands::Two && software ? LowerBand::ForCurrentContext() : nullptr) {
        Gl::SetUp();
    }

    const Gl::Target& DrawFrame(int width, int height) {
        // Multisampling costs a software rasteriser half of its frame; there the outlines smooth the edges.
        if (!screen || screen->width != width || screen->height != height)
            screen.emplace(width, height, software ? 0 : kGpuSamples);
        stats = {};
        // Lives until the frame is done, so that views and lists are both collected under it.
        const Physics::Interpolation betweenSteps;
        screen->Bind();
        const Vec2 size(width, height);
        std::vector<View> views = Camera::CollectViews(size);
        // A first view with a background over the whole target paints every pixel, which makes
        // clearing it a waste.
        const bool covered = !views.empty() && views.front().background && views.front().size == size;
        if (!covered)
            Gl::Clear(Color::Black);
        // Collected once the first models are on their way, which keeps the rasteriser busy meanwhile.
        std::optional<DrawQueue> queue;
        // Collects at most once a frame, whether the first call comes from DrawModels or from the
        // lists of a view.
        const auto collected = [&]() -> const DrawQueue& {
            if (!queue)
                DrawSource::CollectAll(queue.emplace());
            return *queue;
        };
        for (View& view : views) {
            view.multisampled = !software;
            if (HasModels(view))
                DrawModels(view, software && covered && &view == &views.front(), [&] { collected(); });
            DrawLists(view, collected().world);
        }

        glViewport(0, 0, width, height);
        Mat4 flat = glm::ortho(0.0f, float(kScreenWidth), 0.0f, float(kScreenHeight));
        // Puts every point at depth 0, so none is cut off by the near or far plane whatever its z.
        flat[2].z = 0;
        lists.Paint(collected().screen, flat, size.y / kScreenHeight);
        lists.EndFrame();
        Figure::ForgetUnusedMeshes();
        ++framesDrawn;
        return *screen;
    }

    // With the backdrop, the lower band goes to its own thread, and `meanwhile` is done while it draws.
    void DrawModels(const View& view, bool withBackdrop, const std::function<void()>& meanwhile = {}) {
        const Cast cast(view);
        actors.Begin(view, cast.actors, cast.hasShadows);
        // Declared after the cast and so run before the cast is destroyed, on the early return and
        // on an exception too.
        const ScopeExit beforeTheCastGoes([this] {
            actors.Abandon();
            scenery.Abandon();
        });
        SetViewport(view);
        const bool inBands = withBackdrop && lowerBand;
        const bool upperRestored = withBackdrop && backdrop.Check(view, cast.scenery);
        const bool lowerRestored = inBands && lowerBand->Check(view, cast.scenery);
        const ModelPass upper{view, cast, scenery, actors, upperRestored, withBackdrop};
        const ModelPass lower{view, cast, scenery, actors, lowerRestored, withBackdrop};
        // Scenery is prepared unless every pass can restore it. The two bands are checked
        // separately, so one may restore while the other has to draw.
        if (!upper.restore || (inBands && !lower.restore))
            scenery.Begin(view, cast.scenery, cast.hasShadows);
        if (!inBands) {
            // Without the backdrop no screen is passed; a photograph may be taken before there is
            // one.
            PaintModels(upper, models, backdrop, withBackdrop ? &*screen : nullptr, {});
            return;
        }
        // Rounds down to a whole tile: a height of 1080 gives 540, then 512.
        const int split = screen->height / 2 / kBandRows * kBandRows;
        glFinish(); // the last frame may still be read from the screen
        lowerBand->Start(lower, *screen, {0, split});
        // The other thread uses the passes and the cast, so it has to be done before they go, even
        // if painting the upper band throws.
        const ScopeExit beforeThePassesGo([this] { lowerBand->Wait(); });
        PaintModels(upper, models, backdrop, &*screen, {split});
        if (meanwhile)
            meanwhile();
        lowerBand->Finish(stats);
        screen->Bind();
    }

    Stats stats;

private:
    void DrawLists(const View& view, std::vector<DrawQueue::Entry> entries) {
        // Entries are a copy because each view removes its own. For layer 3, a mask of binary 1010
        // shifted by 3 leaves 1, and the entry stays.
        std::erase_if(entries, [&](const DrawQueue::Entry& entry) { return !(view.layers >> entry.layer & 1); });
        if (entries.empty())
            return;
        SetViewport(view);
        // DrawModels was skipped for such a view, so it is cleared here.
        if (!HasModels(view))
            ClearView(view);
        lists.Paint(entries, view.worldToClip, float(screen->height) / kScreenHeight);
    }

    // Declaration order matters: the context has to exist before IsSoftware and LowerBand ask
    // about it, and it is destroyed after everything declared below it.
    std::unique_ptr<Gl::HeadlessContext> headless;
    std::optional<Gl::Target> screen;
    const bool software = Gl::IsSoftware();
    const std::unique_ptr<LowerBand> lowerBand;
    Backdrop backdrop;
    Solids scenery, actors;
    ModelPainter models{stats};
    ListPainter lists{stats};
};

Renderer::Renderer(Context context, Bands bands) : device(std::make_unique<Device>(context, bands)) {
    living = this;
}

Renderer::~Renderer() {
    living = nullptr;
}

Bitmap Renderer::Screenshot() {
    // Without a living renderer, a temporary headless one draws the frame and is gone when the
    // call returns.
    return living ? living->Capture() : Renderer(Context::Headless, Bands::One).Capture();
}

void Renderer::DrawToWindow(int width, int height) {
    const Letterbox box = Letterbox::Fit(width, height);
    // A software rasteriser keeps to the screen's own size: a large window would slow it down, and in a small one the
    // shrinking smooths the edges.
    const Letterbox drawn = Gl::IsSoftware() ? Letterbox{} : box;
    device->DrawFrame(drawn.width, drawn.height).BindForReading();

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (box.width != width || box.height != height)
        Gl::Clear(Color::Black);
    // GL counts rows from the bottom, the box from the top. A box 700 high in a window of 1001 has
    // y 150 and bottom 151.
    const int bottom = height - box.y - box.height;
    glBlitFramebuffer(0, 0, drawn.width, drawn.height, box.x, bottom, box.x + box.width, bottom + box.height,
                      GL_COLOR_BUFFER_BIT, drawn.height == box.height ? GL_NEAREST : GL_LINEAR);
}

void Renderer::DrawOffscreen() {
    device->DrawFrame(kScreenWidth, kScreenHeight);
    // Nothing reads or shows this frame, so the wait is what makes sure that it has been drawn on
    // return.
    glFinish();
}

Bitmap Renderer::Capture() {
    return device->DrawFrame(kScreenWidth, kScreenHeight).Read();
}

Bitmap Renderer::Photograph(View view) {
    view.size *= kPhotographOversampling;
    // The focal length is in pixels and grows with the size, which keeps the framing: a picture of
    // 192 is drawn at 576 and shrunk back.
    view.focalLength *= kPhotographOversampling;
    view.oversampling = kPhotographOversampling;
    view.background = Color::Clear;
    const Gl::Target film(int(view.size.x), int(view.size.y), 0);
    device->DrawModels(view, false);
    return Shrunk(film.Read(), kPhotographOversampling);
}

Renderer::Stats Renderer::LastFrame() const {
    return device->stats;
}

} // namespace kv
