#pragma once

#include <fmt/format.h>

#include <cfloat>
#include <climits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::playtest {

class Session;

// Ends the script at the current line.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The words of a line, taken from the left. Double quotes make one word of several; "#" begins a comment.
// A word that is missing or of the wrong sort fails the line.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return next == words.size(); }
    size_t Left() const { return words.size() - next; }
    const std::string& Ahead(size_t count) const { return words.at(next + count); } // without taking it
    // Takes the next word when it is this one.
    bool TakeIf(std::string_view word) {
        if (IsEmpty() || words[next] != word)
            return false;
        ++next;
        return true;
    }

    std::string Text();
    std::string Rest(); // the rest of the line as it is written, quotes and all; takes every word that is left
    // Every number that a line takes has its range, so that a count of 0 or -2 fails rather than do nothing.
    int Integer(int lowest, int top = INT_MAX);
    int Count() { return Integer(1); } // how many times or things: from 1
    int Count(int fallback) { return IsEmpty() ? fallback : Count(); }
    float Number(float lowest = -FLT_MAX, float top = FLT_MAX);
    float Seconds(); // a number from 0
    float Seconds(float fallback) { return IsEmpty() ? fallback : Seconds(); }

private:
    std::string line;
    std::vector<std::string> words;
    std::vector<size_t> starts; // where each word begins in the line
    size_t next = 0;
};

// One kind of script line. Each file of lines/ declares its own in a `Lines` table.
struct Line {
    // The line's name, then its words: "wait SECONDS". "[WORD]" may be left out, and "..." stands for any number more;
    // a line of more words than its usage shows is refused before it runs.
    std::string_view usage;
    std::string_view meaning;
    void (*run)(Session&, Words&);
};

struct Lines {
    Lines(std::initializer_list<Line> lines);

    static void Run(Session& session, std::string_view line);
    static std::string Help();
};

} // namespace kv::playtest
