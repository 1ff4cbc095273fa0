/*
 * Splits a script line into words, finds the kind of line its first word names, and runs that
 * kind's function on the rest. Static Lines tables fill the map behind Known; Run looks names up
 * there and Help lists them. Words hands the words out from left to right, and one that is
 * missing, malformed, out of range or left over ends the line through Fail.
 */
#include "playtest/Line.h"

#include "engine/text/Format.h"
#include "playtest/Session.h"

#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

namespace kv::playtest {
namespace {

std::map<std::string, Line>& Known() {
    // Local to the function, so that it exists before the first static table registers, whatever
    // the order of the files.
    static std::map<std::string, Line> lines;
    return lines;
}

} // namespace

Words::Words(std::string_view line) : line(line) {
    std::istringstream stream{this->line};
    // Only a "#" where a word would begin starts a comment; inside a word it is kept. At the end
    // of the line the read below fails and ends the loop.
    while ((stream >> std::ws).peek() != '#') {
        const std::streamoff start = stream.tellg();
        std::string word;
        if (!(stream >> std::quoted(word)))
            break;
        words.push_back(std::move(word));
        starts.push_back(size_t(start));
    }
}

std::string Words::Text() {
    if (IsEmpty())
        Fail("the line is too short; see --help");
    return words[next++];
}

std::string Words::Rest() {
    if (IsEmpty())
        Fail("the line is too short; see --help");
    const size_t start = starts[next];
    // Counts all words as taken, so that Run finds none left over.
    next = words.size();
    return line.substr(start);
}

namespace {

template <class T>
std::string Range(T lowest, T top, T unbounded) {
    return top == unbounded ? fmt::format("from {}", lowest) : fmt::format("from {} to {}", lowest, top);
}

} // namespace

int Words::Integer(int lowest, int top) {
    const std::string word = Text();
    const std::optional<int> number = ParseInt(word);
    if (!number || *number < lowest || *number > top)
        Fail("expected an integer {}, not '{}'", Range(lowest, top, INT_MAX), word);
    return *number;
}

float Words::Number(float lowest, float top) {
    const std::string word = Text();
    const std::optional<float> number = ParseFloat(word);
    // NaN has to be caught here, since it would pass both range comparisons below.
    if (!number || !std::isfinite(*number))
        Fail("expected a number, not '{}'", word);
    if (*number < lowest || *number > top)
        Fail("expected a number {}, not '{}'",
             lowest == -FLT_MAX ? fmt::format("to {}", top) : Range(lowest, top, FLT_MAX), word);
    return *number;
}

float Words::Seconds() {
    const std::string word = Text();
    const std::optional<float> seconds = ParseFloat(word);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        Fail("expected a number of seconds from 0, not '{}'", word);
    return *seconds;
}

Lines::Lines(std::initializer_list<Line> lines) {
    // The first word of the usage is the key; a later line with the same key is not added.
    for (const Line& line : lines)
        Known().emplace(Split(line.usage, " ").front(), line);
}

namespace {

// The most words that a line's usage shows after its name; none for one that takes any number.
std::optional<size_t> MostWords(std::string_view usage) {
    if (usage.find("...") != std::string_view::npos)
        return std::nullopt;
    // "wait SECONDS" has two words, so one may follow the name. Optional words count too.
    return Split(usage, " ").size() - 1;
}

} // namespace

void Lines::Run(Session& session, std::string_view text) {
    Words words(text);
    if (words.IsEmpty())
        return;
    const std::string name = words.Text();
    const auto line = Known().find(name);
    if (line == Known().end())
        Fail("unknown line '{}'; see --help", name);
    // Checked before the line runs: "wait 2 3" may have one word but has two left, so Ahead(1)
    // names the "3".
    if (const std::optional<size_t> most = MostWords(line->second.usage); most && words.Left() > *most)
        Fail("'{}' is one word too many for: {}", words.Ahead(*most), line->second.usage);
    // Catches words that fit the usage but that the line's function did not take.
    const auto refuseTheRest = [&] {
        if (!words.IsEmpty())
            Fail("'{}' is one word too many for: {}", words.Text(), line->second.usage);
    };
    // A line that relaunches has the rest of it checked before the launch ends, where a failure still stops the run.
    try {
        line->second.run(session, words);
    } catch (const Session::Relaunching&) {
        refuseTheRest();
        throw;
    }
    refuseTheRest();
}

std::string Lines::Help() {
    std::string help = "Lines (N, TIMES and KNIGHTS are counts from 1; every number has its range; a word more than a "
                       "line shows fails it; a script may have Windows line ends and a byte-order mark):\n";
    for (const auto& [name, line] : Known())
        help += fmt::format("  {:<33}  {}\n", line.usage, line.meaning);
    return help;
}

} // namespace kv::playtest
