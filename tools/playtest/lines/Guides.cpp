// Where a guide's speech bubble stands towards what it speaks of, and towards what it must leave in view.

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/View.h"
#include "engine/text/Format.h"
#include "engine/ui/WidgetTree.h"
#include "playtest/Line.h"
#include "playtest/Probe.h"

namespace kv::playtest {
namespace {

// A lobby bubble bobs up by 4 over its rest, a battle one not at all; a tail may end a little above its button.
constexpr float kJustAbove = 24;

// The bubbles' tails are pictures of this name.
constexpr std::string_view kTailName = "tail";

Area BoundsOnScreen(const WidgetTree::Widget& widget) {
    Area bounds{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
    for (const Vec2 corner : {widget.area.min, Vec2(widget.area.min.x, widget.area.max.y), widget.area.max,
                              Vec2(widget.area.max.x, widget.area.min.y)}) {
        const Vec2 placed(widget.transform * Vec4(corner, 0, 1));
        bounds = bounds.Union({placed, placed});
    }
    return bounds.Intersection(widget.clip.value_or(kScreenArea));
}

// The first area, or the one that holds it and all before.
Area Including(const std::optional<Area>& bounds, const Area& area) {
    return bounds ? bounds->Union(area) : area;
}

// A node path, or a class of a single shown instance: "QvUnitPlayer" is the launcher, whichever grade it has.
Ref<Node> NodeNamed(const std::string& name) {
    if (ClassInfo::Find(name))
        return ComponentNamed(name).node;
    CheckCouldExist(name);
    return NodeAt(name);
}

// "GUIDE,PATH"
std::pair<Ref<Node>, Ref<Node>> GuideAndTarget(const std::string& argument) {
    const std::vector<std::string> paths = Split(argument, ",");
    if (paths.size() != 2)
        Fail("name a guide and what it stands by: GUIDE,PATH");
    CheckCouldExist(paths[0]);
    return {NodeAt(paths[0]), NodeNamed(paths[1])};
}

// What the models at or below the node fill of the screen, as the main camera shows them.
std::optional<Area> ModelsOnScreen(const Node& node) {
    View view;
    for (const Ref<Model>& model : node.GetAllInChildren<Model>())
        model->AddTo(view);
    std::optional<Area> bounds;
    for (const View::Item& item : view.items) {
        for (const Mesh::Vertex& vertex : item.part->MeshFor(kBattlePixelsPerUnit).vertices) {
            const Vec2 point(Camera::Main()->WorldToScreen(Vec3(item.transform * Vec4(vertex.position, 1))));
            bounds = Including(bounds, Area{point, point});
        }
    }
    return bounds;
}

// What a node shows on the screen: its widgets and those below it, or else its models. A guide that lies below the
// button it speaks of is left out. Throws `Absent`.
Area ShownArea(const WidgetTree& tree, const Node& node, const Node* guide = nullptr) {
    std::optional<Area> bounds;
    for (const WidgetTree::Widget& widget : tree.widgets) {
        if (widget.graphic && widget.node->IsWithin(node) && !(guide && widget.node->IsWithin(*guide)))
            bounds = Including(bounds, BoundsOnScreen(widget));
    }
    if (!bounds)
        bounds = ModelsOnScreen(node);
    if (!bounds || bounds->IsEmpty())
        throw Absent(fmt::format("{} shows nothing", node.Path()));
    return *bounds;
}

// The middle of the foot of the guide's tail. Throws `Absent`.
Vec2 TailTip(const WidgetTree& tree, const Node& guide) {
    for (const WidgetTree::Widget& widget : tree.widgets) {
        if (widget.graphic && widget.node->name == kTailName && widget.node->IsWithin(guide))
            return Vec2(widget.transform * Vec4(widget.area.Center().x, widget.area.min.y, 0, 1));
    }
    throw Absent(fmt::format("{} shows no tail", guide.Path()));
}

std::string TailOn(Session&, const std::string& argument) {
    const auto [guide, button] = GuideAndTarget(argument);
    const WidgetTree tree = WidgetTree::OfScreen(WidgetTree::Purpose::Drawing);
    const Vec2 tip = TailTip(tree, *guide);
    Area reach = ShownArea(tree, *button, guide.get());
    reach.max.y += kJustAbove;
    Remark(fmt::format("the tip is at {:.0f} {:.0f}; {} spans {:.0f}..{:.0f} across, up to {:.0f}", tip.x, tip.y,
                       button->Path(), reach.min.x, reach.max.x, reach.max.y - kJustAbove));
    return fmt::to_string(reach.Contains(tip));
}

// The pictures of a node and those below it, one by one, or else its models as one rectangle. A guide that lies below
// it is left out. Throws `Absent`.
std::vector<Area> ShownPictures(const WidgetTree& tree, const Node& node, const Node& guide) {
    std::vector<Area> pictures;
    for (const WidgetTree::Widget& widget : tree.widgets) {
        if (widget.graphic && widget.node->IsWithin(node) && !widget.node->IsWithin(guide))
            pictures.push_back(BoundsOnScreen(widget));
    }
    if (pictures.empty())
        pictures.push_back(ShownArea(tree, node, &guide));
    return pictures;
}

// Picture against picture, so that a bar whose marks stand apart leaves the gaps between them free. A guide that shows
// nothing covers nothing, and reads nothing, as a tail that is not shown lies on nothing.
std::string Covers(Session&, const std::string& argument) {
    const auto [guide, target] = GuideAndTarget(argument);
    const WidgetTree tree = WidgetTree::OfScreen(WidgetTree::Purpose::Drawing);
    const std::vector<Area> covered = ShownPictures(tree, *target, *guide);
    bool shown = false;
    for (const WidgetTree::Widget& widget : tree.widgets) {
        if (!widget.graphic || !widget.node->IsWithin(*guide))
            continue;
        const Area bounds = BoundsOnScreen(widget);
        if (bounds.IsEmpty())
            continue;
        shown = true;
        for (const Area& picture : covered) {
            if (!bounds.Intersection(picture).IsEmpty()) {
                Remark(fmt::format("{} meets {}", widget.node->Path(), target->Path()));
                return "true";
            }
        }
    }
    if (!shown)
        throw Absent(fmt::format("{} shows nothing", guide->Path()));
    return "false";
}

std::string AreaOf(Session&, const std::string& path) {
    const Area area = ShownArea(WidgetTree::OfScreen(WidgetTree::Purpose::Drawing), *NodeNamed(path));
    return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", area.min.x, area.min.y, area.max.x, area.max.y);
}

// "12 40 300 96"
bool IsArea(const std::string& value) {
    const std::vector<std::string> sides = Split(value, " ");
    return sides.size() == 4 &&
           std::ranges::all_of(sides, [](const std::string& side) { return ParseInt(side).has_value(); });
}

const Probes probes{
    {"area:PATH", "left, bottom, right and top of what that node (or the one shown instance of that class) shows",
     AreaOf, Readings::Form("four whole numbers, \"LEFT BOTTOM RIGHT TOP\"", IsArea)},
    {"tail_on:GUIDE,PATH",
     "whether the tip of that guide's tail lies on what PATH shows (as area: reads it), or just above it (the bubble's "
     "bob and a little more); a failure says where it is; reads nothing while no tail is shown",
     TailOn, Printed::Truth},
    {"covers:GUIDE,PATH",
     "whether a picture of that guide (or of any node) meets one of what PATH shows: its pictures, or else its models "
     "as the camera sees them (the launcher, the chest); a failure names the picture; reads nothing while the guide "
     "shows nothing",
     Covers, Printed::Truth},
};

} // namespace
} // namespace kv::playtest
