#pragma once

#include "server/status/QzkMgr.h"

namespace kv {

class Button;
class QvUITextFromTable;

// Tells the player why the status board keeps the game closed: a maintenance, an update or a failed check.
class Popup_QZK : public Component {
    DECLARE_COMPONENT(Popup_QZK, Component);

public:
    void OpenPopup(QzkMgr::eQZKStatus status, const std::string& maintenanceStart, const std::string& maintenanceEnd);
    void ClosePopup();

    void OnClick_Btn();
    void OnClick_Exit();

private:
    bool CanRetry() const;

    Ref<Node> m_objUIRoot;
    Ref<QvUITextFromTable> m_textTitle;
    Ref<QvUITextFromTable> m_textMessage;
    Ref<QvUITextFromTable> m_textButton;
    Ref<Button> m_btnOk;
    Ref<Button> m_btnExit;
    QzkMgr::eQZKStatus m_eStatus = QzkMgr::eQZKStatus::None;
};

} // namespace kv
