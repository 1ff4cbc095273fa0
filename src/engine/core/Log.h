#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

// The engine's log. An error means a fault of the program: tests and playtests fail on one. Whatever the world may
// do to a sound program (no network, a damaged file) is a warning.
namespace kv::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

// Sends lines to `sink` (none: standard error) and returns the sink that it replaces.
Sink Redirect(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace kv::Log
