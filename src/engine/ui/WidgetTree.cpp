/*
 * Flattens the node trees of the screen's canvases into a list of widgets, from back to front,
 * with the transform, clip and look each inherits. Paint goes through that list forwards and
 * TopmostAt backwards. Settings pass down by value, so what a node changes reaches its subtree and
 * not its siblings. For drawing the list holds graphics and particles, otherwise the places that
 * take presses. Layouts are arranged during the walk, so building a tree may move nodes.
 */
#include "engine/ui/WidgetTree.h"

#include "engine/render/DrawList.h"
#include "engine/render/Particles.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widgets.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kv {
namespace {

constexpr float kRowOverhang = 48; // badges and glows may stick out of a row by this much

// The interface is flat: depth is dropped.
Mat4 FlatLocalMatrix(const Node& node) {
    Mat4 local = glm::mat4_cast(node.LocalRotation());
    // Cutting z from the axes makes a turned node look narrower: 60 degrees about y halve its
    // width.
    for (int axis = 0; axis < 2; ++axis)
        local[axis] = Vec4(Vec2(local[axis]) * node.LocalScale()[axis], 0, 0);
    local[3] = Vec4(Vec2(node.LocalPosition()), 0, 1);
    return local;
}

Area Bounds(const Mat4& transform, const Area& area) {
    const Vec2 center = transform * Vec4(area.Center(), 0, 1);
    const Vec2 half = area.Size() / 2.0f;
    // The absolute axes add up to a box that holds all turned corners: 100 by 40 turned by 90
    // degrees has half sides of 20 and 50.
    return Area{center, center}.Grown(glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y);
}

} // namespace

bool WidgetTree::Widget::Contains(Vec2 screenPoint) const {
    return clip.value_or(kScreenArea).Contains(screenPoint) && Covers(transform, area, screenPoint);
}

bool WidgetTree::Covers(const Mat4& transform, const Area& area, Vec2 screenPoint) {
    const glm::mat2 axes{Vec2(transform[0]), Vec2(transform[1])};
    // A node scaled to zero along an axis has no inverse, and covers nothing.
    return glm::determinant(axes) != 0 && area.Contains(glm::inverse(axes) * (screenPoint - Vec2(transform[3])));
}

WidgetTree WidgetTree::OfScreen(Purpose purpose) {
    WidgetTree tree(purpose);
    for (Canvas* canvas : Engine::Get<Interface>().Roots(Canvas::Space::Screen))
        tree.Add(*canvas);
    // The sort must be stable: within one order the walk has put children after their parents and
    // later siblings after earlier ones.
    std::ranges::stable_sort(tree.widgets, {}, &Widget::order);
    return tree;
}

Mat4 WidgetTree::ToScreen(const Node& node) {
    if (const Ref<Canvas> canvas = node.Get<Canvas>(); canvas && canvas->IsRoot())
        return canvas->RootTransform();
    return node.Parent() ? ToScreen(*node.Parent()) * FlatLocalMatrix(node) : node.WorldMatrix();
}

void WidgetTree::Add(Canvas& root) {
    Visit(*root.node, {root.RootTransform()});
}

void WidgetTree::AddFading(FadeOnHide& hidden, float remaining) {
    constexpr float kSmallest = 0.85f;
    const Ref<Canvas> canvas = hidden.node->GetInParents<Canvas>();
    if (!canvas)
        return;
    const size_t first = widgets.size();
    // Visit does not ask whether this node is active, so a hidden one can still be drawn; its
    // inactive descendants are skipped.
    Visit(*hidden.node, {.transform = ToScreen(*hidden.node), .look = {.alpha = remaining}, .order = canvas->order});
    if (hidden.shrinks) {
        const Vec3 center = ToScreen(*hidden.shrinks)[3];
        // Scales about the centre by moving it to the origin and back. With half remaining, the
        // scale is 0.85 + 0.5 * 0.15 = 0.925.
        const Mat4 shrink = glm::translate(
            glm::scale(glm::translate(Mat4(1), center), Vec3(Lerp(kSmallest, 1.0f, remaining))), -center);
        for (Widget& widget : std::span(widgets).subspan(first)) {
            if (widget.node->IsWithin(*hidden.shrinks))
                widget.transform = shrink * widget.transform;
        }
    }
    std::ranges::stable_sort(widgets, {}, &Widget::order);
}

void WidgetTree::Visit(Node& node, Setting setting) {
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) {
        if (!canvas->IsEnabled())
            return;
        // A nested canvas takes its own place in the order and is not cut by the clippers around
        // it.
        setting.order = canvas->order;
        setting.clip.reset();
    }
    if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>(); group && group->IsEnabled())
        setting.look.alpha *= Clamp01(group->alpha);
    // For the other purposes a fully clear node is still visited and can take presses.
    if (purpose == Purpose::Drawing && setting.look.alpha == 0)
        return;
    if (const Ref<Layout> layout = node.Get<Layout>(); layout && layout->IsEnabled()) {
        // Fitting may move the node.
        const Vec2 before = node.LocalPosition();
        layout->Arrange();
        // The transform was built from the old position, so it is made again from the canvas down.
        if (Vec2(node.LocalPosition()) != before)
            setting.transform = ToScreen(node);
    }

    Control* control = node.Get<Control>().get();
    if (control && purpose == Purpose::Drawing) {
        const Vec2 squash = control->Squash();
        // The column with the position stays as it is, so the control shrinks about its origin.
        // Limited to drawing, this leaves the area that takes presses unchanged.
        setting.transform[0] *= squash.x;
        setting.transform[1] *= squash.y;
        setting.look.greyed |= control->LooksDisabled();
    }
    AddWidgets(node, setting, control);
    // Set after the node's own widgets are added, so a clipper cuts its children and not itself.
    // The clip is an upright box, also around a turned clipper.
    if (node.Get<Clipper>())
        setting.clip = Bounds(setting.transform, Rect::AreaOf(node)).Intersection(setting.clip.value_or(kScreenArea));
    VisitChildren(node, setting);
}

void WidgetTree::AddWidgets(Node& node, const Setting& setting, Control* control) {
    bool takesPresses = control || node.Get<ScrollView>();
    for (const auto& component : node.OwnedComponents()) {
        if (!component->IsEnabled() || !component->Class().IsA(Graphic::StaticClass()))
            continue;
        auto& graphic = static_cast<Graphic&>(*component);
        takesPresses |= graphic.blocks;
        if (purpose == Purpose::Drawing && graphic.color.a > 0)
            widgets.push_back({setting, &node, &graphic, nullptr, Rect::AreaOf(node)});
    }
    // Added after the node's graphics and before its children, so particles appear between them.
    if (const Particles* particles = purpose == Purpose::Drawing ? node.Get<Particles>().get() : nullptr)
        widgets.push_back({setting, &node, nullptr, nullptr, {}, particles});
    // One widget stands for the whole node, however many graphics it has. A null control means
    // that it blocks presses or scrolls.
    if (takesPresses && purpose != Purpose::Drawing)
        widgets.push_back(
            {setting, &node, nullptr, control, Rect::AreaOf(node).Grown(control ? control->reach : Vec2(0))});
}

void WidgetTree::VisitChildren(Node& node, const Setting& setting) {
    // Rows out of sight are left out with their whole subtree, so the layouts inside them are not
    // arranged either.
    const bool skipsHiddenRows = setting.clip && purpose != Purpose::Listing && node.Get<Layout>();
    for (const auto& child : node.OwnedChildren()) {
        if (!child->IsActive())
            continue;
        Setting inner = setting;
        inner.transform = setting.transform * FlatLocalMatrix(*child);
        if (skipsHiddenRows && Bounds(inner.transform, Rect::AreaOf(*child))
                                   .Grown(Vec2(kRowOverhang))
                                   .Intersection(*setting.clip)
                                   .IsEmpty())
            continue;
        Visit(*child, inner);
    }
}

void WidgetTree::Paint(DrawList& list) const {
    for (const Widget& widget : widgets) {
        // An empty clip hides the widget, while no clip at all leaves it uncut.
        if (widget.clip && widget.clip->IsEmpty())
            continue;
        list.SetClip(widget.clip ? std::optional(DrawList::Clip{widget.clip->min, widget.clip->max}) : std::nullopt);
        Painter painter(list, widget.transform, widget.look);
        if (widget.particles)
            painter.Effect(*widget.particles);
        else
            widget.graphic->Guard([&] { widget.graphic->Paint(painter, widget.area); });
    }
}

// Counts on the list being sorted. The pointer leads into widgets, so it lasts until the tree
// changes or goes.
const WidgetTree::Widget* WidgetTree::TopmostAt(Vec2 screenPoint) const {
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(),
                                    [&](const Widget& widget) { return widget.Contains(screenPoint); });
    return found != widgets.rend() ? &*found : nullptr;
}

} // namespace kv
