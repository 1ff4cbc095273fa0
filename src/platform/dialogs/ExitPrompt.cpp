// The question that the back key asks in an idle lobby. It stays off the close stack, so the key toggles it.

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Image.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, ExitPrompt, METHOD(EVENT_UI_EXIT), METHOD(ON_CLICK_EXIT_CONFIRM),
                  METHOD(ON_CLICK_EXIT_CANCEL))

void QvGameMaster::EVENT_UI_EXIT() {
    EnableExitPopup(!IsEnableExitPopup());
}

bool QvGameMaster::IsEnableExitPopup() const {
    return exitRoot->IsActive() || exitRootWithCross->IsActive();
}

void QvGameMaster::EnableExitPopup(bool inEnable) {
    exitRoot->Hide();
    exitRootWithCross->Hide();
    if (!inEnable)
        return;
    if (QvData::Static->IsValidCrossPopup())
        QvData::Static->PopupCross(rawImageCrossPopup, exitRootWithCross);
    else
        exitRoot->Show();
}

void QvGameMaster::ON_CLICK_EXIT_CONFIRM() {
    Log::Debug("Application Quitted..");
    Engine::Quit();
}

void QvGameMaster::ON_CLICK_EXIT_CANCEL() {
    EnableExitPopup(false);
}

} // namespace kv
