#pragma once

#include "engine/render/gl/Backdrop.h"
#include "engine/render/gl/ModelPainter.h"

#include <condition_variable>
#include <thread>

// A software rasteriser sets up every triangle on the thread that draws it, and that is most of a busy frame. So the
// main view's models may be drawn in two bands of rows at once: the upper by the caller, the lower by a thread with a
// context of its own that draws into the same pictures. Each band clips to its rows, so no pixel is drawn by both.
namespace kv {

// The cast of a view, ready to be drawn into some rows of the screen.
struct ModelPass {
    const View& view;
    const Cast& cast;
    Solids& scenery; // begun, unless the backdrop is restored
    Solids& actors;  // begun
    bool restore;    // the backdrop, rather than drawing the scenery
    bool keep;       // the scenery as the backdrop, when it is drawn
};

// The view's rectangle within the rows: its colour from the background, its depth and stencil cleared.
void ClearView(const View& view, Gl::Rows rows = {});

// Into the current viewport, with the target bound. The screen is only needed to restore or keep the backdrop.
void PaintModels(const ModelPass& pass, ModelPainter& painter, Backdrop& backdrop, const Gl::Target* screen,
                 Gl::Rows rows);

// The thread that draws the lower band.
class LowerBand {
public:
    // None where the current context cannot be shared, or the second one cannot draw; a warning says why.
    static std::unique_ptr<LowerBand> ForCurrentContext();
    ~LowerBand();
    LowerBand(const LowerBand&) = delete;
    LowerBand& operator=(const LowerBand&) = delete;

    // Whether its own copy of the backdrop still serves. Only between Finish and Start.
    bool Check(const View& view, std::span<const PlacedMesh> scenery) { return backdrop.Check(view, scenery); }

    // Draws the pass into the rows while the caller goes on; all of it must stay until Finish. The screen must not be
    // in use by the caller's rasteriser, nor drawn by the caller within the rows.
    void Start(const ModelPass& pass, const Gl::Target& screen, Gl::Rows rows);

    // Waits until those rows are drawn, adds its calls to `stats`, and throws what went wrong there.
    void Finish(Renderer::Stats& stats);

    // Waits, whatever happened.
    void Wait() noexcept;

private:
    struct Job {
        const ModelPass* pass;
        const Gl::Target* screen;
        Gl::Rows rows;
    };

    explicit LowerBand(std::unique_ptr<Gl::SharedContext> context);
    void Run();
    void Serve(ModelPainter& painter);

    const std::unique_ptr<Gl::SharedContext> context;
    Backdrop backdrop; // drawn and dropped on the thread
    Renderer::Stats stats;

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> job;
    bool ready = false, quitting = false;
    std::exception_ptr failure;
    std::thread thread;
};

} // namespace kv
