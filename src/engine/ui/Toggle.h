#pragma once

#include "engine/ui/Control.h"

namespace kv {

// A switch that shows one child while it is on and another while it is off.
class Toggle : public Control {
    DECLARE_COMPONENT(Toggle, Control);

public:
    bool IsOn() const { return on; }
    // Notifies on a change, and only then. The others of its group go off first.
    void SetOn(bool value);

    void OnLoaded(const Data& source) override;
    void Click() override;
    std::vector<std::string> HandlerNames() const override { return NamesOf(change, onChange); }
    bool LooksDisabled() const override { return false; } // they are locked for moments, which would flicker

    // The listeners that code adds. Clearing them leaves the scene file's handlers, which are called first.
    Listeners<bool> onChange;

private:
    bool IsGrouped() const;
    void ShowState();

    bool on = false;
    Ref<Node> whenOn;
    Ref<Node> whenOff;
    Signal<bool> change;
};

// Of the toggles that are this node's children at most one is on, and pressing that one changes nothing.
class ToggleGroup : public Component {
    DECLARE_COMPONENT(ToggleGroup, Component);
};

} // namespace kv
