#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace kv {

struct View;

// The largest rectangle of the screen's shape that fits in the middle of a window.
struct Letterbox {
    static Letterbox Fit(int windowWidth, int windowHeight);

    // From a window position (y down) to logical pixels (y up).
    Vec2 ToScreen(Vec2 windowPoint) const;

    int x = 0, y = 0, width = kScreenWidth, height = kScreenHeight;
};

// Draws the scene's cameras and every DrawSource with OpenGL ES 3. Nothing else in the engine touches GL, so a run that
// creates no renderer needs none. Only one may live at a time.
class Renderer {
public:
    enum class Context {
        Current, // the window's, which must stay current and outlive the renderer; it needs no depth or stencil
        Headless // one of its own, without a display
    };

    struct Stats {
        void Count(size_t trianglesOfCall) {
            drawCalls += 1;
            triangles += int(trianglesOfCall);
        }

        int drawCalls = 0;
        int triangles = 0;
    };

    // How a software rasteriser draws the main view's models: on this thread alone, or in two bands of rows, one on a
    // thread of its own. Both give the same pixels.
    enum class Bands { One, Two };

    explicit Renderer(Context context, Bands bands = Bands::Two); // throws when there is no OpenGL ES 3
    ~Renderer();

    // Draws a frame, letterboxed, into the window's back buffer, whose size is given in pixels.
    void DrawToWindow(int width, int height);

    // Draws a frame at 720x1280 off screen and waits until it is finished.
    void DrawOffscreen();

    // The same, and returns the picture.
    Bitmap Capture();

    // The same, through whichever renderer lives.
    static Bitmap Screenshot();

    // A picture of a view alone, transparent where nothing is, and supersampled.
    Bitmap Photograph(View view);

    Stats LastFrame() const;

    // By any renderer in this process; a photograph is no frame.
    static int FramesDrawn() { return framesDrawn; }

private:
    static inline Renderer* living = nullptr;
    static inline int framesDrawn = 0;

    class Device;
    std::unique_ptr<Device> device;
};

} // namespace kv
