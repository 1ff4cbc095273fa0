// The prompt that asks a guest to link an account.

#include "director/QvGameMaster.h"
#include "live/Panels.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, RegisterPrompt, METHOD(ON_CLICK_REGISTER), METHOD(ON_CLICK_REGISTER_CLOSE))

void QvGameMaster::ON_CLICK_REGISTER() {
    Panels::Open(canvasRegister, {this, &QvGameMaster::ON_CLICK_REGISTER_CLOSE});
}

void QvGameMaster::ON_CLICK_REGISTER_CLOSE() {
    Panels::Close(canvasRegister, {this, &QvGameMaster::ON_CLICK_REGISTER_CLOSE});
}

} // namespace kv
