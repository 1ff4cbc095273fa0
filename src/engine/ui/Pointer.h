#pragma once

#include "engine/ui/Control.h"

// Where presses on the interface land.
namespace kv::Pointer {

// The topmost control, scroll view or blocking graphic at a screen point; none where a press reaches the field.
Ref<Node> NodeAt(Vec2 point);

inline bool IsOverInterface(Vec2 point) {
    return bool(NodeAt(point));
}

// Whether the finger that is down, or lifted in this frame, is for the field and the world, not the interface. A press
// that came down on a widget stays the widget's until it lifts, even if the widget goes away meanwhile; so does one
// that came down where a widget had just gone away, since the finger was aimed at it. A pause ends the field's claim.
bool IsFingerOnField();

// What became of the latest press that the interface handed out.
struct Press {
    int number = 0; // counts the presses from the start, so that one can tell whether a press came at all
    Vec2 point{0};
    Ref<Node> reached;   // as NodeAt: none on the field, and none when the press was kept for a widget that had gone
    std::string keptFor; // the path of the widget that had just gone from that spot, for which the press was kept
    bool takenFromField = false; // a pause took it from the field while the finger was still down
};
const Press& LastPress();

// The path of the widget that has just gone from there, for which a press there now would be kept; empty when none.
std::string GoneFrom(Vec2 point);

// The control that a press there would reach; none when it is covered or cannot be pressed.
Ref<Control> PressableAt(Vec2 point);

struct Target {
    Ref<Control> control;
    std::vector<std::string> handlers; // "ON_CLICK_BUY(2)"
    Vec2 point{0};                     // its centre, or another spot of it when only the centre is covered
    bool enabled = false;
    bool inView = false; // false when it is scrolled away (see ScrollView::Reveal) or off the screen
    Ref<Node> coveredBy;
    std::string goneFrom; // a press there now would be kept for this widget, which has just gone from that spot

    bool CanBePressed() const { return enabled && inView && !coveredBy && goneFrom.empty(); }
};

// Every control that is shown, from the bottom up.
std::vector<Target> Targets();

} // namespace kv::Pointer
