/*
 * Reads the command line into the options, builds the application and then its window, and plays
 * frames until the loop ends; a standard exception on the way becomes a message on stderr and a
 * failing exit code.
 */
#include "app/Application.h"
#include "app/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Sprite.h"
#include "engine/window/Window.h"

#include <CLI/CLI.hpp>

using namespace kv;

int main(int argc, char** argv) {
    Application::Options options;

    CLI::App cli("Knight Volley: hold the rampart with volleys of bouncing knights.", "knight-volley");
    cli.add_option("--profile", options.profile, "The folder that keeps your progress")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--settings", options.settings, "Settings to use in place of the profile's settings.yaml")
        ->type_name("FILE");
    bool verbose = false;
    cli.add_flag("--verbose", verbose, "Also writes the developer's traces, such as the records sent to the server");
    cli.set_version_flag("--version", "knight-volley " KV_VERSION);
    cli.footer("The mouse is your finger, and Escape is the back key.");
    // Returns from `main` right here for --help, --version or arguments that cannot be parsed,
    // before an `Application` exists.
    CLI11_PARSE(cli, argc, argv);
    Log::ShowDebug(verbose);

    try {
        // Must come before the window, whose height and fullscreen are read from the settings that
        // this loads. Declared first, it also outlives the window.
        Application application(options);
        Window window({.title = "Knight Volley",
                       .icon = Sprite::Find("knight_bram").Rasterise(0),
                       .height = Settings::Get<int>("window.height"),
                       .fullscreen = Settings::Get<bool>("window.fullscreen")});
        RunFrameLoop(application, window);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
