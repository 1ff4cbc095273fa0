#pragma once

#include "engine/Engine.h"

// How the shop's rows and popups put goods on show.
namespace kv {

class Button;
class Image;

namespace Showcase {

std::string KnightName(int knightId);
std::string KnightPowerLine(int knightId);
int KnightInSlot(int slot); // the id at that place of the knight table; -1 beyond it

// The image is enabled only for a level that has a picture.
void ShowStars(Ref<Image> image, int level);

// A button that may be pressed also pulses.
void SetInviting(Ref<Button> button, bool inviting);

// Starts, or stops, every tween, skeletal effect and emitter on the node and below it.
void SetEffectPlaying(Ref<Node> effect, bool playing);

// For the widgets that a template may leave out.
template <class Widget>
void SetShown(Ref<Widget> widget, bool shown) {
    if (!widget)
        return;
    if constexpr (std::is_same_v<Widget, Node>)
        widget->SetActive(shown);
    else
        widget->node->SetActive(shown);
}

// Makes `handler` the only listener that code has given the button, if the template has that button.
void SetListener(Ref<Button> button, const Action& handler);

// Keeps the button from being pressed again until the request has ended.
Routine LockDuring(Ref<Button> button, Routine request);

bool IsAnyInput(); // a finger or a key is down

} // namespace Showcase
} // namespace kv
