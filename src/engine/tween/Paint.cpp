/*
 * Finds the one colour or alpha that stands for what a node shows, and keeps pointers straight
 * into the component that holds it. Reads and writes therefore act on that component at once, and
 * `owner` tells whether there is anything to act on.
 */
#include "engine/tween/Paint.h"

#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace kv {

Paint::Paint(const Node& node) {
    if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>()) {
        owner = group;
        alpha = &group->alpha;
    } else if (const Ref<Graphic> graphic = node.Get<Graphic>()) {
        owner = graphic;
        color = &graphic->color;
    } else if (const Ref<Model> model = node.Get<Model>()) {
        owner = model;
        color = &model->tint;
    }
    // For a graphic or a model, alpha is the fourth channel of the same colour; only a canvas
    // group leaves `color` null.
    if (color)
        alpha = &color->a;
}

std::vector<Paint> Paint::AllUnder(const Node& node) {
    std::vector<Paint> paints;
    std::vector<const Node*> open{&node};
    while (!open.empty()) {
        const Node& next = *open.back();
        open.pop_back();
        const Paint paint(next);
        if (paint)
            paints.push_back(paint);
        // Alpha without a colour marks a group. Its descendants are left out, or a fade would dim
        // them twice.
        const bool isGroup = paint && !paint.color;
        for (const auto& child : next.OwnedChildren()) {
            if (child->IsActive() && !isGroup)
                open.push_back(child.get());
        }
    }
    return paints;
}

void Paint::SetAlpha(float value) const {
    if (owner)
        *alpha = Clamp01(value);
}

void Paint::SetColor(const Color& value) const {
    if (owner && color)
        *color = value;
    // Comes after the colour, so that its alpha ends up clamped: 1.3 is stored as 1. A canvas
    // group takes nothing but this alpha.
    SetAlpha(value.a);
}

} // namespace kv
