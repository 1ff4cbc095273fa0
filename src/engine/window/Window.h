#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

union SDL_Event;

namespace kv {

// The phone-shaped desktop window. It feeds the mouse to `Input` as the finger, and Escape as the back key.
class Window {
public:
    struct Options {
        std::string title;
        Bitmap icon;
        int height = 0; // 0: what suits the desktop
        bool fullscreen = false;
    };

    explicit Window(const Options& options); // throws, with advice, when there is no display or no OpenGL ES 3
    ~Window();

    void PollEvents();
    void WaitForEvents();

    bool IsClosed() const { return closed; }
    bool IsInBackground() const { return inBackground; }

    // Draws the scene as it stands.
    void Present();

private:
    struct Surface;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void MoveFinger(int x, int y);

    std::unique_ptr<Surface> surface;
    Vec2 finger{};
    bool closed = false;
    bool inBackground = false;
};

} // namespace kv
