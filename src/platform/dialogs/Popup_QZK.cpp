/*
 * Shows why the game cannot go on and gives the player a way out. OpenPopup stores the status and
 * picks the texts and buttons from it, and the button handlers read the stored status again to
 * decide what a press does. An update or a maintenance can only end in quitting, while the other
 * statuses offer a retry beside the exit.
 */
#include "platform/dialogs/Popup_QZK.h"

#include "data/QvData.h"
#include "engine/ui/Button.h"
#include "framework/MyGlobals.h"
#include "framework/localization/QvUITextFromTable.h"
#include "sdk/Sharing.h"

namespace kv {
namespace {

using Status = QzkMgr::eQZKStatus;

// Serves as both the title and the button of an update.
constexpr int32_t kUpdateText = 10052;
constexpr int32_t kMaintenanceTitle = 10210;
constexpr int32_t kMaintenanceButton = 10002;
constexpr int32_t kNetworkFailureTitle = 10216;
constexpr int32_t kNetworkFailureMessage = 10217;
constexpr int32_t kErrorTitle = 10218;
constexpr int32_t kErrorMessage = 10219;
constexpr int32_t kRetryButton = 10226;

// Visibility and interactability change together, so a withdrawn button cannot be pressed either.
void Offer(Button& button, bool offered) {
    button.node->SetActive(offered);
    button.interactable = offered;
}

} // namespace

COMPONENT(Popup_QZK, FIELD(m_objUIRoot), FIELD(m_textTitle), FIELD(m_textMessage), FIELD(m_textButton), FIELD(m_btnOk),
          FIELD(m_btnExit), METHOD(OnClick_Btn), METHOD(OnClick_Exit))

void Popup_QZK::OpenPopup(Status status, const std::string& maintenanceStart, const std::string& maintenanceEnd) {
    // Has to come before CanRetry below, which would otherwise judge by the status of the previous
    // opening.
    m_eStatus = status;
    m_objUIRoot->Show();
    Offer(*m_btnOk, true);
    Offer(*m_btnExit, CanRetry());

    const SystemLanguage language = QvData::Static->languageSelected;
    if (status == Status::Update) {
        m_textTitle->SetString(kUpdateText);
        m_textMessage->SetString(QzkMgr::Static->GetUpdateMsg(language));
        m_textButton->SetString(kUpdateText);
    } else if (status == Status::Maintenance) {
        m_textTitle->SetString(kMaintenanceTitle);
        // The localized message is a template that takes the two times. The other statuses ignore
        // them.
        m_textMessage->SetString(Format(QzkMgr::Static->GetMaintenanceMsg(language), maintenanceStart, maintenanceEnd));
        m_textButton->SetString(kMaintenanceButton);
    } else {
        // Whatever is not an update, a maintenance or an error gets the network failure texts,
        // None included.
        m_textTitle->SetString(status == Status::Error ? kErrorTitle : kNetworkFailureTitle);
        m_textMessage->SetString(status == Status::Error ? kErrorMessage : kNetworkFailureMessage);
        m_textButton->SetString(kRetryButton);
    }
}

void Popup_QZK::ClosePopup() {
    m_objUIRoot->Hide();
}

void Popup_QZK::OnClick_Btn() {
    // Closing comes first: done after Retry, it would hide a popup that the retry had opened
    // again.
    ClosePopup();
    if (CanRetry()) {
        QzkMgr::Static->Retry();
        return;
    }
    // An update opens the store page and then quits, while a maintenance goes straight to
    // quitting.
    if (m_eStatus == Status::Update)
        sdk::Sharing::OpenAddress(QzkMgr::Static->GetStoreUpdateUrl());
    MyGlobals::Quit();
}

void Popup_QZK::OnClick_Exit() {
    ClosePopup();
    MyGlobals::Quit();
}

// Decided by exclusion, so a status added later can be retried unless it is named here. The exit
// button follows the same rule, because without a retry the main button already quits.
bool Popup_QZK::CanRetry() const {
    return m_eStatus != Status::Update && m_eStatus != Status::Maintenance;
}

} // namespace kv
