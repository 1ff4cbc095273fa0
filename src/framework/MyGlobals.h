#pragma once

namespace kv::MyGlobals {

inline constexpr int SingInWithAppleIosMinVersion = 13;

// Flushes the preferences and ends the app.
void Quit();

} // namespace kv::MyGlobals
