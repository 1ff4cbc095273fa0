/*
 * Draws a pass of models into a range of rows, either on the calling thread or on a second one
 * with a shared context. The caller hands a job over with Start and collects its counts, or its
 * exception, with Finish. One mutex guards `job`, `ready`, `quitting` and `failure`, and one
 * condition variable announces changes to them in both directions. While `job` is empty the thread
 * leaves the backdrop and the stats alone, which is when the caller may use them.
 */
#include "engine/render/gl/Bands.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"

namespace kv {

namespace {

// Intersects the view with the rows. Where they do not meet the height becomes 0, since glScissor
// rejects a negative one. A view over rows 0 to 600 with rows from 300 up gives bottom 300 and
// height 300.
void ScissorTo(const View& view, Gl::Rows rows) {
    const int bottom = std::max(int(view.origin.y), rows.bottom);
    const int top = std::min(int(view.origin.y) + int(view.size.y), rows.top);
    glScissor(int(view.origin.x), bottom, int(view.size.x), std::max(top - bottom, 0));
    glEnable(GL_SCISSOR_TEST);
}

// Only to the rows: the viewport keeps the rest.
void Clip(const View& view, Gl::Rows rows) {
    if (rows.bottom <= 0 && rows.top == Gl::Rows{}.top)
        glDisable(GL_SCISSOR_TEST);
    else
        ScissorTo(view, rows);
}

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown error";
    }
}

} // namespace

void ClearView(const View& view, Gl::Rows rows) {
    ScissorTo(view, rows);
    if (view.background)
        Gl::Clear(*view.background);
    // glClear obeys the depth mask, and PaintTranslucent leaves it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Copies ignore the scissor only when it is off, and whatever follows expects it off.
void PaintModels(const ModelPass& pass, ModelPainter& painter, Backdrop& backdrop, const Gl::Target* screen,
                 Gl::Rows rows) {
    const View& view = pass.view;
    glDisable(GL_SCISSOR_TEST);
    const ScopeExit unclipped([] { glDisable(GL_SCISSOR_TEST); });
    if (pass.restore) {
        backdrop.Restore(*screen, rows);
    } else {
        ClearView(view, rows);
        Clip(view, rows);
        painter.PaintSolid(view, pass.scenery, pass.cast.hasShadows);
        if (pass.keep) {
            glDisable(GL_SCISSOR_TEST);
            backdrop.Keep(*screen, rows);
        }
    }
    // Set anew, because the scissor is off after either a Restore or a Keep.
    Clip(view, rows);
    painter.PaintSolid(view, pass.actors, pass.cast.hasShadows);
    painter.PaintTranslucent(view, pass.cast);
}

std::unique_ptr<LowerBand> LowerBand::ForCurrentContext() {
    std::unique_ptr<Gl::SharedContext> context = Gl::SharedContext::OfCurrent();
    if (!context) {
        Log::Warning("Drawing on one thread: the graphics context cannot be shared");
        return nullptr;
    }
    std::unique_ptr<LowerBand> band(new LowerBand(std::move(context)));
    // Declared after `band`, so an early return unlocks the mutex before the band's destructor
    // locks it again and joins the thread.
    std::unique_lock lock(band->mutex);
    band->changed.wait(lock, [&] { return band->ready || band->failure; });
    if (band->failure) {
        // The thread has ended, and the context goes with the band.
        Log::Warning("Drawing on one thread: {}", Describe(band->failure));
        return nullptr;
    }
    return band;
}

// `thread` is the last member, so everything that Run touches has been constructed before it
// starts.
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
    // Wait saw `job` empty under the mutex, so the thread has stored its results and writes
    // neither `failure` nor `stats` until the next Start. The exchange makes each failure throw
    // only once.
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
        // The painter's GL objects go at the end of this block and the backdrop's copy just after
        // it, both while the context is still current. Release therefore comes last.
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
            // The framebuffer is kept from job to job and rebuilt only when the caller's target
            // has a different colour image.
            if (!screen || !screen->SharesPicturesWith(*now.screen)) {
                screen.reset();
                screen.emplace(*now.screen, Gl::Target::Sharing{});
            }
            screen->Bind();
            const View& view = now.pass->view;
            glViewport(int(view.origin.x), int(view.origin.y), int(view.size.x), int(view.size.y));
            PaintModels(*now.pass, painter, backdrop, &*screen, now.rows);
        } catch (...) {
            failed = std::current_exception();
        }
        // The job is cleared only after this, so when Finish returns the rows are complete for the
        // caller's context as well.
        glFinish(); // also after a failure, as what was flushed is still being drawn
        lock.lock();
        job.reset();
        failure = failed;
        changed.notify_all();
    }
}

} // namespace kv
