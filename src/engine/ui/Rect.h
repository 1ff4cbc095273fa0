#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace kv {

// A point of a rectangle, as shares of its size. Files name it ("top_left", "bottom", "center") or give [x, y].
struct Anchor {
    Vec2 share{0.5f, 0.5f};
};

void Read(const Data& data, Anchor& anchor);

// A node's rectangle in the interface, in logical pixels. It is placed against the same anchor of its parent's
// rectangle, and the node's position in a file is the offset from there. From then on the node's local position moves
// it like any other node.
class Rect : public Component {
    DECLARE_COMPONENT(Rect, Component);

public:
    // In the node's own space. A node without a Rect is as large as its parent, and a root as the screen.
    static Area AreaOf(const Node& node);

    Vec2 Size() const;
    // The anchored edge stays where it is, and the children follow.
    void SetSize(Vec2 value);
    void SetWidth(float width);
    void SetHeight(float height);

    Vec2 AnchoredPosition() const { return Vec2(node->LocalPosition()) - rest; }
    void SetAnchoredPosition(Vec2 offset);

    void OnLoaded(const Data& source) override;
    void OnReparented(Keep keep) override;

private:
    static void SettleTree(Node& root);

    Area Room() const;
    Vec2 RestingPlace() const;
    void Settle();
    void Resize(Vec2 value);

    Vec2 size{0};   // zero or less: that much smaller than the room
    Vec4 margin{0}; // left, top, right, bottom: taken off the parent's rectangle, which leaves the room
    Anchor anchor;
    Anchor pivot; // the node's origin, about which it scales and turns
    Vec2 rest{0}; // the local position at which the offset is zero
};

} // namespace kv
