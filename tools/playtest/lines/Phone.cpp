#include "engine/input/Input.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/time/Calendar.h"
#include "engine/ui/Area.h"
#include "engine/ui/Pointer.h"
#include "playtest/Probe.h"
#include "playtest/Session.h"

namespace kv::playtest {
namespace {

// The hours by which the world's clocks run behind and ahead of UTC.
constexpr float kWestmostZone = -12, kEastmostZone = 14;

// A point off the screen is none that a finger can reach.
Vec2 ReadPoint(Words& words) {
    const float x = words.Number();
    const float y = words.Number(); // x first: the order in which a call's arguments are read is not fixed
    const Vec2 point(x, y);
    if (!kScreenArea.Contains(point))
        Fail("{:g} {:g} is off the screen, which spans 0 0 to {} {}", point.x, point.y, kScreenWidth, kScreenHeight);
    return point;
}

void Touch(Session& session, Words& words) {
    std::vector<Vec2> points{ReadPoint(words)};
    while (!words.IsEmpty())
        points.push_back(ReadPoint(words));
    session.Touch(points);
}

// A touch that a pause took from the field does nothing more, as on a phone: a person lifts the finger and presses
// again, and a script that drags on as if it still aimed has lost its touch. Lifting the finger is what a person does
// then, and passes.
void FailOnTouchTakenByPause() {
    if (const Pointer::Press& press = Pointer::LastPress(); press.takenFromField)
        Fail("the field's touch that came down at {:.0f} {:.0f} was taken by a pause, and does nothing more; a person "
             "lifts the finger and presses again",
             press.point.x, press.point.y);
}

void Hold(Session& session, Words& words) {
    const Vec2 point = ReadPoint(words);
    if (Input::Held()) {
        Input::FeedMove(point);
        session.Frame();
        FailOnTouchTakenByPause();
    } else {
        session.Press(point);
    }
}

void Release(Session& session, Words&) {
    Input::FeedRelease(Input::Position());
    session.Frame();
}

void Background(Session& session, Words& words) {
    const float seconds = words.Seconds();
    session.App().EnterBackground();
    session.App().LeaveBackground(seconds);
    session.Frame();
}

void SetClock(Session&, Words& words) {
    const std::string word = words.Text();
    std::optional<DateTime> time = DateTime::Parse(word);
    if (word.starts_with('+') || word.starts_with('-'))
        time = Calendar::UtcNow() + TimeSpan::FromSeconds(Words(word).Number());
    if (!time)
        Fail("expected 2026-03-01T12:00:00Z or +SECONDS, not '{}'", word);
    Calendar::SetUtcNow(*time);
}

void SetLocale(Session&, Words& words) {
    Settings::Apply(Data::Parse(fmt::format("device: {{locale: {}}}", words.Text()), "the locale"));
}

// A folder where the file's new copy would be written makes every save of it fail, as a full disk would.
void SetWritable(Session&, Words& words) {
    const std::string name = words.Text();
    const std::string state = words.Text();
    if (state != "writable" && state != "unwritable")
        Fail("expected writable or unwritable, not '{}'", state);
    if (!Profile::Folder() || name.empty() || name.find('/') != std::string::npos)
        Fail("'{}' is no file of the profile", name);
    const std::filesystem::path draft = *Profile::Folder() / (name + ".new");
    std::error_code error;
    if (state == "unwritable")
        std::filesystem::create_directory(draft, error);
    else
        std::filesystem::remove(draft, error);
    if (error)
        Fail("cannot make {} {}: {}", name, state, error.message());
}

void SetZone(Session&, Words& words) {
    Calendar::SetZone(TimeSpan::FromMinutes(RoundToInt(words.Number(kWestmostZone, kEastmostZone) * 60)));
}

const Lines lines{
    {"wait SECONDS", "real time passes", [](Session& session, Words& words) { session.Wait(words.Seconds()); }},
    {"touch X Y [X Y ...]",
     "presses, drags through the points and lets go; 720x1280, y upwards. Where a widget has just gone, the press "
     "waits as a person would who sees it go, and fails if the game keeps it for that widget all the same",
     Touch},
    {"hold X Y", "presses there, as `touch` does, or drags there, and keeps the finger down", Hold},
    {"release", "lifts the finger", Release},
    {"back", "the back key", [](Session& session, Words&) { session.PressBack(); }},
    {"background SECONDS", "so long in the background", Background},
    {"relaunch", "ends as a kill would, and goes on in a new process on the same profile",
     [](Session& session, Words&) { session.Relaunch(); }},
    {"clock TIME|+SECONDS", "sets or moves the calendar (UTC), the local server's too", SetClock},
    {"zone HOURS", "puts the device that far ahead of UTC, until the next launch", SetZone},
    {"locale NAME", "sets the device's language (ko_KR), until the next launch", SetLocale},
    {"file NAME writable|unwritable",
     "whether the profile's file (phone.json, progress.json) can be saved, over relaunches too", SetWritable},
    {"shot FILE.png", "a 720x1280 picture", [](Session& session, Words& words) { session.SaveShot(words.Text()); }},
};

const Probes probes{
    {"clock", "the calendar, in UTC", [](Session&, const std::string&) { return Calendar::UtcNow().ToString(); }},
    {"quit", "whether the game has asked to end; after that only `relaunch` plays frames again",
     [](Session&, const std::string&) { return fmt::to_string(Engine::QuitRequested()); }, Printed::Truth},
};

} // namespace
} // namespace kv::playtest
