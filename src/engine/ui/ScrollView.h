#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace kv {

// A window on a longer rectangle that the finger drags and flings and the wheel turns, in real time. The content is
// anchored at the top (the left, if horizontal), so its anchored y is how far the list has been scrolled down.
class ScrollView : public Clipper {
    DECLARE_COMPONENT(ScrollView, Clipper);

public:
    // From the start of the content, in pixels. Setting it ends any movement.
    float Offset() const;
    void ScrollTo(float offset);

    // Brings a node of the content to the middle, as far as the ends allow.
    void Reveal(const Node& target);

    void OnLoaded(const Data& source) override;
    void OnDisable() override;
    void OnFrame() override;

    // For the pointer.
    void Grab();
    void Drag(Vec2 movement);
    void LetGo();
    void Turn(float notches);
    bool IsGliding() const;

    Ref<Rect> content;

private:
    Vec2 Axis() const;
    float MaxOffset() const;
    void ArrangeContent();
    void Place(float offset);

    bool horizontal = false;
    bool grabbed = false;
    float speed = 0;
};

} // namespace kv
