/*
 * Covers the switch to the play scene with a fading image and sends the back key to the popup
 * opened last. Load starts a held scene load, awaits the network check, covers the screen, and
 * only then lets the scene activate. The fades share imageFade and onFading, and popups share the
 * list of close actions.
 */
#include "framework/QvSceneManager.h"

#include "data/QvConfig.h"
#include "director/QvGameMaster.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "framework/JxEventListener.h"
#include "platform/QvNetManager.h"

namespace kv {
namespace {

constexpr float kNearlyOpaque = 0.99f;
constexpr float kNearlyClear = 0.01f;
constexpr float kCoveredSeconds = 0.1f;

} // namespace

COMPONENT(QvSceneManager, FIELD(timeFade), FIELD(imageFade), FIELD(onFading), FIELD(startWave), FIELD(protectESC),
          METHOD(EVENT_GO_BACK_TO_TITLE), PROBE(popupCount, self.PopupCount()))

void QvSceneManager::OnCreate() {
    Static = this;
    startWave = QvConfig::Static->startWave;
    JxEventListener::AddListener("EVENT_GO_BACK_TO_TITLE", this);
}

// Keeps the image's own colour, of which the fades change only the alpha.
void QvSceneManager::OnStart() {
    colorFade = imageFade->color;
}

// A repeated action keeps its old place in the list; it does not move to the top.
void QvSceneManager::RegisterClose(Action inAction) {
    if (std::ranges::count(listCloseFunction, inAction) == 0)
        listCloseFunction.push_back(std::move(inAction));
}

void QvSceneManager::UnregisterClose(const Action& inAction) {
    std::erase(listCloseFunction, inAction);
}

// Empty actions can linger until the next back press, so they are not counted.
int QvSceneManager::PopupCount() const {
    return int(std::ranges::count_if(listCloseFunction, [](const Action& action) { return bool(action); }));
}

bool QvSceneManager::PopupHoldsGoods() const {
    return std::ranges::any_of(listCloseFunction, [](const Action& action) {
        const auto* holder = dynamic_cast<const HoldsGoodsOnTheirWay*>(action.target.get());
        return holder && holder->HoldsGoodsNow();
    });
}

void QvSceneManager::OnFrame() {
    if (!protectESC && Input::KeyReleased(Key::Back) && QvGameMaster::Static)
        PressBack();
}

void QvSceneManager::PressBack() {
    using State = QvGameMaster::State;
    const State state = QvGameMaster::Static->GetState();
    if (state != State::ON_GAME && state != State::IDLE && state != State::PREFARE)
        return;

    // Must come before the emptiness test, or back() could pick an action that can't be called.
    // The called action is not removed here; its owner unregisters it.
    std::erase_if(listCloseFunction, [](const Action& action) { return !action; });
    if (!listCloseFunction.empty())
        listCloseFunction.back()();
    else if (state == State::ON_GAME)
        QvGameMaster::Static->pauseRoot->Show();
    else if (state == State::IDLE)
        JxEventListener::Broadcast("EVENT_UI_EXIT");
}

void QvSceneManager::Load() {
    StartRoutine(LoadPlayScene());
}

Routine QvSceneManager::LoadPlayScene() {
    co_await While([this] { return onFading; });
    const std::shared_ptr<SceneLoad> load = kv::Scene::LoadHeld(kPlayScene);
    if (const Ref<QvNetManager> net = QvNetManager::Static) {
        co_await net->StartRoutine(&QvNetManager::CoroutineNetworkConnectCheck);
        // The login was abandoned for the title, whose loading scene asks anew.
        if (!net)
            co_return;
    }
    co_await FadeCoverOut();
    load->allowActivation = true;
    // An abandoned load ends the wait too; otherwise the screen would stay covered.
    co_await Until([&] { return load->done || load->abandoned; });
    Fadein();
}

Routine QvSceneManager::FadeCoverOut() {
    co_await FadeCover(0, 1);
    co_await Seconds(kCoveredSeconds);
    onFading = false;
}

Routine QvSceneManager::FadeCoverIn() {
    co_await FadeCover(1, -1);
    // The loop may stop with a trace of alpha left, so it is set to exactly 0.
    imageFade->color.a = 0;
    imageFade->SetEnabled(false);
    co_await NextFrame();
    onFading = false;
}

Routine QvSceneManager::FadeCover(float alpha, float direction) {
    onFading = true;
    imageFade->SetEnabled(true);
    imageFade->color = colorFade.WithAlpha(alpha);
    while (direction > 0 ? alpha <= kNearlyOpaque : alpha >= kNearlyClear) {
        // Unscaled time keeps the fade moving while the game is stopped. With timeFade at 0.5, a
        // frame of 0.05 s shifts alpha by 0.1.
        co_await NextFrame();
        alpha += direction * Time::UnscaledDelta() / timeFade;
        imageFade->color.a = Clamp01(alpha);
    }
}

} // namespace kv
