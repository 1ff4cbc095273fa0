/*
 * Answers what a press at a screen point would reach, and lists the shown controls with the
 * reasons why a press might miss them. The point queries build a fresh widget tree on each call
 * and take its topmost widget. Targets shares one tree among all its descriptions, while the
 * finger's state and the widgets just gone come from the Interface.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/Interface.h"
#include "engine/ui/WidgetTree.h"

namespace kv::Pointer {
namespace {

bool IsEnabled(const WidgetTree::Widget& widget) {
    // A control that has faded out completely counts as disabled.
    return widget.control && widget.control->CanBePressed() && widget.look.alpha > 0;
}

Target Describe(const WidgetTree& tree, const WidgetTree::Widget& widget) {
    constexpr std::array<Vec2, 5> kSpots{{{0.5f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.9f}, {0.5f, 0.1f}}};
    const auto onScreen = [&](Vec2 spot) { return Vec2(widget.transform * Vec4(widget.area.At(spot), 0, 1)); };
    Target target{widget.control, widget.control->HandlerNames(), onScreen(kSpots[0]), IsEnabled(widget)};
    // The centre is tried first and the search ends at the first uncovered spot. If each spot in
    // view is covered, the point stays at the centre and coveredBy names what covers the last one
    // tried.
    for (const Vec2 spot : kSpots) {
        if (!widget.Contains(onScreen(spot)))
            continue;
        target.inView = true;
        const WidgetTree::Widget* topmost = tree.TopmostAt(onScreen(spot));
        // Widgets are compared by address, so `widget` must be an element of this very tree and
        // not a copy.
        target.coveredBy = topmost == &widget ? nullptr : topmost->node;
        if (!target.coveredBy) {
            target.point = onScreen(spot);
            break;
        }
    }
    // Asked last, because it depends on the spot chosen above.
    target.goneFrom = Engine::Get<Interface>().GoneFrom(target.point, tree);
    return target;
}

} // namespace

Ref<Control> PressableAt(Vec2 point) {
    const WidgetTree tree = WidgetTree::OfScreen(WidgetTree::Purpose::Pointing);
    const WidgetTree::Widget* widget = tree.TopmostAt(point);
    // A disabled control on top still hides what lies under it: the answer is none, not the next
    // control down.
    return widget && IsEnabled(*widget) ? widget->control : nullptr;
}

bool IsFingerOnField() {
    return Engine::Get<Interface>().IsFingerOnField();
}

const Press& LastPress() {
    return Engine::Get<Interface>().LastPress();
}

std::string GoneFrom(Vec2 point) {
    return Engine::Get<Interface>().GoneFrom(point, WidgetTree::OfScreen(WidgetTree::Purpose::Pointing));
}

Ref<Node> NodeAt(Vec2 point) {
    const WidgetTree tree = WidgetTree::OfScreen(WidgetTree::Purpose::Pointing);
    const WidgetTree::Widget* widget = tree.TopmostAt(point);
    return widget ? widget->node : nullptr;
}

std::vector<Target> Targets() {
    const WidgetTree tree = WidgetTree::OfScreen(WidgetTree::Purpose::Listing);
    std::vector<Target> targets;
    for (const WidgetTree::Widget& widget : tree.widgets) {
        if (widget.control)
            targets.push_back(Describe(tree, widget));
    }
    return targets;
}

} // namespace kv::Pointer
