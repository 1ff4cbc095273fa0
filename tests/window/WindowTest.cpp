/*
 * Sends real mouse, key and window commands to a window through xdotool and checks what reaches
 * Input. Do returns when xdotool has finished; PlayUntil then polls, runs frames and presents
 * until its condition holds or 30 seconds are over, noting touches and back presses in seen. The
 * tests compare that list, or wait for the window's background state to change.
 */
#include "engine/window/Window.h"

#include "engine/input/Input.h"
#include "support/EngineTest.h"

#include <chrono>

namespace kv {
namespace {

using testing::ElementsAre;

// A real window, worked by xdotool. It needs an X display of its own: ctest runs it under Xvfb.
class WindowTest : public EngineTest {
protected:
    // "%@" in the commands is the window.
    static void Do(std::string_view commands) {
        ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name WindowTest {}", commands).c_str()), 0);
    }

    void PlayUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            window.PollEvents();
            RunFrames();
            window.Present();
            // A frame adds at most one touch entry, and a press hides a release in the same frame.
            if (Input::Pressed() || Input::Released())
                seen.push_back(fmt::format("{} {:.0f} {:.0f}", Input::Pressed() ? "press" : "release",
                                           Input::Position().x, Input::Position().y));
            if (Input::KeyPressed(Key::Back))
                seen.push_back("back");
        }
        ASSERT_TRUE(done());
    }

    void PlayUntilSeen(size_t count) {
        PlayUntil([&] { return seen.size() >= count; });
    }

    Window window{{.title = "WindowTest", .height = kScreenHeight / 2}};
    std::vector<std::string> seen;
};

TEST_F(WindowTest, TheMouseIsTheFingerAndEscapeIsTheBackKey) {
    Do("windowfocus --sync %@ sleep 0.1 mousemove --window %@ 90 160");
    window.PollEvents();
    Do("sleep 0.1 click 3 click 1 mousedown 1 mousemove --window %@ 200 300 mousemove --window %@ 300 600 mouseup 1 "
       "key Escape");
    PlayUntilSeen(5);
    // The window is half size and its y runs down while Input's runs up: (90, 160) becomes 90 * 2
    // = 180 and 1280 - 160 * 2 = 960. Button 3 leaves no entry.
    EXPECT_THAT(seen, ElementsAre("press 180 960", "release 180 960", "press 180 960", "release 600 80", "back"));
}

TEST_F(WindowTest, TouchesFollowThePictureInAWindowOfAnotherShape) {
    Do("windowsize --sync %@ 560 640 windowfocus --sync %@ mousemove --window %@ 100 320 sleep 0.1");
    window.PollEvents();
    Do("sleep 0.1 click 1");
    PlayUntilSeen(2);
    // At 560x640 the picture is 360 wide with a bar of 100 on either side, so x = 100 is its left
    // edge.
    EXPECT_THAT(seen, ElementsAre("press 0 640", "release 0 640"));
}

TEST_F(WindowTest, LosingTheFocusIsGoingToTheBackground) {
    Do("windowfocus --sync %@");
    window.PollEvents();
    Do("windowunmap --sync %@");
    PlayUntil([&] { return window.IsInBackground(); });
    Do("windowmap --sync %@ windowfocus --sync %@");
    PlayUntil([&] { return !window.IsInBackground(); });
}

} // namespace
} // namespace kv
