/*
 * Declares the single manager that other code reaches through Published or, more loosely, through
 * the event bus. The public calls serve code that holds the manager, while the private EVENT_
 * handlers are reached by name and mostly forward to those same calls.
 */
#pragma once

#include "engine/Engine.h"
#include "framework/popups/PopupCtrl.h"

namespace kv {

class Canvas;

// Opens message boxes, spinners and network popups when the event bus asks for them.
class PopupMgr : public Component, public Published<PopupMgr> {
    DECLARE_COMPONENT(PopupMgr, Component);

public:
    // Virtual, so a subclass can change how a popup is opened by kind. The EVENT_UI_OPEN_POPUP
    // handler goes through it too, but spinners do not.
    virtual void OpenPopup(ePOPUP kind);
    void OpenCommonPopup(eCOMMON_POPUP type, const std::string& message = {});

    // Await its WaitClose before starting the failed call over.
    Ref<PopupCtrl> CreateNetworkConnectionAsyncPopup();

private:
    void OnCreate() override;

    void EVENT_UI_OPEN_POPUP(ePOPUP kind);
    void EVENT_UI_OPEN_PROCEEDING_POPUP(ePOPUP_PROCEEDING key);
    void EVENT_UI_CLOSE_PROCEEDING_POPUP(ePOPUP_PROCEEDING key);
    void EVENT_UI_OPEN_WAIT_CONFIRM_POPUP(ItemActionType code);
    void EVENT_UI_CLOSE_WAIT_CONFIRM_POPUP(ItemActionType code);
    void EVENT_UI_OPEN_COMMON_POPUP(eCOMMON_POPUP type);
    void EVENT_UI_OPEN_COMMON_POPUP_WITH_MESSAGE(const std::string& message);
    void EVENT_UI_OPEN_COMMON_POPUP_WITH_EXCEPTION(const std::string& title, const std::runtime_error& error);
    void EVENT_UI_OPEN_COMMON_POPUP_WITH_ID(int stringId);
    void EVENT_UI_OPEN_COMMON_POPUP_WITH_TYPE_AND_ID(eCOMMON_POPUP type, int stringId);
    void EVENT_UI_OPEN_NETWORK_ITEM_ACTION_POPUP(const UserItemAction& action);

    Ref<PopupCtrl> Create(ePOPUP kind);
    Ref<Node> OpenSpinner();

    Ref<Canvas> m_canvas;
    // Its order must follow the values of ePOPUP, because Create uses the value as the index.
    std::array<Ref<PopupCtrl>, 3> popupTemplates; // by ePOPUP
    // An entry lives from the open event to the close event of its key; its presence is what stops
    // a second spinner for that key.
    std::map<ePOPUP_PROCEEDING, Ref<Node>> dicProceedingPopup;
    std::map<ItemActionType, Ref<Node>> dicWaitConfirmPopup;
};

} // namespace kv
