#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

// The engine's log. An error means a fault of the program: tests and playtests fail on one. Whatever the world may
// do to a sound program (no network, a damaged file) is a warning. Traces for the developer (dumps of records, values
// as they change) are debug lines, which standard error shows only when asked to.
namespace kv::Log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

// Sends lines to `sink` (none: standard error) and returns the sink that it replaces.
Sink Redirect(Sink sink);

// Whether standard error shows the debug lines too. It does not at first.
void ShowDebug(bool show);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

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
