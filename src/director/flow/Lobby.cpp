// From the scene's start into the lobby, the way back to it, and its play buttons.

#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/sound/SoundIds.h"
#include "shop/grade/Popup_GradeUpgrade.h"

namespace kv {

// Takes the director from the start of the scene into the lobby and keeps it there until a game
// begins. PREFARE_STATE waits for the promotions to be closed, GOTO_IDLE_STATE resets the game and
// moves launcher, bands and camera to the lobby view, and IDLE_STATE loops until another state is
// set. The play buttons choose mode and wave and then broadcast the start. A return from a game
// enters at GOTO_IDLE_STATE and skips the promotions.
COMPONENT_SECTION(QvGameMaster, Lobby, ROUTINE(PREFARE_STATE), ROUTINE(GOTO_IDLE_STATE), ROUTINE(IDLE_STATE),
                  METHOD(EVENT_GOTO_IDLE), METHOD(ON_CLICK_CONTINUE), METHOD(ON_CLICK_START))

namespace {

constexpr float kQuietSecondsBeforeGuide = 0.2f;
constexpr Vec3 kAppLinkParking{0, -690, 0};

bool IsPromotionShown(const QvGameMaster& director) {
    // The arrival root may stay active after its popups have been closed, so it counts only while
    // one of them is active too.
    const bool arrivals =
        director.rootArrivePopup->IsActive() && std::ranges::any_of(director.arrayArrivePopup, &Node::IsActive);
    return arrivals || director.rootApplinkPopup->IsActive();
}

std::array<Ref<Node>, 4> LobbyGuides(const QvGameMaster& director) {
    return {director.tutWeaponManage_L, director.tipGradeUpgrade_L, director.tipSpecialWeapon_L,
            director.tipCannonManage_L};
}

// A guide on show also makes the lobby busy, which keeps IDLE_STATE from offering a second one on
// top of it.
bool IsLobbyBusy(const QvGameMaster& director) {
    const std::array panels{director.eventPopupRoot, director.canvasAttendance,
                            director.clearRoot,      director.resultRoot,
                            director.knightObject,   director.m_scriptUpgradeCommander->node};
    return std::ranges::any_of(panels, &Node::IsActive) ||
           std::ranges::any_of(LobbyGuides(director), &Node::IsActive) || QvSceneManager::Static->PopupCount() > 0;
}

} // namespace

Routine QvGameMaster::PREFARE_STATE() {
    PlayerRecord::TakeSnapshot();
    ResetPlayer();
    // The main camera stays off behind the promotions and comes back once the last of them is
    // closed.
    Camera::Main()->SetEnabled(false);
    topRoot->SetLocalPosition({0, QvConfig::Static->startUIIdlePositionTop, 0});
    bottomRoot->SetLocalPosition({0, QvConfig::Static->startUIIdlePositionBottom, 0});
    StartRoutine(&QvGameMaster::CoroutineAddGoldEffect);

    QvData::Static->PopupEvent(rawImagePopup, eventPopupRoot);
    QvData::Static->PopupNewArrive(rootArrivePopup, arrayArrivePopup);
    QvData::Static->PopupApplink(imageApplinkPopup, rootApplinkPopup);
    co_await While([this] { return IsPromotionShown(*this); });

    Camera::Main()->SetEnabled(true);
    rootArrivePopup->Hide();
    // From here on the arrival root is gone, so IsPromotionShown must not be asked again.
    rootArrivePopup->Destroy();
    Goto(State::GOTO_IDLE);
}

void QvGameMaster::EVENT_GOTO_IDLE() {
    // Reported before the state change, since the reset in GOTO_IDLE_STATE drops what the run has
    // gathered.
    PlayerRecord::Report(ItemActionType::STAGE_OUT);
    objectSmokeRoot->Hide();
    SetNextState(State::GOTO_IDLE);
    JxEventListener::Broadcast("EVENT_REFRESH_STAGE_NAVIGATION_INFO");
}

Routine QvGameMaster::GOTO_IDLE_STATE() {
    buttonPause->node->Hide();
    buttonQuickChallengeRecall->node->Hide();
    PlayerRecord::Report(ItemActionType::STAGE_OUT); // The reset forgets the gold of kills since the exit.
    Reset();

    const Ref<Node> launcher = playerScript->node;
    // The way is measured in world space but added to a local position, which agrees as long as
    // the parent is neither turned nor scaled. IDLE_STATE sets the exact world position
    // afterwards.
    const Vec3 way = transformSpawnPlayer->Position() - launcher->Position();
    PositionTween::Begin(
        launcher, {.to = launcher->LocalPosition() + way, .duration = QvConfig::Static->startUITransitionTime * 0.5f});
    tipShoot->Hide();
    RefreshUIQuickMode();
    SlideBands(View::Lobby);
    // The game stays visible during the swing; its root is hidden and the pool cleared only when
    // the camera has arrived.
    co_await SwingCamera(View::Lobby);

    StopButtonChecks();
    gameRoot->Hide();
    textVersion->node->Show();
    JxObjectPool::Static->Clear();
    playerScript->HideCannonDamageDigit(true);
    PlayerRecord::Report(ItemActionType::STAGE_OUT); // Experience and knights have landed during the swing.
    Goto(State::IDLE);
}

Routine QvGameMaster::IDLE_STATE() {
    JxEventListener::Broadcast("EVENT_PLAY_SOUND_BGM", SOUND_BGM::BGM_1, true);
    // After a defeat the result panel is still open, and CoroutineAdsFinished shows the start
    // screen when it closes.
    if (!resultRoot->IsActive())
        startRoot->Show();
    playerScript->node->SetPosition(transformSpawnPlayer->Position());

    float quietSeconds = 0;
    while (m_State == State::IDLE) {
        const bool canManage = QvApplication::Static->CanUseManageKnight();
        WeaponManageLobbyEnable->SetActive(canManage);
        WeaponManageLobbyDisable->SetActive(!canManage);
        if (canManage) {
            // The quiet time must be unbroken: after 0.15 seconds a popup sets it back to 0, and
            // the full 0.2 has to pass again once the popup is gone.
            quietSeconds = IsLobbyBusy(*this) ? 0 : quietSeconds + Time::Delta();
            if (quietSeconds > kQuietSecondsBeforeGuide)
                OfferLobbyGuide();
        }
        buttonContinue->node->Show();
        co_await NextFrame();
    }

    // The guides and the app link belong to the lobby alone and would otherwise remain over the
    // game.
    for (const Ref<Node>& guide : LobbyGuides(*this))
        guide->Hide();
    buttonAppLink->node->Hide();
    buttonAppLink->node->SetLocalPosition(kAppLinkParking);
    NextState();
}

void QvGameMaster::ON_CLICK_CONTINUE() {
    if (PreventInput)
        return;
    ChooseMode(GameMode::NORMAL);

    // A configured start wave of 2 or more overrides the saved one. With 1 configured and 7 saved,
    // play resumes at 7.
    int wave = QvConfig::Static->startWave >= 2 ? QvConfig::Static->startWave : QvInven::Static->waveCurrent;
    // A run does not resume on a bonus wave: if 7 is one, it starts at 8. Only a single step is
    // made, so the wave after it is not tested.
    if (QvData::Static->GetWaveType(wave) == QvCSVParserStage::Wave_Type::BONUS)
        ++wave;
    QvSceneManager::Static->startWave = wave;
    JxEventListener::Broadcast("EVENT_START_GAME");
}

void QvGameMaster::ON_CLICK_START() {
    Instantiate(prefabCanvasPlay)->Show();
    startRoot->Hide();
}

} // namespace kv
