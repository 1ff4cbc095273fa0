#pragma once

#include "engine/Engine.h"
#include "engine/storage/Profile.h"
#include "engine/time/DateTime.h"

#include <atomic>

namespace kv {

namespace backend {
class LocalServer;
}

class Speaker;

// The whole game but for its window: the profile, the settings, the engine and the local server, put together and
// booted. The game, playtest, bench and the tests differ only in who calls `Frame`. One may live at a time.
class Application {
public:
    // A run that can be repeated: in UTC, with every request answered between two frames.
    struct Simulation {
        uint64_t seed = 1;
        DateTime now{2026, 3, 1, 12}; // a Sunday, when the local server has no event on
        bool sound = false;
    };

    struct Options {
        std::filesystem::path profile = Profile::DefaultFolder();
        std::filesystem::path settings; // empty: the profile's settings.yaml, if it has one
        std::optional<Simulation> simulation;
        bool countTraffic = false; // what the local server is asked for, for a tool that reads it
    };

    // Throws, with a line for the player, when the profile, the settings or the server's database cannot be used.
    explicit Application(const Options& options);
    ~Application();

    void Frame(float seconds);

    // No frames are played between the two.
    void EnterBackground();
    void LeaveBackground(double secondsAway);

    // None when the settings name a server elsewhere.
    backend::LocalServer* Server() const { return server.get(); }

private:
    void LoadSettings(const std::filesystem::path& file);
    void Simulate(const Simulation& simulation);
    void StartLocalServer(bool simulated, bool countTraffic);

    Profile profile;
    std::atomic<int64_t> unixSeconds = 0; // the calendar, as the server's threads may read it
    std::unique_ptr<backend::LocalServer> server;
    std::string scene;                           // the one of the last frame
    std::optional<int> framesDrawnAtSceneChange; // until the first frame after it has been drawn
    std::unique_ptr<Speaker> speaker;
    Engine engine; // last, so that what the game does as it ends can still use the others
};

} // namespace kv
