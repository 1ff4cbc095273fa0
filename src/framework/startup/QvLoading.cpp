/*
 * Shows loading progress and then hands over to the scene manager. Bus events fill the two bars
 * and open the update and deactivation prompts. OnStart prepares the picture and starts a routine
 * that waits until neither prompt is shown. The update prompt can be dismissed and lets the start
 * go on, while the button of the deactivation prompt quits.
 */
#include "data/QvData.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/QvSceneManager.h"
#include "framework/startup/Logos.h"
#include "sdk/Device.h"
#include "sdk/Sharing.h"

namespace kv {

// The loading scene: the logo and two bars, and two prompts that hold the start while they are shown.
class QvLoading : public Component, Logos {
    DECLARE_COMPONENT(QvLoading, Component);

    void OnCreate() override;
    void OnStart() override;
    Routine HandOver();

    void EVENT_LOADING_PROGRESS(float inProgress) { imageLoading->fillAmount = inProgress; }
    // The value goes into fillAmount unscaled, just as the progress of the other bar does.
    void EVENT_READ_TABLE(float percent) { imageReadProgress->fillAmount = percent; }
    void EVENT_UPDATE_APP() { canvasUpdate->Show(); }
    void EVENT_DEACTIVE_APP() { canvasDeactive->Show(); }

    void ON_CLICK_UPDATE_YES();
    void ON_CLICK_UPDATE_NO() { canvasUpdate->Hide(); }
    void ON_CLICK_DEACTIVE_APP() { Engine::Quit(); }

    Ref<Image> imageLoading;
    Ref<Image> imageReadProgress;
    Ref<Node> canvasUpdate;
    Ref<Node> canvasDeactive;
    Ref<Text> textUpdateTitle;
    Ref<Text> textUpdateDesc;
};

COMPONENT(QvLoading, FIELD(imageLoading), FIELD(imageReadProgress), FIELD(imageLogo), FIELD(imageLogoKor),
          FIELD(imageLogoJpn), FIELD(canvasUpdate), FIELD(canvasDeactive), FIELD(textUpdateTitle),
          FIELD(textUpdateDesc), METHOD(EVENT_LOADING_PROGRESS), METHOD(EVENT_READ_TABLE), METHOD(EVENT_UPDATE_APP),
          METHOD(EVENT_DEACTIVE_APP), METHOD(ON_CLICK_UPDATE_YES), METHOD(ON_CLICK_UPDATE_NO),
          METHOD(ON_CLICK_DEACTIVE_APP))

void QvLoading::OnCreate() {
    JxEventListener::AddListeners(
        this, {"EVENT_LOADING_PROGRESS", "EVENT_READ_TABLE", "EVENT_UPDATE_APP", "EVENT_DEACTIVE_APP"});
}

void QvLoading::OnStart() {
    // Ends the indicator that the boot scene switched on and left running.
    sdk::Device::ShowActivityIndicator(false);
    imageReadProgress->fillAmount = 0;
    // The language comes from the game data, so QvData must exist by the time this scene starts.
    ShowLogo(QvData::Static->languageSelected);
    StartRoutine(HandOver());
}

Routine QvLoading::HandOver() {
    // Both prompts are tested together, so closing the update prompt does not release the start
    // while the deactivation prompt is still open.
    co_await While([this] { return canvasDeactive->IsActive() || canvasUpdate->IsActive(); });
    QvSceneManager::Static->Load();
}

void QvLoading::ON_CLICK_UPDATE_YES() {
    sdk::Sharing::OpenStorePage();
    // Hiding the prompt also ends the wait in HandOver, so the game goes on loading after the
    // player has been sent to the store.
    canvasUpdate->Hide();
}

} // namespace kv
