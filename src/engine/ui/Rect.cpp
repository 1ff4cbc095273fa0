/*
 * Works out each rectangle's size and place from its parent's, and moves the node whenever that
 * place changes. Sizes are not stored when they stretch: Size climbs the parents until it meets a
 * fixed size or the screen. The resting place is cached in rest, so a change of size goes through
 * Resize, which settles the whole subtree, parents before children.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/ClassTable.h"

namespace kv {

COMPONENT(Rect, FIELD(size), FIELD(margin), FIELD(anchor), FIELD(pivot), FIELD(rest))

namespace {

constexpr float kThinnest = 0.001f; // a size of zero would mean "as large as the parent"

Area ParentArea(const Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent ? Rect::AreaOf(*parent) : Area{-kScreenArea.Center(), kScreenArea.Center()};
}

} // namespace

void Read(const Data& data, Anchor& anchor) {
    constexpr std::array<std::string_view, 9> kNames{"bottom_left", "bottom",   "bottom_right", "left",     "center",
                                                     "right",       "top_left", "top",          "top_right"};
    if (data.IsList()) {
        anchor.share = data.As<Vec2>();
        return;
    }
    const auto index = size_t(std::ranges::find(kNames, data.Text()) - kNames.begin());
    if (index == kNames.size())
        data.Fail("unknown anchor '" + data.Text() + "'");
    // The names run in rows from the bottom left: "top" has index 7, so column 1 and row 2, which
    // halve to (0.5, 1).
    anchor.share = Vec2(index % 3, index / 3) / 2.0f;
}

Area Rect::AreaOf(const Node& node) {
    const Ref<Rect> rect = node.Get<Rect>();
    const Vec2 extent = rect ? rect->Size() : ParentArea(node).Size();
    const Vec2 origin = extent * (rect ? rect->pivot : Anchor()).share;
    return {-origin, extent - origin};
}

Area Rect::Room() const {
    return ParentArea(*node).Inset(margin);
}

Vec2 Rect::Size() const {
    if (size.x > 0 && size.y > 0)
        return size;
    // The axes are resolved apart: in a room 300 wide, a size.x of -20 gives 280, while a positive
    // size.y is kept.
    const Vec2 stretched = glm::max(Room().Size() + size, Vec2(0));
    return {size.x > 0 ? size.x : stretched.x, size.y > 0 ? size.y : stretched.y};
}

void Rect::SetSize(Vec2 value) {
    Resize(glm::max(value, Vec2(kThinnest)));
}

void Rect::SetWidth(float width) {
    Resize({std::max(width, kThinnest), size.y});
}

void Rect::SetHeight(float height) {
    Resize({size.x, std::max(height, kThinnest)});
}

void Rect::Resize(Vec2 value) {
    if (std::exchange(size, value) != value)
        SettleTree(*node);
}

void Rect::SetAnchoredPosition(Vec2 offset) {
    node->SetLocalPosition(Vec3(rest + offset, node->LocalPosition().z));
}

void Rect::OnLoaded(const Data&) {
    Settle();
}

void Rect::OnReparented(Keep keep) {
    // Replacing rest without moving the node lets the offset absorb the difference, so the Settle
    // below finds nothing to move.
    if (keep == Keep::World)
        rest = RestingPlace();
    SettleTree(*node);
}

Vec2 Rect::RestingPlace() const {
    return Room().At(anchor.share) + (pivot.share - anchor.share) * Size();
}

void Rect::Settle() {
    // The offset must be read before rest is replaced, as it is measured from the old one.
    const Vec2 offset = AnchoredPosition();
    if (const Vec2 place = RestingPlace(); std::exchange(rest, place) != place)
        SetAnchoredPosition(offset);
}

void Rect::SettleTree(Node& root) {
    if (const Ref<Rect> rect = root.Get<Rect>())
        rect->Settle();
    for (const auto& child : root.OwnedChildren())
        SettleTree(*child);
}

} // namespace kv
