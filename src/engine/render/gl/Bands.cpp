#include "engine/render/gl/Bands.h"

namespace kv {

namespace {

void Clip(Gl::Rows rows, const Gl::Target& screen) {
    const int bottom = std::max(rows.bottom, 0), top = std::min(rows.top, screen.height);
    if (bottom == 0 && top == screen.height) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glScissor(0, bottom, screen.width, top - bottom);
    glEnable(GL_SCISSOR_TEST);
}

} // namespace

void ClearView(const View& view, Gl::Rows rows) {
    const int bottom = std::max(int(view.origin.y), rows.bottom);
    const int top = std::min(int(view.origin.y) + int(view.size.y), rows.top);
    glScissor(int(view.origin.x), bottom, int(view.size.x), std::max(top - bottom, 0));
    glEnable(GL_SCISSOR_TEST);
    if (view.background) {
        const Color& color = *view.background;
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Copies ignore the scissor only when it is off.
void PaintModels(const ModelPass& pass, ModelPainter& painter, Backdrop& backdrop, const Gl::Target& screen,
                 Gl::Rows rows) {
    const View& view = pass.view;
    if (pass.restore) {
        backdrop.Restore(screen, rows);
    } else {
        ClearView(view, rows);
        Clip(rows, screen);
        painter.PaintSolid(view, pass.scenery, pass.cast.hasShadows);
        if (pass.keep) {
            glDisable(GL_SCISSOR_TEST);
            backdrop.Keep(screen, rows);
        }
    }
    Clip(rows, screen);
    painter.PaintSolid(view, pass.actors, pass.cast.hasShadows);
    painter.PaintTranslucent(view, pass.cast);
    glDisable(GL_SCISSOR_TEST);
}

std::unique_ptr<LowerBand> LowerBand::ForCurrentContext() {
    std::unique_ptr<Gl::SharedContext> context = Gl::SharedContext::OfCurrent();
    if (!context)
        return nullptr;
    std::unique_ptr<LowerBand> band(new LowerBand(std::move(context)));
    std::unique_lock lock(band->mutex);
    band->changed.wait(lock, [&] { return band->ready || band->failure; });
    if (band->failure)
        return nullptr; // the thread has ended, and the context goes with the band
    return band;
}

LowerBand::LowerBand(std::unique_ptr<Gl::SharedContext> context)
    : context(std::move(context)), thread([this] { Run(); }) {}

LowerBand::~LowerBand() {
    {
        const std::scoped_lock lock(mutex);
        quitting = true;
    }
    changed.notify_all();
    thread.join();
}

void LowerBand::Start(const ModelPass& pass, const Gl::Target& screen, Gl::Rows rows) {
    {
        const std::scoped_lock lock(mutex);
        job = Job{&pass, &screen, rows};
        failure = nullptr;
    }
    changed.notify_all();
}

void LowerBand::Finish(Renderer::Stats& into) {
    Wait();
    if (failure)
        std::rethrow_exception(std::exchange(failure, nullptr));
    into.drawCalls += stats.drawCalls;
    into.triangles += stats.triangles;
}

void LowerBand::Wait() noexcept {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !job; });
}

void LowerBand::Run() {
    try {
        context->MakeCurrent();
        Gl::SetUp();
    } catch (...) {
        const std::scoped_lock lock(mutex);
        failure = std::current_exception();
        changed.notify_all();
        return;
    }
    try {
        ModelPainter painter(stats);
        Serve(painter);
    } catch (...) {
        const std::scoped_lock lock(mutex);
        failure = std::current_exception();
        changed.notify_all();
    }
    backdrop.Forget();
    context->Release();
}

void LowerBand::Serve(ModelPainter& painter) {
    std::optional<Gl::Target> screen; // the caller's pictures, through this context's framebuffer
    std::unique_lock lock(mutex);
    ready = true;
    changed.notify_all();
    for (;;) {
        changed.wait(lock, [&] { return job || quitting; });
        if (quitting)
            return;
        const Job now = *job;
        lock.unlock();
        std::exception_ptr failed;
        try {
            stats = {};
            if (!screen || !screen->SharesPicturesWith(*now.screen)) {
                screen.reset();
                screen.emplace(*now.screen, Gl::Target::Sharing{});
            }
            screen->Bind();
            const View& view = now.pass->view;
            glViewport(int(view.origin.x), int(view.origin.y), int(view.size.x), int(view.size.y));
            PaintModels(*now.pass, painter, backdrop, *screen, now.rows);
            glFinish();
        } catch (...) {
            failed = std::current_exception();
        }
        lock.lock();
        job.reset();
        failure = failed;
        changed.notify_all();
    }
}

} // namespace kv
