#pragma once

#include <cstdint>

// The engine's clocks, in seconds. They move only with Engine::Frame, so a run can be replayed at any speed.
namespace kv::Time {

inline constexpr float kStep = 0.02f;        // of game time, between two physics steps
inline constexpr float kLongestFrame = 0.1f; // a longer frame counts as this much, except for real time

float Delta();         // game time of this frame; kStep inside a physics step
float UnscaledDelta(); // the same before the time scale
float Real();          // real time since start-up
double PreciseNow();   // game time since start-up
double PreciseReal();
int64_t FrameCount();

float Scale();
void SetScale(float scale); // counts from the next frame; 0 also ends this frame's physics steps

// How far this frame stands between the last physics step and the next, 0..1.
float StepFraction();

// Real time passes without a frame, as it does in the background.
void SkipReal(double seconds);

// For the frame loop.
void BeginFrame(float seconds, bool gameIsHeld);
bool BeginStep();

} // namespace kv::Time
