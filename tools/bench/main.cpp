/*
 * Runs each chosen figure as a playtest script of its own: its preparation lines, then a last
 * "measure" line that prints the value. Without arguments all known figures run, in the map's
 * alphabetical order.
 */
#include "bench/Figure.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>

using namespace kv;
using namespace kv::bench;

int main(int argc, char** argv) {
    std::vector<std::string> known, names;
    std::string help = "Figures:\n";
    for (const auto& [name, figure] : Figures::All()) {
        known.push_back(name);
        help += fmt::format("  {:<16} {}\n", name, figure.meaning);
    }

    CLI::App cli("Measures the real game, and prints one \"name value\" line for each figure.", "bench");
    cli.add_option("figures", names, "What to measure (default: all)")->check(CLI::IsMember(known).description(""));
    cli.footer(help);
    CLI11_PARSE(cli, argc, argv);

    setenv("SDL_AUDIODRIVER", "dummy", 1); // Sounds are decoded and mixed as ever, but not heard.
    int status = EXIT_SUCCESS;
    for (const std::string& name : names.empty() ? known : names) {
        playtest::Script script{name, Figures::All().at(name).preparation};
        script.lines.push_back("measure " + name);
        // A failed figure does not stop the others, but its status stays in the result.
        status |= script.Play({.simulation = {.sound = true}});
    }
    return status;
}
