#pragma once

#include "app/Application.h"
#include "playtest/Line.h"

#include <chrono>

namespace kv {
class Renderer;
}

namespace kv::playtest {

// One launch of the game, and the things a player can do to it. Whatever plays a frame fails the line when the game
// logs an error.
class Session {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kFramesPerDrag = 4;
    static constexpr int kReactionFrames = 12; // the fifth of a second that a person takes to see a change

    struct Options {
        std::filesystem::path profile;
        std::filesystem::path settings;
        Application::Simulation simulation;
        bool verbose = false;
    };

    using Memory = std::map<std::string, std::string>;

    // Thrown by `Relaunch`, to the script.
    struct Relaunching {
        std::string restOfLine;
    };

    // Thrown in place of a frame once the game has asked to end.
    struct Quit : std::runtime_error {
        Quit() : std::runtime_error("the game quit") {}
    };

    // `staged` is what `StageLive` was given in the earlier launches of the run, in order; it is staged again before
    // the first frame.
    explicit Session(const Options& options, Memory memory = {}, const std::vector<std::string>& staged = {});
    ~Session();

    // Runs one line of script.
    void Run(const std::string& line);

    void Frame(float seconds = kFrame);
    int FramesPlayed() const { return framesPlayed; } // in this launch

    // From now on draws the picture off screen after every `frames`-th frame, as a player would see it; 0 draws only
    // when asked.
    void DrawEvery(int frames) { drawEvery = frames; }
    void Wait(float seconds);
    bool WaitUntil(const std::function<bool()>& condition, float seconds); // false when the time ran out

    // Presses at the first point, drags through the others and lets go.
    void Touch(const std::vector<Vec2>& points);
    // The same in steps, for a finger that watches what the game does while it is down. A press fails the line when
    // the game keeps it for a widget that had just gone (see Pointer::LastPress), after a person's wait for that; one
    // that the game keeps for a widget that went in the frame of the press itself is lost, as a person's would be.
    void Press(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames = kFramesPerDrag);
    void Release(Vec2 point);
    void PressBack();

    // Ends this process as a kill would. A new one runs `restOfLine`, and then goes on with the script.
    [[noreturn]] void Relaunch(std::string restOfLine = "") { throw Relaunching{std::move(restOfLine)}; }

    // Ends the game in the ordinary way, so that what goes wrong then is noticed too.
    void Finish();

    std::chrono::steady_clock::time_point LaunchedAt() const { return launchedAt; } // by the machine's own clock
    Application& App() { return *application; }
    // The server in this process, whose records the lines that check the game read; fails the line when the settings
    // name a server elsewhere.
    backend::LocalServer& LocalServer();
    Renderer& GetRenderer(); // made on first use
    void SaveShot(const std::filesystem::path& file);

    void Remember(const std::string& name, std::string value) { memory[name] = std::move(value); }
    std::string Recall(const std::string& word) const; // "$gold-300" as a number; any other word as it is
    const Memory& Remembered() const { return memory; }

    // Replaces sections of the local server's settings with `text`, in the form of its config file, for the rest of
    // the run. A wrong section fails the line and changes nothing; `source` names the file in that message.
    void StageLive(const std::string& text, const std::string& source = {});
    const std::vector<std::string>& Staged() const { return live; }

private:
    void Hear(Log::Level level, std::string_view line);
    void FailOnErrors();

    std::chrono::steady_clock::time_point launchedAt = std::chrono::steady_clock::now();
    bool verbose;
    Memory memory;
    std::vector<std::string> live;
    std::vector<std::string> errors;
    Log::Sink outerSink;
    std::optional<Application> application;
    std::unique_ptr<Renderer> renderer;
    int drawEvery = 0;
    int framesUndrawn = 0;
    int framesPlayed = 0;
};

} // namespace kv::playtest
