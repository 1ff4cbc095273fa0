// The line that stages the local server's live content: its events, gifts, mail, missions and friends.

#include "backend/Config.h"
#include "playtest/Session.h"

#include <filesystem>

namespace kv::playtest {
namespace {

// A line with a colon holds the sections itself, unless it names a file; any other names a file.
void Stage(Session& session, Words& words) {
    const std::string rest = words.Rest();
    std::error_code noSuchFile; // a line too long to be a file's name is not one
    if (rest.find(':') != std::string::npos && !std::filesystem::is_regular_file(rest, noSuchFile)) {
        session.StageLive(rest);
        return;
    }
    Words name(rest);
    const std::string file = name.Text();
    if (!name.IsEmpty())
        Fail("'{}' is one word too many for a file", name.Text());
    session.StageLive(backend::Config::Read(file), file);
}

const Lines lines{
    {"live FILE|SECTION: VALUE ...",
     "replaces sections of the local server's settings for the rest of the run, relaunches and `account` included: "
     "those of a file in the form of `knight-volley-server --print-config`, or one written on the line "
     "(live events: [{kind: GOLD_DOUBLE, start: \"2026-03-01 18:00:00\", hours: 6}]). The game reads events, "
     "attendance gifts, display overrides and promotions as it logs in, so stage them before the first line that "
     "plays, or `relaunch` after; welcome mail goes to the accounts created after it",
     Stage},
};

} // namespace
} // namespace kv::playtest
