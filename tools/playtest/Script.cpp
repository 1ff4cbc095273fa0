/*
 * Plays a script against the game, with each launch in a forked child while the parent loops. A
 * line that relaunches makes the child write its state to a JSON file and exit at once; the parent
 * reads that file and forks the next launch from it. When a child ends without leaving the file,
 * or with a failing status, its status becomes the result of the whole run.
 */
#include "playtest/Script.h"

#include "engine/storage/TemporaryFolder.h"
#include "engine/time/Calendar.h"

#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

namespace kv::playtest {
namespace {

namespace fs = std::filesystem;

// What one launch leaves for the next.
struct Handover {
    // Index of the next script line to play; `restOfLine` belongs to the line before it.
    size_t line = 0;
    std::string restOfLine;
    int64_t calendarTicks = 0;
    Session::Memory memory;
    std::vector<std::string> live;

    // These names are the JSON keys for both writing and reading, so a field left out here would
    // be lost between launches.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Handover, line, restOfLine, calendarTicks, memory, live)
};

// Ends the process as a kill would: nothing is saved, flushed or destroyed.
[[noreturn]] void Die(const Handover& handover, const fs::path& file) {
    // The stream is a temporary, closed at the end of this statement. A named one would lose its
    // buffer, since `_exit` runs no destructors.
    std::ofstream(file) << nlohmann::json(handover);
    std::fflush(nullptr);
    _exit(EXIT_SUCCESS);
}

void PlayLine(Session& session, const std::string& line, size_t index, const fs::path& handoverFile) {
    try {
        session.Run(line);
    } catch (const Session::Relaunching& relaunch) {
        Die({index + 1, relaunch.restOfLine, Calendar::UtcNow().Ticks(), session.Remembered(), session.Staged()},
            handoverFile);
    }
}

int PlayLaunch(const Script& script, Session::Options options, const Handover& start, const fs::path& handoverFile) {
    size_t number = start.line;
    try {
        options.simulation.now = DateTime::FromTicks(start.calendarTicks);
        Session session(options, start.memory, start.live);
        // `number - 1` is the line that the rest came from, so a second relaunch within it hands
        // over the same `line` again. At the start 0 - 1 wraps round, and the + 1 in `PlayLine`
        // brings it back to 0.
        PlayLine(session, start.restOfLine, number - 1, handoverFile);
        while (number < script.lines.size()) {
            // Counted up before the line is played, so that the handler below has the line's
            // number counted from 1.
            const size_t index = number++;
            PlayLine(session, script.lines[index], index, handoverFile);
        }
        session.Finish();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const std::string line = number > 0                 ? script.lines[number - 1]
                                 : start.restOfLine.empty() ? "at the start"
                                                            : start.restOfLine;
        fmt::print(stderr, "{}:{}: {}: {}\n", script.name, number, line, error.what());
        return EXIT_FAILURE;
    }
}

int InNewProcess(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Exiting here keeps the child from returning into the parent's loop.
        std::exit(work());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) {
        std::perror("playtest");
        return EXIT_FAILURE;
    }
    if (WIFSIGNALED(status)) {
        fmt::print(stderr, "The game crashed ({}); --verbose shows at which line\n", strsignal(WTERMSIG(status)));
        return EXIT_FAILURE;
    }
    return WEXITSTATUS(status);
}

} // namespace

int Script::Play(Session::Options options) const {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const TemporaryFolder scratch;
    const fs::path handoverFile = scratch.Path() / "handover.json";
    if (options.profile.empty())
        options.profile = scratch.Path() / "profile";

    // Each launch gets a seed of its own, or it would draw the last one's random tokens again.
    for (Handover handover{.restOfLine = opening, .calendarTicks = options.simulation.now.Ticks()};;
         options.simulation.seed += 1'000'003) {
        const int status = InNewProcess([&] { return PlayLaunch(*this, options, handover, handoverFile); });
        if (status != EXIT_SUCCESS || !fs::exists(handoverFile))
            return status;
        handover = nlohmann::json::parse(std::ifstream(handoverFile));
        // A file left behind would make the next launch's ordinary end look like another relaunch.
        fs::remove(handoverFile);
    }
}

} // namespace kv::playtest
