/*
 * Measures a node's active children, groups them into rows, and places them within the node's
 * padded rectangle. OnLateFrame notices a changed set of children and calls Arrange on the
 * outermost layout whose result depends on it. Arrange measures first, which also arranges fitting
 * layouts inside, then sizes its own rectangle if asked, and only then places the children.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/ClassTable.h"
#include "engine/ui/Text.h"

namespace kv {

COMPONENT(Layout, FIELD(direction), FIELD(columns), FIELD(spacing), FIELD(padding), FIELD(align), FIELD(fit),
          FIELD(hug))

struct Layout::Item {
    Node* node;
    Area area; // the part of the child's own space that takes up room
};

namespace {

// The order of the children counts as well as their identity, so swapping two of them changes the
// result. Overflow simply wraps, as the type is unsigned.
uint64_t FingerprintOfActiveChildren(const Node& parent) {
    constexpr uint64_t kPrime = 1099511628211;
    uint64_t fingerprint = 1;
    for (const auto& child : parent.OwnedChildren()) {
        if (child->IsActive())
            fingerprint = (fingerprint * kPrime + child->Id().slot) * kPrime + child->Id().generation;
    }
    return fingerprint;
}

Area HuggedWidth(Text& text, Area area) {
    const float spare = std::max(0.0f, area.Size().x - text.Fitted().extent.x);
    // The unused width is taken off according to the alignment: a text 120 wide, centred in 200,
    // loses 40 on each side.
    area.min.x += spare * text.Alignment().x;
    area.max.x -= spare * (1 - text.Alignment().x);
    return area;
}

} // namespace

void Layout::OnLateFrame() {
    // The version of the whole hierarchy is compared first, which spares most frames the walk over
    // the children.
    if (std::exchange(seenHierarchy, Node::HierarchyVersion()) == Node::HierarchyVersion())
        return;
    if (const uint64_t children = FingerprintOfActiveChildren(*node); std::exchange(seenChildren, children) == children)
        return;
    Layout* outermost = this;
    // A fitting layout may change its own size, which moves its siblings, so the climb goes on
    // until a layout does not fit or has no layout above it.
    while (outermost->fit && outermost->node->Parent() && outermost->node->Parent()->Get<Layout>())
        outermost = outermost->node->Parent()->Get<Layout>().get();
    outermost->Arrange();
}

std::vector<Layout::Item> Layout::MeasureItems() {
    std::vector<Item> items;
    for (const auto& child : node->OwnedChildren()) {
        const Ref<Rect> rect = child->IsActive() ? child->Get<Rect>() : nullptr;
        if (!rect)
            continue;
        // Its size comes from its own children, so it must be settled before AreaOf reads it
        // below.
        if (const Ref<Layout> inner = child->Get<Layout>(); inner && inner->fit)
            inner->Arrange();
        const Ref<Text> text = hug ? child->Get<Text>() : nullptr;
        // The height follows from the current width, at which the words wrap.
        if (text && direction == Direction::Vertical)
            rect->SetHeight(text->PreferredSize(rect->Size().x).y);
        const Area area = Rect::AreaOf(*child);
        items.push_back({child.get(), text && direction == Direction::Horizontal ? HuggedWidth(*text, area) : area});
    }
    return items;
}

// Every direction is rows of items: a vertical layout has one item to a row, a horizontal one a single row.
void Layout::Arrange() {
    const std::vector<Item> items = MeasureItems();
    // This is zero for an empty horizontal layout, but then the loops that divide by it do not
    // run.
    const size_t perRow = direction == Direction::Vertical ? 1
                          : direction == Direction::Grid   ? size_t(std::max(columns, 1))
                                                           : items.size();
    std::vector<Vec2> rows;
    for (size_t i = 0; i < items.size(); ++i) {
        // Starting at minus one gap leaves gaps only between items: two of 50 with a spacing of 10
        // give -10 + 60 + 60 = 110. The block's height below works the same way.
        Vec2& row = i % perRow == 0 ? rows.emplace_back(-spacing.x, 0) : rows.back();
        row = {row.x + spacing.x + items[i].area.Size().x, std::max(row.y, items[i].area.Size().y)};
    }
    Vec2 block(0, rows.empty() ? 0 : -spacing.y);
    for (const Vec2& row : rows)
        block = {std::max(block.x, row.x), block.y + spacing.y + row.y};
    // This must come before the room is read, since it changes the rectangle in which the block is
    // aligned.
    if (fit)
        FitTo(block);

    const Area room = Rect::AreaOf(*node).Inset(padding);
    const Vec2 anchor = room.At(align.share);
    // It starts one gap above the top of the block, because each row first steps down by a gap and
    // its own height.
    Vec2 cursor(0, anchor.y + block.y * (1 - align.share.y) + spacing.y); // the bottom left of the next item's slot
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 row = rows[i / perRow];
        if (i % perRow == 0)
            cursor = {anchor.x - row.x * align.share.x, cursor.y - spacing.y - row.y};
        const auto& [child, area] = items[i];
        // Subtracting area.min puts the corner of the child's area, not its origin, on the cursor.
        const Vec3 position(cursor - area.min + Vec2(0, (row.y - area.Size().y) * align.share.y), 0);
        if (child->LocalPosition() != position)
            child->SetLocalPosition(position);
        cursor.x += area.Size().x + spacing.x;
    }
}

void Layout::FitTo(Vec2 block) {
    if (direction == Direction::Horizontal)
        node->GetOrAdd<Rect>()->SetWidth(block.x + padding.x + padding.z);
    else
        node->GetOrAdd<Rect>()->SetHeight(block.y + padding.y + padding.w);
}

} // namespace kv
