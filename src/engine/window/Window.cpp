/*
 * Opens an SDL window with an OpenGL ES context, turns SDL events into `Input` calls and presents
 * what the renderer draws. The constructor builds `Surface`, which owns SDL's video, the window,
 * the context and the renderer. PollEvents and WaitForEvents send events through Handle, which
 * keeps the closed and background flags and, while in the foreground, feeds keys, wheel and mouse.
 * `finger` is the last mouse position after letterboxing; presses and releases, including the one
 * made up on losing focus, are reported there.
 */
#include "engine/window/Window.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace kv {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr int kLeastHeight = 320;

// SDL_GetError holds only the latest message, so call this straight after the SDL call that
// failed.
[[noreturn]] void FailWithCause(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// The hints are set before SDL_InitSubSystem because SDL reads the driver choice while starting.
// If the constructor throws, the destructor does not run, so a failed start is not followed by a
// quit.
struct Video {
    Video() {
        // Left to itself, SDL would fall back on a driver that draws into nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // A context made through EGL can be shared with the renderer's second thread.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error("There is no display to open a window on. Start the game from a desktop, or "
                                     "play it from a script with playtest.");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Multiplies before dividing, since integer division of the two screen sides first would lose the
// ratio. With a 720 x 1280 screen, a height of 320 gives 180.
int WidthFor(int height) {
    return height * kScreenWidth / kScreenHeight;
}

int HeightForDesktop() {
    // Preset because the result of the next call is not checked: if SDL fills in nothing, the
    // design size stands in for the desktop. A usable height of 1000 gives 900; one of 1600 would
    // give 1440 and is capped at kScreenHeight.
    SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return std::min(RoundToInt(float(desktop.h) * kShareOfDesktop), kScreenHeight);
}

// The surface borrows the pixels of `icon`, so it must not outlive that parameter.
// SDL_SetWindowIcon makes its own copy, which lets both go at the end of this function.
void SetIcon(SDL_Window* window, Bitmap icon) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, sizeof(Pixel) * CHAR_BIT,
                                           icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window, surface.get());
}

SDL_Window* OpenWindow(const Window::Options& options) {
    // These attributes shape the window as well as the context, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The lower limit applies to a requested height too: 200 becomes 320.
    const int height = std::max(options.height > 0 ? options.height : HeightForDesktop(), kLeastHeight);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          WidthFor(height), height, flags);
    if (!window)
        FailWithCause("Cannot open a window");
    SDL_SetWindowMinimumSize(window, WidthFor(kLeastHeight), kLeastHeight);
    if (!options.icon.pixels.empty())
        SetIcon(window, options.icon);
    SDL_StopTextInput(); // or an input method could take the keys
    return window;
}

// SDL_GL_CreateContext also makes the context current on this thread, which the swap interval and
// the renderer built next both rely on.
SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        FailWithCause("The game needs OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    return context;
}

// Held keys repeat their down event; dropping the repeats leaves one press for each release.
void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (!event.repeat && (key == SDLK_ESCAPE || key == SDLK_SPACE))
        Input::FeedKey(key == SDLK_ESCAPE ? Key::Back : Key::Space, event.state == SDL_PRESSED);
}

} // namespace

// Members are built in the order they are declared, whatever the initializer list names: video,
// window, context, renderer. Each needs the one before it. Destruction runs backwards, so the
// renderer goes while its context still exists; do not reorder them.
struct Window::Surface {
    explicit Surface(const Options& options) : window(OpenWindow(options), SDL_DestroyWindow) {}

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{OpenContext(window.get()), SDL_GL_DeleteContext};
    Renderer renderer{Renderer::Context::Current};
};

Window::Window(const Options& options) : surface(std::make_unique<Surface>(options)) {}

// Defined here because destroying the unique_ptr needs the complete Surface, which the header only
// declares.
Window::~Window() = default;

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Window::WaitForEvents() {
    // With null, SDL waits but leaves the event in the queue, so PollEvents still gets to handle
    // it.
    SDL_WaitEvent(nullptr);
    PollEvents();
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        closed = true;
    // Comes before the background test, or the focus event that ends the background state would
    // never be seen.
    if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window.event);
    if (inBackground)
        return;

    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
    case SDL_MOUSEMOTION:
        MoveFinger(event.motion.x, event.motion.y);
        Input::FeedMove(finger);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        MoveFinger(event.button.x, event.button.y);
        // Picks one of two functions and calls it with `finger`, which MoveFinger has just
        // updated. Other buttons only move the finger.
        if (event.button.button == SDL_BUTTON_LEFT)
            (event.button.state == SDL_PRESSED ? Input::FeedPress : Input::FeedRelease)(finger);
        break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: inBackground = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        inBackground = true;
        Input::FeedRelease(finger); // the real one will go to another window
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Covers a window that is uncovered or resized while in the background; in the foreground
        // this handler leaves presenting to the caller.
        if (inBackground)
            Present();
        break;
    }
}

// Mouse events come in window units, so the letterbox is fitted to the window size and not to the
// drawable size, which is larger on a high-DPI display.
void Window::MoveFinger(int x, int y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(surface->window.get(), &width, &height);
    finger = Letterbox::Fit(width, height).ToScreen({x, y});
}

void Window::Present() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(surface->window.get(), &width, &height);
    surface->renderer.DrawToWindow(width, height);
    SDL_GL_SwapWindow(surface->window.get());
}

} // namespace kv
