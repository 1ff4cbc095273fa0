#pragma once

#include <string_view>

namespace kv {

// The facade for the game's own traces. It is silent in the shipped game; faults go to the engine's `Log`.
// The plain forms may name the object that a message concerns; the others take the arguments of a `Format` pattern.
class LogMgr {
public:
    static LogMgr* Instance() {
        static LogMgr instance;
        return &instance;
    }

    void Log(std::string_view /*message*/, const auto&... /*context*/) const {}
    void LogWarning(std::string_view /*message*/, const auto&... /*context*/) const {}
    void LogError(std::string_view /*message*/, const auto&... /*context*/) const {}
    void LogAssertion(std::string_view /*message*/) const {}

    void LogFormat(std::string_view /*pattern*/, const auto&... /*args*/) const {}
    void LogWarningFormat(std::string_view /*pattern*/, const auto&... /*args*/) const {}
    void LogErrorFormat(std::string_view /*pattern*/, const auto&... /*args*/) const {}
    void LogAssertionFormat(std::string_view /*pattern*/, const auto&... /*args*/) const {}
};

} // namespace kv
