/*
 * Reads the command line and a script, from a file or from standard input, and hands both to
 * Script::Play, whose answer becomes the exit code.
 */
#include "playtest/Probe.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace kv;
using namespace kv::playtest;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A script written on Windows is the same script: its lines end in a carriage return too, and it may begin with a
// byte-order mark.
Script ReadScript(const std::string& file) {
    std::ifstream stream(file);
    Script script{.name = file.empty() ? "stdin" : file};
    // An empty file name means standard input, and the stream, which then opened nothing, is never
    // read.
    for (std::string line; std::getline(file.empty() ? std::cin : stream, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        // Only the first line can hold the mark, so it is looked for while no line is stored yet.
        if (script.lines.empty() && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        script.lines.push_back(line);
    }
    return script;
}

std::string CheckTime(const std::string& text) {
    // CLI11 takes an empty answer as valid and any other as the error to show.
    return DateTime::Parse(text) ? "" : "not a date and time";
}

} // namespace

int main(int argc, char** argv) {
    Session::Options options;
    std::string file;
    std::string now = options.simulation.now.ToString();
    std::string language;

    CLI::App cli("Plays the real game from a script, without a display, on a simulated clock.", "playtest");
    cli.add_option("script", file, "The script (default: standard input)")->check(CLI::ExistingFile);
    cli.add_option("--profile", options.profile, "The player's folder (default: a fresh temporary one)");
    cli.add_option("--settings", options.settings, "A settings file")->check(CLI::ExistingFile);
    cli.add_option("--seed", options.simulation.seed, "One seed gives one run")->capture_default_str();
    cli.add_option("--now", now, "The calendar's start, in UTC")->check(CheckTime)->capture_default_str();
    cli.add_option("--language", language, "Plays as though the script began with the line 'language NAME'");
    cli.add_flag("--verbose", options.verbose, "Prints each line as it is run, and the whole log");
    cli.footer(Lines::Help() + "\n" + Probes::Help());
    // On a wrong argument or a call for help, this macro returns from main, so nothing below runs.
    CLI11_PARSE(cli, argc, argv);

    // A --now from the command line has passed CheckTime, so it parses here; without one, the
    // default's own text is read back.
    options.simulation.now = *DateTime::Parse(now);
    Script script = ReadScript(file);
    // Kept apart from the script's lines, which stay as they were read.
    if (!language.empty())
        script.opening = "language " + language;
    return script.Play(options);
}
