#pragma once

#include "engine/Engine.h"
#include "framework/QvSceneManager.h"
#include "framework/popups/PopupKinds.h"
#include "server/protocol/Items.h"

namespace kv {

class Button;
class Text;

// One popup of PopupMgr: its text, its buttons and what they do. It opens and closes in real time. The network popup
// holds the request that its retry sends again.
class PopupCtrl : public Component, public HoldsGoodsOnTheirWay {
    DECLARE_COMPONENT(PopupCtrl, Component);

public:
    void Open(ePOPUP kind);
    void Open(eCOMMON_POPUP type, const std::string& message);
    void Open(const UserItemAction& action);
    void Close();

    // Completes once the player has confirmed this network popup, or left it with the back key.
    Task<> WaitClose();

    void OnClick_CONFIRM();
    void OnClick_CANCEL();
    void ON_CLICK_NETWORK_CONNECTION_OK();
    void CloseByBackButton();

    bool HoldsGoodsNow() const override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Present();
    void SetButton();
    void AddBackground();
    void OnBackKey();
    void Decline(); // closes, and signs out of a login that was on offer
    void ResendOnce();
    void EVENT_GO_BACK_TO_TITLE();
    Routine CoroutinePopupDestroy();

    bool m_bUseBackground = true;
    Color backgroundColor = Color::Bytes(10, 10, 10).WithAlpha(0.6f);
    eCOMMON_POPUP m_eCOMMON_TYPE = eCOMMON_POPUP::COMMON;
    Ref<Text> m_textTitle;
    Ref<Text> m_textMain;
    Ref<Button> m_btnConfirm;
    Ref<Button> m_btnCancel;
    ePOPUP m_ePopupType = ePOPUP::COMMON;
    Ref<Node> m_background;
    std::optional<UserItemAction> m_retryAction;
    bool m_waitAsync = true;
    bool closing = false;
};

// Closes the spinner that it sits on when asked to.
class Popup_Proceeding : public Component {
    DECLARE_COMPONENT(Popup_Proceeding, Component);

    void OnCreate() override;
    void EVENT_UI_CLOSE_POPUP(ePOPUP kind);
};

} // namespace kv
