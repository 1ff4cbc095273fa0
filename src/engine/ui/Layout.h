#pragma once

#include "engine/ui/Rect.h"

namespace kv {

// Lines up the active children that have a Rect, in the order of the tree. It follows their showing, hiding and
// adding by the end of the frame.
class Layout : public Component {
    DECLARE_COMPONENT(Layout, Component);

public:
    enum class Direction { Vertical, Horizontal, Grid };

    // At once, for code that needs a child's position in the frame in which it was added.
    void Arrange();

    void OnLateFrame() override;

private:
    struct Item;

    std::vector<Item> MeasureItems();
    void FitTo(Vec2 block);

    Direction direction = Direction::Vertical;
    int columns = 2; // of a grid
    Vec2 spacing{0};
    Vec4 padding{0};  // left, top, right, bottom
    Anchor align;     // of the whole block in this rectangle, and of each child across the direction
    bool fit = false; // this rectangle takes the children's height, or in a horizontal layout their width
    bool hug = false; // a text takes only the room that its words need

    uint64_t seenHierarchy = 0;
    uint64_t seenChildren = 0;
};

} // namespace kv
