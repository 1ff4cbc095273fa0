/*
 * Writes each log line to the sink set by a redirect or, when there is none, to a coloured logger
 * on standard error that is built on first use. The debug switch affects that logger alone.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>

namespace kv::Log {
namespace {

Sink redirected;

spdlog::logger& Console() {
    static spdlog::logger console("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return console;
}

} // namespace

void Write(Level level, std::string_view line) {
    // Indexed by the value of Level, so the order must match the enumeration: Error is 3 and picks
    // err.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    if (redirected)
        redirected(level, line);
    else
        Console().log(kLevels[int(level)], line);
}

Sink Redirect(Sink sink) {
    return std::exchange(redirected, std::move(sink));
}

void ShowDebug(bool show) {
    Console().set_level(show ? spdlog::level::debug : spdlog::level::info);
}

} // namespace kv::Log
