#include "data/GameSaveData.h"
#include "data/save/QvGameSaveXML.h"
#include "engine/input/Input.h"
#include "engine/storage/Profile.h"
#include "engine/storage/SaveFile.h"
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
    if (words.Left() % 2 == 1)
        Fail("'{}' is one word too many for: touch X Y [X Y ...]", words.Ahead(words.Left() - 1));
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
    if (!Input::Held())
        Fail("no finger is down to lift; `hold` puts one down");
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

// A phone's locale is a language and a country, "ko_KR", perhaps with its encoding after a point. One of a language
// that the game lacks is a phone's too, and plays in English.
bool IsLocale(const std::string& name) {
    const std::string_view code = std::string_view(name).substr(0, name.find('.'));
    const size_t underscore = code.find('_');
    if (underscore != 2 && underscore != 3)
        return false;
    const std::string_view language = code.substr(0, underscore), country = code.substr(underscore + 1);
    return country.size() == 2 && std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; }) &&
           std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; });
}

void SetLocale(Session&, Words& words) {
    const std::string name = words.Text();
    if (!IsLocale(name))
        Fail("'{}' is no locale; a locale is a language and a country, as ko_KR", name);
    Settings::Apply(Data::Parse(fmt::format("device: {{locale: {}}}", name), "the locale"));
}

// The files that the game saves in the profile. One that the profile holds is one that it saved, even where this list
// has yet to learn of it.
constexpr std::string_view kProfileFiles[] = {SaveFile::kDefaultName, "preferences.json", "phone.json",
                                              GameSaveData::LOCAL_INFO, QvGameSaveXML::kFileName};

// A folder where the file's new copy would be written makes every save of it fail, as a full disk would.
void SetWritable(Session&, Words& words) {
    const std::string name = words.Text();
    const std::string state = words.Text();
    if (state != "writable" && state != "unwritable")
        Fail("expected writable or unwritable, not '{}'", state);
    if (!Profile::Folder())
        Fail("the game has no profile open");
    std::error_code noSuchFile;
    if (name.find('/') != std::string::npos ||
        (std::ranges::find(kProfileFiles, name) == std::end(kProfileFiles) &&
         !std::filesystem::is_regular_file(*Profile::Folder() / name, noSuchFile)))
        Fail("the game saves no file '{}' in the profile; it saves {}", name, fmt::join(kProfileFiles, " "));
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

// The game's time passes in frames: a wait shorter than one would pass none.
void Wait(Session& session, Words& words) {
    const float seconds = words.Seconds();
    if (seconds < Session::kFrame)
        Fail("{:g} s is less than a frame, and no time would pass; wait from {:.4f} s", seconds, Session::kFrame);
    session.Wait(seconds);
}

// "2026-03-01 12:00:00", as the clock prints it.
bool IsClockReading(const std::string& value) {
    const std::optional<DateTime> time = DateTime::Parse(value);
    return time && time->ToString() == value;
}

const Lines lines{
    {"wait SECONDS", "real time passes, from one frame (1/60 s) on, in whole frames", Wait},
    {"touch X Y [X Y ...]",
     "presses, drags through the points and lets go; 720x1280, y upwards. Where a widget has just gone, the press "
     "waits as a person would who sees it go, and fails if the game keeps it for that widget all the same",
     Touch},
    {"hold X Y", "presses there, as `touch` does, or drags there, and keeps the finger down", Hold},
    {"release", "lifts the finger that `hold` put down", Release},
    {"back", "the back key", [](Session& session, Words&) { session.PressBack(); }},
    {"background SECONDS", "so long in the background", Background},
    {"relaunch", "ends as a kill would, and goes on in a new process on the same profile",
     [](Session& session, Words&) { session.Relaunch(); }},
    {"clock TIME|+SECONDS", "sets or moves the calendar (UTC), the local server's too", SetClock},
    {"zone HOURS", "puts the device that far ahead of UTC, until the next launch", SetZone},
    {"locale NAME", "sets the device's locale (ko_KR), and so its language, until the next launch", SetLocale},
    {"file NAME writable|unwritable",
     "whether a file that the game saves in the profile (phone.json, progress.json) can be saved, over relaunches too",
     SetWritable},
    {"shot FILE.png", "a 720x1280 picture", [](Session& session, Words& words) { session.SaveShot(words.Text()); }},
};

const Probes probes{
    {"clock", "the calendar, in UTC", [](Session&, const std::string&) { return Calendar::UtcNow().ToString(); },
     Readings::Form("a date and time as \"2026-03-01 12:00:00\"", IsClockReading)},
    {"quit", "whether the game has asked to end; after that only `relaunch` plays frames again",
     [](Session&, const std::string&) { return fmt::to_string(Engine::QuitRequested()); }, Printed::Truth},
};

} // namespace
} // namespace kv::playtest
