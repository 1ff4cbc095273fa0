/*
 * Connects the lobby's buttons to the services behind them and shows a banner ad while the lobby
 * lives. Starting up sets the service buttons from the login state, fills in the best wave and
 * schedules the banner. The settings, language and promotion panels open and close through one
 * pair of helpers, which keep the scene manager's close actions in step with the panels on screen.
 * A finished config download opens the promotion panel without a click.
 */
#include "data/QvInven.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/LogMgr.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/sound/QvSoundManager.h"
#include "platform/services/JxAdHelper.h"
#include "platform/services/JxGPGS.h"
#include "sdk/Permissions.h"
#include "sdk/Sharing.h"

namespace kv {

// A forward declaration is enough, since the download handler takes a pointer to it and never
// looks inside.
class QvDataConfig;

enum class QvLobbyState { READY, END };

// The controller of a lobby that is a scene of its own. No scene carries it: the director has its own lobby panels.
class QvLobby : public JxState<QvLobbyState> {
    DECLARE_COMPONENT(QvLobby, JxState<QvLobbyState>);

public:
    using State = QvLobbyState;

    void OnSignIn(bool success);

private:
    void OnCreate() override { JxEventListener::AddListener("EVENT_DOWNLOAD_CONFIG_DONE", this); }
    void OnStart() override;
    void OnDestroy() override;
    Routine ShowBannerLater();
    Routine ShareScreenshot();
    void EnableServiceButtons(bool usable);
    void ShowMusicSwitch();
    void OpenPanel(Ref<Node> panel, void (QvLobby::*close)());
    void ClosePanel(Ref<Node> panel, void (QvLobby::*close)());

    void EVENT_DOWNLOAD_CONFIG_DONE(QvDataConfig*, std::shared_ptr<const Texture> banner);
    void ON_CLICK_PLAY() { Instantiate(prefabCanvasPlay); }
    void ON_CLICK_LEADERBOARD();
    void ON_CLICK_ACHIEVEMENT();
    void ON_CLICK_SHARE_LINK() { sdk::Sharing::Share({.text = Settings::Get("links.social_page")}, "Share Game"); }
    void ON_CLICK_SHARE_IMAGE();
    void ON_CLICK_SETTINGS();
    void ON_CLICK_SETTINGS_MUSIC();
    void ON_CLICK_SETTINGS_LOGOUT() { JxGPGS::Static->Logout(); }
    void ON_CLICK_SETTINGS_LANGUAGE() { OpenPanel(languageRoot, &QvLobby::ON_CLICK_LANGUAGE_CLOSE); }
    // Each closing handler names itself as the close action, the same one given on opening, so the
    // entry taken out is the one that was put in.
    void ON_CLICK_SETTINGS_CLOSE() { ClosePanel(settingsRoot, &QvLobby::ON_CLICK_SETTINGS_CLOSE); }
    void ON_CLICK_LANGUAGE_CLOSE() { ClosePanel(languageRoot, &QvLobby::ON_CLICK_LANGUAGE_CLOSE); }
    void ON_CLICK_PROMOTION_CLOSE() { ClosePanel(promotionRoot, &QvLobby::ON_CLICK_PROMOTION_CLOSE); }
    void ON_CLICK_LANGUAGE_SELECT() { LogMgr::Instance()->Log("Lobby: language selected"); }
    void ON_CLICK_PROMOTION_GOTO() { LogMgr::Instance()->Log("Lobby: promotion followed"); }
    void ON_CLICK_PLATFORM() { LogMgr::Instance()->Log("Lobby: platform button"); }

    Ref<Node> prefabCanvasPlay;
    Ref<Node> settingsRoot;
    Ref<Text> textMusic;
    Ref<Node> bestRoot;
    Ref<Text> textBest;
    Ref<Node> promotionRoot;
    Ref<RawImage> imagePromotion;
    Ref<Node> languageRoot;
    Ref<Button> buttonLeaderboard;
    Ref<Button> buttonAchievement;
    Ref<Text> textVersion;
};

COMPONENT(QvLobby, FIELD(prefabCanvasPlay), FIELD(settingsRoot), FIELD(textMusic), FIELD(bestRoot), FIELD(textBest),
          FIELD(promotionRoot), FIELD(imagePromotion), FIELD(languageRoot), FIELD(buttonLeaderboard),
          FIELD(buttonAchievement), FIELD(textVersion), METHOD(EVENT_DOWNLOAD_CONFIG_DONE), METHOD(ON_CLICK_PLAY),
          METHOD(ON_CLICK_LEADERBOARD), METHOD(ON_CLICK_ACHIEVEMENT), METHOD(ON_CLICK_SHARE_LINK),
          METHOD(ON_CLICK_SHARE_IMAGE), METHOD(ON_CLICK_SETTINGS), METHOD(ON_CLICK_SETTINGS_MUSIC),
          METHOD(ON_CLICK_SETTINGS_LOGOUT), METHOD(ON_CLICK_SETTINGS_LANGUAGE), METHOD(ON_CLICK_SETTINGS_CLOSE),
          METHOD(ON_CLICK_LANGUAGE_CLOSE), METHOD(ON_CLICK_PROMOTION_CLOSE), METHOD(ON_CLICK_LANGUAGE_SELECT),
          METHOD(ON_CLICK_PROMOTION_GOTO), METHOD(ON_CLICK_PLATFORM))

void QvLobby::OnStart() {
    EnableServiceButtons(JxGPGS::isLogined());
    if (QvApplication::Static) {
        // The saved data is loaded before the best wave is read from the inventory. Without an
        // application object both steps are skipped and the label stays as the scene has it.
        QvApplication::Static->Load();
        // A best wave of 1 or less is nothing to boast of, so the label is hidden; from 2 on it
        // reads "Max Wave : 2" and so forth.
        if (QvInven::Static->maxWave > 1)
            textBest->SetText(fmt::format("Max Wave : {}", QvInven::Static->maxWave));
        else
            bestRoot->Hide();
    }
    StartRoutine(ShowBannerLater());
}

void QvLobby::OnDestroy() {
    // Tearing down the lobby must also work when there is no ad helper to ask.
    if (JxAdHelper::Static)
        JxAdHelper::Static->DestroyBanner();
}

Routine QvLobby::ShowBannerLater() {
    co_await Seconds(1);
    JxAdHelper::Static->ShowBanner();
}

// A failed sign-in leaves the buttons as they are, so it does not take away what an earlier login
// enabled.
void QvLobby::OnSignIn(bool success) {
    if (success)
        EnableServiceButtons(true);
}

void QvLobby::EnableServiceButtons(bool usable) {
    buttonLeaderboard->interactable = buttonAchievement->interactable = usable;
}

void QvLobby::EVENT_DOWNLOAD_CONFIG_DONE(QvDataConfig*, std::shared_ptr<const Texture> banner) {
    // The picture is in place before the panel opens, so the player does not see the panel with an
    // old one. The pointer came by value and is moved on, which spares a change of the reference
    // count.
    imagePromotion->texture = std::move(banner);
    OpenPanel(promotionRoot, &QvLobby::ON_CLICK_PROMOTION_CLOSE);
}

void QvLobby::ON_CLICK_LEADERBOARD() {
    // Logging out from the settings does not touch this button, so the login is asked for again at
    // the click.
    if (JxGPGS::isLogined())
        JxGPGS::Static->ShowLeaderboard();
}

void QvLobby::ON_CLICK_ACHIEVEMENT() {
    if (JxGPGS::isLogined())
        JxGPGS::Static->ShowAchievement();
}

void QvLobby::ON_CLICK_SHARE_IMAGE() {
    // Without the permission this click does no more than ask for it; the screenshot is shared by
    // a later click, once the permission is there.
    if (sdk::Permissions::HasStorage())
        StartRoutine(ShareScreenshot());
    else
        sdk::Permissions::RequestStorage({});
}

Routine QvLobby::ShareScreenshot() {
    // The capture waits for the end of the frame, so that it shows a fully drawn picture.
    co_await EndOfFrame();
    const std::filesystem::path file = sdk::Sharing::SaveScreenshot("share_image.png");
    sdk::Sharing::Share({.type = "image/*", .text = "Look at my score!", .attachment = file}, "Check this!");
}

void QvLobby::ON_CLICK_SETTINGS() {
    // The label is brought up to date before the panel shows, so it does not depend on what it
    // said last time.
    ShowMusicSwitch();
    OpenPanel(settingsRoot, &QvLobby::ON_CLICK_SETTINGS_CLOSE);
}

void QvLobby::ON_CLICK_SETTINGS_MUSIC() {
    QvSoundManager::Static->EnableMusic(!QvSoundManager::Static->IsEnableMusic());
    // The label is read back from the sound manager after the switch, so it shows the state that
    // really holds.
    ShowMusicSwitch();
}

void QvLobby::ShowMusicSwitch() {
    textMusic->SetText(QvSoundManager::Static->IsEnableMusic() ? "Muisc On" : "Music Off");
}

void QvLobby::OpenPanel(Ref<Node> panel, void (QvLobby::*close)()) {
    // The object and the method together identify the entry. ClosePanel must be given the same
    // method, or the entry would stay behind for a panel that is already hidden.
    QvSceneManager::Static->RegisterClose({this, close});
    panel->Show();
}

void QvLobby::ClosePanel(Ref<Node> panel, void (QvLobby::*close)()) {
    QvSceneManager::Static->UnregisterClose({this, close});
    panel->Hide();
}

} // namespace kv
