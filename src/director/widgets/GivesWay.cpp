/*
 * Sets the picture's alpha from the listed nodes; with an empty list it stays visible.
 */
#include "director/widgets/GivesWay.h"

#include "engine/ui/Canvas.h"

namespace kv {

COMPONENT(GivesWay, FIELD(to))

void GivesWay::Look() {
    const bool givingWay = std::ranges::any_of(to, [](const Ref<Node>& other) { return other->IsActiveInHierarchy(); });
    node->Get<CanvasGroup>()->alpha = givingWay ? 0 : 1;
}

} // namespace kv
