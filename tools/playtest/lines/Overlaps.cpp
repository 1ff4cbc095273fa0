#include "playtest/lines/Overlaps.h"

#include "engine/anim/Animator.h"
#include "engine/text/Format.h"
#include "engine/tween/MotionRunner.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/StackedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"

namespace kv::playtest {
namespace {

// The interface's meters fill pictures of this family; what they show counts, as a number does.
constexpr std::string_view kMeterSprite = "bar_fill";

// The rays behind a prize or a guide's button are light: what shines through them is not cut.
constexpr std::string_view kLightSprite = "rays";

// What goes away is still read until it has visibly begun to thin, as a number that holds its strength while it drifts
// off is read, and a toast that leaves is not.
constexpr float kClearlySeen = 0.9f;

// A layer at least this dark screens off the screens below it, as a popup's does. A lighter one, such as the clear
// screen's, leaves the battle in view: what the later screen then cuts of it is seen cut.
constexpr float kScreeningDarkness = 0.7f;

// A rectangle of a widget, turned and scaled as the widget is drawn, and cut by its clipping.
struct Patch {
    std::array<Vec2, 4> corners; // around the rectangle
    Area clip;

    Area Bounds() const {
        Area bounds{corners[0], corners[0]};
        for (const Vec2 corner : corners)
            bounds = bounds.Union({corner, corner});
        return bounds.Intersection(clip);
    }
};

// Where a glyph of a text, or a meter, shows: its shape alone, and with its outline and shadow.
struct Mark {
    Patch shape, drawn;
};

// The picture that a text is written on, such as a toast's panel or a bubble.
struct Backdrop {
    size_t order = 0;
    const Node* node = nullptr;
    Patch patch;
};

// What a player reads on the screen: a text or a meter.
struct Reading {
    size_t order = 0;             // in the tree of what is drawn
    const Node* screen = nullptr; // that it belongs to
    Node* node = nullptr;
    std::optional<std::string> text; // none for a meter
    std::vector<Mark> marks;
    Area bounds;
    std::optional<Backdrop> backdrop;

    std::string Name() const {
        return text ? fmt::format("{}: \"{}\"", node->Path(), ReplaceAll(*text, "\n", "/n"))
                    : fmt::format("{} (a meter)", node->Path());
    }
};

Patch OnScreen(const WidgetTree::Widget& widget, const Area& area) {
    const auto place = [&](Vec2 point) { return Vec2(widget.transform * Vec4(point, 0, 1)); };
    return {{place(area.min), place({area.min.x, area.max.y}), place(area.max), place({area.max.x, area.min.y})},
            widget.clip.value_or(kScreenArea)};
}

bool IsEmpty(const Patch& patch) {
    return patch.Bounds().IsEmpty();
}

// Whether a tween plays once to an alpha lower than the one it comes from.
bool Lowers(const Tween& tween, float from, float to) {
    return tween.IsPlaying() && tween.style == LoopStyle::Once && (tween.IsReversed() ? from < to : to < from);
}

// Whether a tween, a motion or a clip is taking the alpha of the node or of one that holds it down for good, or a panel
// is fading out under another.
bool IsGoingAway(const Node& part) {
    for (const Node* holder = &part; holder; holder = holder->Parent().get()) {
        const Ref<AlphaTween> alpha = holder->Get<AlphaTween>();
        const Ref<ColorTween> color = holder->Get<ColorTween>();
        const Ref<MotionRunner> motion = holder->Get<MotionRunner>();
        const Ref<Animator> animator = holder->Get<Animator>();
        const Ref<StackedPanel> panel = holder->Get<StackedPanel>();
        if ((alpha && Lowers(*alpha, alpha->from, alpha->to)) ||
            (color && Lowers(*color, color->from.a, color->to.a)) || (motion && motion->FadesOut()) ||
            (animator && animator->FadesOut(part)) || (panel && panel->FadesOut()))
            return true;
    }
    return false;
}

// The outermost node with a canvas: a drop-down list that draws on a canvas of its own is a part of its screen.
const Node* ScreenOf(const Node& node) {
    const Node* screen = nullptr;
    for (const Node* holder = &node; holder; holder = holder->Parent().get()) {
        if (holder->Get<Canvas>())
            screen = holder;
    }
    return screen;
}

float DrawnAlpha(const WidgetTree::Widget& widget) {
    return widget.look.alpha * (widget.graphic ? widget.graphic->color.a : 1);
}

// What is going away and has begun to thin, such as a toast that leaves as the next one comes, is not read. What fades
// in or pulses is on the screen, and so is what stays faint, as a quiet label does.
std::optional<Reading> ReadingOf(const WidgetTree::Widget& widget, size_t order) {
    if (DrawnAlpha(widget) < kClearlySeen && IsGoingAway(*widget.node))
        return std::nullopt;
    Reading reading{order, ScreenOf(*widget.node), widget.node};
    if (widget.graphic && widget.graphic->Class().IsA(Text::StaticClass())) {
        auto& text = static_cast<Text&>(*widget.graphic);
        reading.text = text.GetText();
        for (const auto& [shape, drawn] : text.GlyphBoxes())
            reading.marks.push_back({OnScreen(widget, shape), OnScreen(widget, drawn)});
    } else if (widget.graphic && widget.graphic->Class().IsA(Image::StaticClass()) &&
               static_cast<Image&>(*widget.graphic).sprite.Name().starts_with(kMeterSprite)) {
        const Patch track = OnScreen(widget, widget.area);
        reading.marks.push_back({track, track});
    }
    std::erase_if(reading.marks, [](const Mark& mark) { return IsEmpty(mark.drawn); });
    if (reading.marks.empty())
        return std::nullopt;
    reading.bounds = reading.marks.front().drawn.Bounds();
    for (const Mark& mark : reading.marks)
        reading.bounds = reading.bounds.Union(mark.drawn.Bounds());
    return reading;
}

bool IsPicture(const WidgetTree::Widget& widget) {
    return widget.graphic && widget.graphic->Class().IsA(Image::StaticClass()) &&
           !static_cast<Image&>(*widget.graphic).sprite.Name().empty();
}

// The nearest picture that holds the text.
std::optional<Backdrop> BackdropOf(const WidgetTree& tree, const std::unordered_map<const Node*, size_t>& pictures,
                                   const Node& text) {
    for (const Node* holder = text.Parent().get(); holder; holder = holder->Parent().get()) {
        if (const auto found = pictures.find(holder); found != pictures.end())
            return Backdrop{found->second, holder,
                            OnScreen(tree.widgets[found->second], tree.widgets[found->second].area)};
    }
    return std::nullopt;
}

// A dim layer, or whatever else swallows presses, screens off what lies below it: the popup above covers that on
// purpose.
bool IsScreenedOff(const WidgetTree& tree, const Reading& reading) {
    const Vec2 middle = reading.bounds.Center();
    return std::any_of(tree.widgets.begin() + std::ptrdiff_t(reading.order) + 1, tree.widgets.end(),
                       [&](const WidgetTree::Widget& widget) {
                           return widget.graphic && widget.graphic->blocks && widget.Contains(middle);
                       });
}

bool IsLight(const WidgetTree::Widget& widget) {
    return static_cast<Image&>(*widget.graphic).sprite.Name() == kLightSprite;
}

// Whether a dark layer of a later screen lies over the reading, so that nothing of the screens between is read.
bool IsDarkenedFrom(const WidgetTree& tree, const Reading& reading, size_t until) {
    const Vec2 middle = reading.bounds.Center();
    return std::any_of(tree.widgets.begin() + std::ptrdiff_t(reading.order) + 1,
                       tree.widgets.begin() + std::ptrdiff_t(until), [&](const WidgetTree::Widget& widget) {
                           return widget.graphic && widget.graphic->blocks &&
                                  ScreenOf(*widget.node) != reading.screen &&
                                  DrawnAlpha(widget) >= kScreeningDarkness && widget.Contains(middle);
                       });
}

// Whether the two have an area in common, on an axis that neither of their edges parts them.
bool Meet(const Patch& one, const Patch& other) {
    if (one.Bounds().Intersection(other.Bounds()).IsEmpty())
        return false;
    const auto parts = [&](Vec2 edge) {
        const Vec2 axis(-edge.y, edge.x);
        const auto span = [&](const Patch& patch) {
            const auto [low, high] = std::ranges::minmax(patch.corners, {}, [&](Vec2 c) { return glm::dot(c, axis); });
            return std::pair(glm::dot(low, axis), glm::dot(high, axis));
        };
        const auto [oneLow, oneHigh] = span(one);
        const auto [otherLow, otherHigh] = span(other);
        return oneHigh <= otherLow || otherHigh <= oneLow;
    };
    for (const Patch* patch : {&one, &other}) {
        for (int side = 0; side < 2; ++side) {
            if (parts(patch->corners[side + 1] - patch->corners[side]))
                return false;
        }
    }
    return true;
}

// Outlines may touch each other, but no shape may run into another's outline.
bool Overlap(const Reading& above, const Reading& below) {
    if (above.bounds.Intersection(below.bounds).IsEmpty())
        return false;
    return std::ranges::any_of(above.marks, [&](const Mark& top) {
        return std::ranges::any_of(below.marks, [&](const Mark& under) {
            return Meet(top.shape, under.drawn) || Meet(top.drawn, under.shape);
        });
    });
}

// The panel of a toast or a bubble hides what it is drawn over, unless that is written on the same panel.
bool HidesUnderBackdrop(const Reading& above, const Reading& below) {
    const std::optional<Backdrop>& backdrop = above.backdrop;
    if (!backdrop || backdrop->order < below.order || below.node->IsWithin(*backdrop->node))
        return false;
    return std::ranges::any_of(below.marks, [&](const Mark& under) { return Meet(backdrop->patch, under.shape); });
}

bool Holds(const Area& outer, const Area& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// A picture of a later screen, such as a panel that comes up over the battle, may hide a text of the one below whole,
// but a text that it cuts shows the player a part of its words.
std::optional<std::string> CutBy(const WidgetTree& tree, const Reading& below) {
    for (size_t order = below.order + 1; order < tree.widgets.size(); ++order) {
        const WidgetTree::Widget& widget = tree.widgets[order];
        if (!IsPicture(widget) || IsLight(widget) || DrawnAlpha(widget) < kClearlySeen ||
            ScreenOf(*widget.node) == below.screen || IsGoingAway(*widget.node))
            continue;
        const Patch picture = OnScreen(widget, widget.area);
        if (Holds(picture.Bounds(), below.bounds))
            return std::nullopt; // hidden whole, whatever comes over it next
        if (std::ranges::none_of(below.marks, [&](const Mark& mark) { return Meet(picture, mark.shape); }))
            continue;
        if (IsDarkenedFrom(tree, below, order))
            return std::nullopt;
        return fmt::format("{} is cut by {}", below.Name(), widget.node->Path());
    }
    return std::nullopt;
}

// "7", "/" and "26" are three texts but one number, and so are "x" and "6".
bool IsLoneSign(const Reading& reading) {
    const auto isLetterOrDigit = [](char c) { return std::isalnum(uint8_t(c)) || c < 0; };
    return reading.text && (std::ranges::none_of(*reading.text, isLetterOrDigit) ||
                            (reading.text->size() == 1 && !std::isdigit(uint8_t(reading.text->front()))));
}

bool MayOverlap(const Reading& one, const Reading& other) {
    const auto isOwnLabel = [](const Reading& meter, const Reading& label) {
        return !meter.text && label.node->IsWithin(*meter.node->Parent());
    };
    return (!one.text && !other.text) || isOwnLabel(one, other) || isOwnLabel(other, one) || IsLoneSign(one) ||
           IsLoneSign(other);
}

} // namespace

std::vector<std::string> ShownOverlaps() {
    const WidgetTree tree = WidgetTree::OfScreen(WidgetTree::Purpose::Drawing);
    std::unordered_map<const Node*, size_t> pictures;
    for (size_t order = 0; order < tree.widgets.size(); ++order) {
        if (IsPicture(tree.widgets[order]))
            pictures.try_emplace(tree.widgets[order].node, order);
    }
    std::vector<Reading> readings;
    std::vector<std::string> overlaps;
    for (size_t order = 0; order < tree.widgets.size(); ++order) {
        std::optional<Reading> reading = ReadingOf(tree.widgets[order], order);
        if (!reading)
            continue;
        if (std::optional<std::string> cut = CutBy(tree, *reading))
            overlaps.push_back(std::move(*cut));
        if (IsScreenedOff(tree, *reading))
            continue;
        if (reading->text)
            reading->backdrop = BackdropOf(tree, pictures, *reading->node);
        readings.push_back(std::move(*reading));
    }
    for (const Reading& above : readings) {
        for (const Reading& below : readings) {
            if (below.order >= above.order || MayOverlap(above, below))
                continue;
            if (HidesUnderBackdrop(above, below))
                overlaps.push_back(
                    fmt::format("{} is written on a picture that covers {}", above.Name(), below.Name()));
            else if (Overlap(above, below))
                overlaps.push_back(fmt::format("{} covers {}", above.Name(), below.Name()));
        }
    }
    return overlaps;
}

} // namespace kv::playtest
