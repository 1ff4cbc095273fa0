#pragma once

#include "engine/core/Math.h"

namespace kv {

enum class Key { Back, Space };

// One finger and a few keys, as they stand in this frame. Positions are logical pixels from the bottom left.
namespace Input {

bool Pressed();  // the finger came down in this frame
bool Held();     // it is down, from the frame of the press on
bool Released(); // it lifted in this frame
Vec2 Position();
Vec2 Movement(); // of a held finger, since the last frame
float Wheel();   // notches, upwards positive

bool KeyPressed(Key key);
bool KeyReleased(Key key);

// What the window, or a script, saw. A frame takes in at most one press or release.
void FeedPress(Vec2 position);
void FeedMove(Vec2 position);
void FeedRelease(Vec2 position);
void FeedWheel(float notches);
void FeedKey(Key key, bool down);

// For the frame loop.
void BeginFrame();

} // namespace Input
} // namespace kv
