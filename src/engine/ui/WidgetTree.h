#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Painter.h"

#include <optional>

namespace kv {

class Canvas;
class Control;
class FadeOnHide;
class Graphic;
class Particles;

// The shown widgets of some canvases at one moment, flattened from the bottom up. No game code may run while it lives.
class WidgetTree {
public:
    enum class Purpose {
        Drawing,  // every graphic, with pressed controls squashed
        Pointing, // whatever takes presses
        Listing,  // the same, with the rows that are scrolled out of view
    };

    // What a node hands down to its children.
    struct Setting {
        Mat4 transform{1};
        std::optional<Area> clip;
        Painter::Look look;
        int order = 0;
    };

    struct Widget : Setting {
        Node* node = nullptr;
        Graphic* graphic = nullptr;
        Control* control = nullptr;
        Area area;
        const Particles* particles = nullptr; // drawn in place of a graphic

        bool Contains(Vec2 screenPoint) const;
    };

    // Whether a rectangle of a node's own space, drawn with that transform, covers the point of the screen.
    static bool Covers(const Mat4& transform, const Area& area, Vec2 screenPoint);

    explicit WidgetTree(Purpose purpose) : purpose(purpose) {}

    // Every screen canvas.
    static WidgetTree OfScreen(Purpose purpose);
    // From a node's own space to the screen.
    static Mat4 ToScreen(const Node& node);

    void Add(Canvas& root);
    void AddFading(FadeOnHide& hidden, float remaining);
    void Paint(DrawList& list) const;
    const Widget* TopmostAt(Vec2 screenPoint) const;

    std::vector<Widget> widgets;

private:
    void Visit(Node& node, Setting setting);
    void AddWidgets(Node& node, const Setting& setting, Control* control);
    void VisitChildren(Node& node, const Setting& setting);

    Purpose purpose;
};

} // namespace kv
