#include "engine/ui/Button.h"

namespace kv {

COMPONENT(Button, FIELD(click))

void Button::Click() {
    // A listener that the file's handler adds hears the next click, not this one.
    const Signal<> listeners = onClick;
    click();
    listeners();
}

} // namespace kv
