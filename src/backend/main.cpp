/*
 * Reads the command line, builds the server's options from it, and serves until SIGINT or SIGTERM
 * arrives. An exception from the options, the settings file or the server ends in main's own
 * handler, which prints it to stderr and makes the exit status 1.
 */
#include "backend/LocalServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <csignal>

namespace {

using namespace kv::backend;

void ParseListenAddress(const std::string& text, LocalServer::Options& options) {
    // The last colon splits the text, so "[::1]:80" gives the host "[::1]" and port 80. Without a
    // colon the number is parsed from an empty range, which fails and is refused below.
    const size_t colon = text.rfind(':');
    const char* end = text.data() + text.size();
    uint16_t port = 0;
    const auto parsed = std::from_chars(colon == std::string::npos ? end : text.data() + colon + 1, end, port);
    // Refuses an empty host, a port above 65535, which does not fit uint16_t, and trailing text as
    // in "80x".
    if (colon == 0 || parsed.ec != std::errc() || parsed.ptr != end)
        throw std::runtime_error("--listen: expected HOST:PORT, not '" + text + "'");
    options.host = text.substr(0, colon);
    options.port = port;
}

void ServeUntilStopped(LocalServer::Options options) {
    // Blocked before the server's threads exist, so that the signals come to this one.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const LocalServer server(std::move(options));
    fmt::print("Listening on {}\n", server.Address());
    // Piped output is buffered, so without this a reader would not see the address while the
    // server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stops, &received);
}

} // namespace

int main(int argc, char** argv) try {
    std::string database;
    std::string listen = "127.0.0.1:7021";
    std::string configFile;

    CLI::App app("The status board and game server of Knight Volley. It takes any platform token as an identity, so "
                 "keep it off public networks.",
                 "knight-volley-server");
    app.add_option("--db", database, "The database; created when missing")->type_name("FILE")->required();
    app.add_option("--listen", listen, "Port 0 takes any free port")->type_name("HOST:PORT")->capture_default_str();
    app.add_option("--config", configFile, "Settings that replace those of --print-config")->type_name("FILE");
    app.set_version_flag("--version", "knight-volley-server " KV_VERSION);
    app.add_flag_callback(
        "--print-config",
        [] {
            fmt::print("{}", kDefaultConfig);
            // Leaves the parser before it checks for required options, so --print-config works
            // without --db. CLI11_PARSE turns it into exit status 0.
            throw CLI::Success();
        },
        "Print the default settings and exit");
    CLI11_PARSE(app, argc, argv);

    LocalServer::Options options{.database = database};
    ParseListenAddress(listen, options);
    if (!configFile.empty())
        options.config = Config::Load(configFile);
    ServeUntilStopped(std::move(options));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "knight-volley-server: %s\n", error.what());
    return 1;
}
