// The settings screen: sound, shadows, language and the logout.

#include "battle/scenery/QvLightControl.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/notices/NoticeKinds.h"
#include "framework/sound/QvSoundManager.h"
#include "platform/QvNetManager.h"
#include "platform/settings/SwitchPair.h"
#include "sdk/Sharing.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, Settings, METHOD(ON_CLICK_SETTING), METHOD(ON_CLICK_SETTING_CLOSE),
                  METHOD(ON_CHECK_BGM), METHOD(ON_CHECK_FXSOUND), METHOD(ON_CHECK_QUALITY),
                  METHOD(ON_CLICK_SETTING_LANGUAGE), METHOD(ON_SHOW_LANGUAGE_LIST), METHOD(ON_CLICK_LANGUAGE_SELECT),
                  METHOD(ON_CLICK_LANGUAGE_CLOSE), METHOD(ON_CLICK_ACCOUNT_ID_COPY), METHOD(ON_CLICK_SETTING_LOGOUT))

namespace {

using enum SystemLanguage;

// ON_CLICK_SETTING_LOGOUT picks between these two texts by whether a platform account is linked.
constexpr int32_t kLogoutText = 10224;
constexpr int32_t kUnlinkedLogoutText = 10244;

// In the order of the drop-down list.
constexpr std::array kLanguages{Korean,  English, Chinese,    Japanese, Spanish, French,
                                Italian, German,  Portuguese, Turkish,  Arabic};

// Turns a language into its place in the list. One that is not offered, such as Thai, falls back
// to the entry of English, which is 1. The recursion ends there because English is in the list,
// and it must stay in it.
int EntryOf(SystemLanguage language) {
    const auto* found = std::ranges::find(kLanguages, language);
    return found == kLanguages.end() ? EntryOf(English) : int(found - kLanguages.begin());
}

// The reverse of EntryOf. A negative entry becomes a huge size_t and fails the same test as one
// past the end, so both -1 and 11 give English.
SystemLanguage LanguageOf(int entry) {
    return size_t(entry) < kLanguages.size() ? kLanguages[size_t(entry)] : English;
}

// Labels read the string table when they are created, so the scene is made anew.
void SwitchLanguage(SystemLanguage language) {
    QvData::Static->languageSelected = language;
    // Stores the number of the enum and not the place in the list: English is saved as 10, though
    // its entry is 1. The list may therefore be reordered without harm to saved preferences, but
    // the enum may not.
    Preferences::SetInt(kLanguageKey, int(language));
    Preferences::Flush(); // The player has just asked for it, and a kill must not bring back the old one.
    QvSceneManager::Static->Load();
}

} // namespace

// The controls are filled from the services at each opening, since the screen keeps no copy of the
// values. The close action registered at the end has to be taken back by ON_CLICK_SETTING_CLOSE.
void QvGameMaster::ON_CLICK_SETTING() {
    if (PreventInput)
        return;
    canvasSetting->Show();
    if (QvNetManager::Static)
        textAccountID->SetText(QvNetManager::Static->GetAccountId());
    ShowSwitch(toggleBGM_On, toggleBGM_Off, QvSoundManager::Static->IsEnableMusic());
    ShowSwitch(toggleFxSound_On, toggleFxSound_Off, QvSoundManager::Static->IsEnableEffect());
    ShowSwitch(toggleQuality_High, toggleQuality_Low, QvLightControl::Static->IsEnableRTShadow());
    dropDownLanguage->SetValue(EntryOf(QvData::Static->languageSelected));
    QvSceneManager::Static->RegisterClose({this, &QvGameMaster::ON_CLICK_SETTING_CLOSE});
}

void QvGameMaster::ON_CLICK_SETTING_CLOSE() {
    // Names the same object and method as the registration, which is how the two calls are
    // matched.
    QvSceneManager::Static->UnregisterClose({this, &QvGameMaster::ON_CLICK_SETTING_CLOSE});
    canvasSetting->Hide();
}

void QvGameMaster::ON_CHECK_BGM(bool isOn) {
    QvSoundManager::Static->EnableMusic(isOn);
}

void QvGameMaster::ON_CHECK_FXSOUND(bool isOn) {
    QvSoundManager::Static->EnableEffect(isOn);
}

void QvGameMaster::ON_CHECK_QUALITY(bool isOn) {
    QvLightControl::Static->EnableRTShadow(isOn);
    // The event carries no value, so a listener has to ask for the new state. That is why the
    // shadow option is set before it is sent.
    JxEventListener::Broadcast("EVENT_GRAPHIC_OPTION_CHANGED");
    // Switched off for either choice: the effect on the UI camera, if it has one, does not follow
    // the option.
    if (const Ref<PostEffect> effect = m_cameraUI->node->Get<PostEffect>())
        effect->SetEnabled(false);
}

void QvGameMaster::ON_CLICK_SETTING_LANGUAGE() {
    const SystemLanguage chosen = LanguageOf(dropDownLanguage->Value());
    // Picking the current language again would rebuild the scene for nothing.
    if (chosen == QvData::Static->languageSelected)
        return;
    // Locked so that a second choice cannot start another load while the first is under way.
    dropDownLanguage->interactable = false;
    SwitchLanguage(chosen);
}

// While the list is open the back key closes the list, and leaves the settings open.
void QvGameMaster::ON_SHOW_LANGUAGE_LIST(bool shown) {
    // Built in the same way for both cases, so that the action taken back equals the one
    // registered.
    const Action close(dropDownLanguage.get(), &Dropdown::CloseList);
    if (shown)
        QvSceneManager::Static->RegisterClose(close);
    else
        QvSceneManager::Static->UnregisterClose(close);
}

// Chooses by text and not by list entry. Any text but these two is ignored, and the current
// language is not filtered out, so picking it reloads the scene too.
void QvGameMaster::ON_CLICK_LANGUAGE_SELECT(const std::string& language) {
    if (language == "ENGLISH")
        SwitchLanguage(English);
    else if (language == "KOREAN")
        SwitchLanguage(Korean);
}

void QvGameMaster::ON_CLICK_LANGUAGE_CLOSE() {
    QvSceneManager::Static->UnregisterClose({this, &QvGameMaster::ON_CLICK_LANGUAGE_CLOSE});
    canvasLanguage->Hide();
}

void QvGameMaster::ON_CLICK_ACCOUNT_ID_COPY() {
    if (QvNetManager::Static)
        sdk::Sharing::CopyToClipboard(QvNetManager::Static->GetAccountId());
    JxEventListener::Broadcast("EVENT_UI_SHOW_NOTI", eCENTER_NOTI::COPY_COMPLETE, eNOTI_POSITION::TOP);
}

void QvGameMaster::ON_CLICK_SETTING_LOGOUT() {
    if (const Ref<QvNetManager> net = QvNetManager::Static) {
        // One linked platform is enough: Google alone gives text 10224, and none at all gives
        // 10244. This method only opens the question and logs nobody out itself.
        const bool linked = net->m_connectedGoogle || net->m_connectedApple || net->m_connectedFacebook;
        net->MsgPopupOpenOkCancel(linked ? kLogoutText : kUnlinkedLogoutText);
    }
}

} // namespace kv
