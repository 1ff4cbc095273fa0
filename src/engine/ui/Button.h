#pragma once

#include "engine/ui/Control.h"

namespace kv {

class Button : public Control {
    DECLARE_COMPONENT(Button, Control);

public:
    void Click() override;
    std::vector<std::string> HandlerNames() const override { return NamesOf(click, onClick); }

    // The listeners that code adds. Clearing them leaves the scene file's handlers, which are called first.
    Listeners<> onClick;

private:
    Signal<> click;
};

} // namespace kv
