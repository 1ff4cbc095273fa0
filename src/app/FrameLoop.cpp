/*
 * Each frame is given the time since the previous one began, while time spent in the background is
 * handed over separately, so that it does not reach `Frame` as one long step.
 */
#include "app/FrameLoop.h"

#include "app/Application.h"
#include "engine/window/Window.h"

#include <chrono>
#include <thread>

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

// Just under a sixtieth: where a 60 Hz display sets the pace, the two must not beat against each other.
constexpr std::chrono::microseconds kShortestFrame{16'400};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void IdleInBackground(Application& application, Window& window) {
    const Clock::time_point start = Clock::now();
    application.EnterBackground();
    while (window.IsInBackground() && !window.IsClosed())
        window.WaitForEvents();
    // A closed window leaves the application paused, as `RunFrameLoop` then ends without another
    // frame.
    if (!window.IsClosed())
        application.LeaveBackground(SecondsSince(start));
}

} // namespace

void RunFrameLoop(Application& application, Window& window) {
    Clock::time_point frameStart = Clock::now();
    while (!window.IsClosed() && !Engine::QuitRequested()) {
        // Returns at once when the last frame overran: after 10 ms of work it waits 6.4 ms, after
        // 20 ms not at all.
        std::this_thread::sleep_until(frameStart + kShortestFrame);
        window.PollEvents();
        if (window.IsInBackground()) {
            IdleInBackground(application, window);
            // Starts afresh, since `LeaveBackground` has already been told of the time away.
            frameStart = Clock::now();
            continue;
        }
        const auto seconds = float(SecondsSince(frameStart));
        frameStart = Clock::now();
        application.Frame(seconds);
        window.Present();
    }
}

} // namespace kv
