/*
 * Wipes every stored preference when the component's one method is called.
 */
#include "data/save/PrefsReseter.h"

#include "engine/storage/Preferences.h"

namespace kv {

COMPONENT(PrefsReseter, METHOD(DeleteAll))

void PrefsReseter::DeleteAll() {
    Preferences::DeleteAll();
}

} // namespace kv
