/*
 * Fades a panel out while another active panel has a higher canvas order, and back in once none
 * has. OnLateFrame steps presence in real time and copies it to the node's CanvasGroup, which must
 * exist by the time a fade starts.
 */
#include "engine/ui/StackedPanel.h"

#include "engine/scene/ClassTable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace kv {

COMPONENT(StackedPanel)

namespace {

constexpr float kFadeSeconds = 0.12f; // as long as the panel above takes to come or go

} // namespace

void StackedPanel::OnEnable() {
    if (std::exchange(presence, 1.0f) < 1)
        node->Get<CanvasGroup>()->alpha = 1;
}

void StackedPanel::OnLateFrame() {
    const bool covered = IsCovered();
    // Once fully back, the panel no longer writes the alpha, so other code may set it.
    if (!covered && presence == 1)
        return;
    const float step = Time::UnscaledDelta() / kFadeSeconds;
    presence = std::clamp(presence + (covered ? -step : step), 0.0f, 1.0f);
    node->Get<CanvasGroup>()->alpha = presence;
}

int StackedPanel::Order() const {
    const Ref<Canvas> canvas = node->GetInParents<Canvas>();
    return canvas ? canvas->order : 0;
}

bool StackedPanel::IsCovered() const {
    return std::ranges::any_of(Scene::FindAll(StaticClass(), Search::ActiveOnly), [this](const Component* other) {
        return static_cast<const StackedPanel*>(other)->Order() > Order();
    });
}

} // namespace kv
