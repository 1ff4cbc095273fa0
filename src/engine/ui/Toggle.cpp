/*
 * Holds an on or off state, shows the node that matches it and reports changes.
 */
#include "engine/ui/Toggle.h"

namespace kv {

COMPONENT(Toggle, FIELD(on), FIELD(whenOn), FIELD(whenOff), FIELD(change))
COMPONENT(ToggleGroup)

void Toggle::OnLoaded(const Data&) {
    ShowState();
}

void Toggle::Click() {
    // In a group a click always asks for on, so clicking the one that is on changes nothing.
    SetOn(!on || IsGrouped());
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value)
        return;
    ShowState();
    if (value && IsGrouped()) {
        for (const Ref<Node>& sibling : node->Parent()->Children()) {
            // Switching off does not enter this loop again, so the calls end here.
            if (const Ref<Toggle> other = sibling->Get<Toggle>(); other && other != this)
                other->SetOn(false);
        }
    }
    change(value);
    onChange(value);
}

bool Toggle::IsGrouped() const {
    return node->Parent() && node->Parent()->Get<ToggleGroup>();
}

void Toggle::ShowState() {
    if (whenOn)
        whenOn->SetActive(on);
    if (whenOff)
        whenOff->SetActive(!on);
}

} // namespace kv
