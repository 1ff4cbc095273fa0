#pragma once

#include "engine/core/Runtime.h"
#include "engine/render/DrawSource.h"
#include "engine/ui/Area.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

#include <deque>

namespace kv {

class Control;
class ScrollView;
class WidgetTree;

// Draws the live canvases and hands them the finger. It looks at their widgets only when a frame is drawn or the
// finger or the wheel does something.
class Interface : public System, public DrawSource {
public:
    void Enlist(Canvas& canvas);
    void Dismiss(Canvas& canvas);
    void Linger(FadeOnHide& hidden);
    // A widget that took presses is going away. Until the next frame's presses have been handed out, one on its spot
    // was meant for it, and reaches nothing.
    void Vanish(Component& widget, Vec2 reach = Vec2(0));

    // The path of the widget that has just gone from there, for which a press that came down there now would be kept;
    // empty when there is none. `now` is of pointing.
    std::string GoneFrom(Vec2 point, const WidgetTree& now) const;
    // See Pointer::IsFingerOnField and Pointer::LastPress.
    bool IsFingerOnField() const;
    const Pointer::Press& LastPress() const { return lastPress; }

    // In the order in which they were shown.
    std::vector<Canvas*> Roots(Canvas::Space space) const;

    void BeginFrame() override;
    void HandleInput() override;
    void OnPause(bool paused) override;
    void Submit(DrawQueue& queue) override;

private:
    struct Lingering {
        Ref<FadeOnHide> hidden;
        double until = 0;
    };

    struct Vanished {
        Ref<Component> widget;
        Mat4 transform{1}; // to the screen
        Area area;
        int order = 0;    // of its canvas
        std::string path; // taken as it went, since it may be destroyed by the time a press asks

        bool Covers(Vec2 point) const;
    };

    void PaintScreen();
    void Press(const std::vector<Vanished>& gone);
    static const Vanished* GoneUnder(const std::vector<Vanished>& gone, Vec2 point, const WidgetTree& now);
    void Hold();
    void Release();
    void LetGoOfControl();

    std::vector<Canvas*> canvases;
    std::vector<Canvas*> cameraCanvases;
    std::vector<Lingering> lingering;
    std::vector<Vanished> vanished; // since the last frame's presses were handed out
    DrawList screenList;
    std::deque<DrawList> worldLists;

    Ref<Control> pressed;
    Ref<ScrollView> scrolled;
    Vec2 pressPoint{0};
    bool dragging = false;
    bool fingerOnField = false;
    Pointer::Press lastPress;
    int packedScene = 0; // whose pictures the atlas holds
};

} // namespace kv
