#pragma once

namespace kv {

class Application;
class Window;

// Plays and draws frames on the wall clock, at most 60 a second, until the window is closed or the game quits.
// In the background it sleeps.
void RunFrameLoop(Application& application, Window& window);

} // namespace kv
