#include "engine/storage/Preferences.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/startup/Logos.h"
#include "sdk/Device.h"

namespace kv {
namespace {

constexpr float kLogoSeconds = 1;

} // namespace

// The boot scene: shows the logo while the loading scene is read.
class QvBack : public Component, Logos {
    DECLARE_COMPONENT(QvBack, Component);

    void OnStart() override;
    Routine LoadNextScene();

    Ref<Image> imageProgress;
};

COMPONENT(QvBack, FIELD(imageLogo), FIELD(imageLogoKor), FIELD(imageLogoJpn), FIELD(imageProgress))

void QvBack::OnStart() {
    imageProgress->node->Hide();
    const int stored = Preferences::GetInt(kLanguageKey, -1);
    ShowLogo(stored >= 0 ? SystemLanguage(stored) : sdk::Device::Language());
    StartRoutine(LoadNextScene());
}

// The loading scene stops the activity indicator, since this routine ends with its own scene.
Routine QvBack::LoadNextScene() {
    const float began = Time::Real();
    sdk::Device::ShowActivityIndicator(true);
    const std::shared_ptr<SceneLoad> load = Scene::LoadHeld(kLoadingScene);
    co_await Until([&] { return load->progress >= SceneLoad::kReady && Time::Real() - began >= kLogoSeconds; });
    load->allowActivation = true;
}

} // namespace kv
