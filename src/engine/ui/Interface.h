#pragma once

#include "engine/core/Runtime.h"
#include "engine/render/DrawSource.h"
#include "engine/ui/Canvas.h"

#include <deque>

namespace kv {

class Control;
class ScrollView;

// Draws the live canvases and hands them the finger. It looks at their widgets only when a frame is drawn or the
// finger or the wheel does something.
class Interface : public System, public DrawSource {
public:
    void Enlist(Canvas& canvas);
    void Dismiss(Canvas& canvas);
    void Linger(FadeOnHide& hidden);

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

    void PaintScreen();
    void Press();
    void Hold();
    void Release();
    void LetGoOfControl();

    std::vector<Canvas*> canvases;
    std::vector<Canvas*> cameraCanvases;
    std::vector<Lingering> lingering;
    DrawList screenList;
    std::deque<DrawList> worldLists;

    Ref<Control> pressed;
    Ref<ScrollView> scrolled;
    Vec2 pressPoint{0};
    bool dragging = false;
    int packedScene = 0; // whose pictures the atlas holds
};

} // namespace kv
