/*
 * Has the preferences flushed before the engine is told to quit.
 */
#include "framework/MyGlobals.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"

namespace kv {

void MyGlobals::Quit() {
    Preferences::Flush();
    Engine::Quit();
}

} // namespace kv
