#include "playtest/Session.h"

#include "backend/LocalServer.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/text/Format.h"
#include "engine/ui/Pointer.h"

namespace kv::playtest {

Session::Session(const Options& options, Memory memory, const std::vector<std::string>& staged)
    : verbose(options.verbose), memory(std::move(memory)),
      outerSink(Log::Redirect([this](Log::Level level, std::string_view line) { Hear(level, line); })) {
    // The monkey sums up what its runs sent from the local server's count.
    application.emplace(Application::Options{.profile = options.profile,
                                             .settings = options.settings,
                                             .simulation = options.simulation,
                                             .countTraffic = true});
    for (const std::string& text : staged)
        StageLive(text);
}

Session::~Session() {
    renderer.reset();
    application.reset();
    Log::Redirect(outerSink);
}

void Session::Hear(Log::Level level, std::string_view line) {
    if (level == Log::Level::Error)
        errors.emplace_back(line);
    if (verbose)
        fmt::print(stderr, "[{:.2f} {}] {}\n", Time::Real(), EnumName(level), line);
}

void Session::FailOnErrors() {
    if (!errors.empty())
        Fail("the game logged an error: {}", fmt::join(std::exchange(errors, {}), "\n  and: "));
}

void Session::Run(const std::string& line) {
    if (verbose && !line.empty())
        fmt::print(stderr, "[{:.2f}] > {}\n", Time::Real(), line);
    Lines::Run(*this, line);
    FailOnErrors();
}

void Session::Frame(float seconds) {
    if (Engine::QuitRequested())
        throw Quit();
    application->Frame(seconds);
    ++framesPlayed;
    if (drawEvery > 0 && ++framesUndrawn >= drawEvery) {
        framesUndrawn = 0;
        GetRenderer().DrawOffscreen();
    }
    FailOnErrors();
}

void Session::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int framesLeft = RoundToInt(seconds / kFrame); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Frame();
    }
    return true;
}

void Session::Touch(const std::vector<Vec2>& points) {
    Press(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        Drag(points[i - 1], points[i]);
    Release(points.back());
}

// One who aimed at a widget that goes away sees it go before the finger lands: a press in the very next frame, which
// the game keeps for that widget, is none that a person makes. So the finger waits until it would reach what is there
// now, for as long as a person takes to see that, and the line fails if the game keeps the press all the same. A
// widget that goes in the frame of the press itself, before the game hands the press out (in a physics step, or at an
// answer from outside), was still on the screen as the finger came down: a person's press is lost to it too, and so is
// this one, and the line goes on.
void Session::Press(Vec2 point) {
    for (int frame = 0; frame < kReactionFrames && !Pointer::GoneFrom(point).empty(); ++frame)
        Frame();
    const std::string seenGone = Pointer::GoneFrom(point);
    const int before = Pointer::LastPress().number;
    Input::FeedPress(point);
    Frame();
    const Pointer::Press& press = Pointer::LastPress();
    if (press.number == before)
        Fail("no press came down at {:.0f} {:.0f}: the finger was down already", point.x, point.y);
    if (!press.keptFor.empty() && !seenGone.empty())
        Fail("the press at {:.0f} {:.0f} reached nothing: it was kept for {}, though the finger had waited for {} to "
             "go from there",
             point.x, point.y, press.keptFor, seenGone);
}

void Session::Drag(Vec2 from, Vec2 to, int frames) {
    for (int step = 1; step <= frames; ++step) {
        Input::FeedMove(Lerp(from, to, float(step) / float(frames)));
        Frame();
    }
}

void Session::Release(Vec2 point) {
    Input::FeedRelease(point);
    Frame();
}

void Session::PressBack() {
    for (const bool down : {true, false}) {
        Input::FeedKey(Key::Back, down);
        if (!Engine::QuitRequested())
            Frame();
    }
}

void Session::Finish() {
    renderer.reset();
    application.reset();
    FailOnErrors();
}

Renderer& Session::GetRenderer() {
    if (!renderer)
        renderer = std::make_unique<Renderer>(Renderer::Context::Headless);
    return *renderer;
}

void Session::SaveShot(const std::filesystem::path& file) {
    if (file.extension() != ".png")
        Fail("a picture is saved as a PNG file, FILE.png, not '{}'", file.string());
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    GetRenderer().Capture().SavePng(file);
}

backend::LocalServer& Session::LocalServer() {
    if (!application->Server())
        Fail("the settings name a server elsewhere, and this line reads the records of the server in this process");
    return *application->Server();
}

void Session::StageLive(const std::string& text, const std::string& source) {
    LocalServer().GetService().EditConfig([&](backend::Config& config) { config.Replace(text, source); });
    live.push_back(text);
}

std::string Session::Recall(const std::string& word) const {
    if (!word.starts_with('$'))
        return word;
    const size_t sign = std::min(word.find_first_of("+-"), word.size());
    const auto kept = memory.find(word.substr(1, sign - 1));
    if (kept == memory.end())
        Fail("nothing was remembered as {}", word.substr(0, sign));
    if (sign == word.size())
        return kept->second;
    const std::optional<int64_t> base = ParseInt64(kept->second), change = ParseInt64(word.substr(sign));
    if (!base || !change)
        Fail("{} needs two integers", word);
    return std::to_string(*base + *change);
}

} // namespace kv::playtest
