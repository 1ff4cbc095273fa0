/*
 * Ties popups to the lifetime of an object, so that they go away on a return, an exception or the
 * destruction of a waiting coroutine. Spinners open in a constructor and close in the destructor.
 */
#include "server/CallPolicy.h"

#include "framework/JxEventListener.h"
#include "framework/popups/PopupMgr.h"

namespace kv {
namespace {

// A network popup must not outlast the call that waits on it.
struct PopupOfCall {
    ~PopupOfCall() {
        if (popup)
            popup->node->Destroy();
    }

    Ref<PopupCtrl> popup;
};

} // namespace

ScopedSpinner::ScopedSpinner(std::optional<ePOPUP_PROCEEDING> key) {
    if (!key)
        return;
    JxEventListener::Broadcast("EVENT_UI_OPEN_PROCEEDING_POPUP", *key);
    close = [key = *key] { JxEventListener::Broadcast("EVENT_UI_CLOSE_PROCEEDING_POPUP", key); };
}

ScopedSpinner::ScopedSpinner(ItemActionType action)
    : close([action] { JxEventListener::Broadcast("EVENT_UI_CLOSE_WAIT_CONFIRM_POPUP", action); }) {
    JxEventListener::Broadcast("EVENT_UI_OPEN_WAIT_CONFIRM_POPUP", action);
}

ScopedSpinner::~ScopedSpinner() {
    // An exception that leaves a destructor ends the program, so one thrown by a listener is
    // reported here instead.
    try {
        if (close)
            close();
    } catch (const std::exception&) {
        Engine::Report(std::current_exception(), "closing a spinner");
    }
}

Task<> CallPolicy::AskPlayerToRetry() {
    PopupOfCall waiting{PopupMgr::Static->CreateNetworkConnectionAsyncPopup()};
    co_await waiting.popup->WaitClose();
    // The wait is over, so the guard is disarmed: it destroys only a popup whose wait was cut
    // short.
    waiting.popup = nullptr;
}

} // namespace kv
