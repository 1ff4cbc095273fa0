/*
 * Shows popups and carries out what their buttons stand for. The Open overloads record the kind,
 * set text and buttons where needed, and end in Present, which adds the background and registers
 * for the back key. For most types a button closes the popup and then runs the action that
 * ChoicesOf gives for the type. The two network types differ: confirming is broadcast and handled
 * by the listening popups, and cancelling quits. Closing only starts the way out, and a routine
 * destroys the node at its end.
 */
#include "framework/popups/PopupCtrl.h"

#include "data/QvData.h"
#include "engine/anim/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/MyGlobals.h"
#include "framework/QvSceneManager.h"
#include "framework/localization/QvUITextFromTable.h"
#include "platform/QvNetManager.h"
#include "platform/services/FacebookMgr.h"
#include "platform/services/JxGPGS.h"
#include "platform/services/SignInWithApple.h"

namespace kv {
namespace {

using enum eCOMMON_POPUP;
using Platform = QwSocket::PLATFORM_TYPE;

constexpr float kDimInSeconds = 0.4f;
constexpr float kDimOutSeconds = 0.2f;

void Nothing() {}

void LeaveSocialLogin() {
    FacebookMgr::Instance().OnClick_FacebookLogout();
}

void LeaveGamesServices() {
    JxGPGS::Static->Logout();
}

void LinkSocialLogin() {
    FacebookMgr::Instance().Login();
    if (QvNetManager::Static)
        QvNetManager::Static->SetCurrentFacebookRegistIng(true);
}

// The broadcast comes before the scene is loaded, so that a popup holding an unsent item change
// drops it before the next account is in use.
void SwitchAccount(const char* platform, void (*signOut)() = Nothing) {
    Preferences::SetString(QvNetManager::kGuestIdKey, "");
    signOut();
    if (QvNetManager::Static)
        QvNetManager::SetStringLastLoginPlatformType(platform);
    JxEventListener::Broadcast("EVENT_GO_BACK_TO_TITLE");
    Scene::Load(kLoadingScene);
}

// What the buttons of a message box do before it closes. Without `cancel` there is no such button.
struct Choices {
    void (*confirm)() = Nothing;
    // Nothing and nullptr differ: with Nothing there is a cancel button that just closes the box,
    // with nullptr there is none, as for DUPLICATE_LOGIN.
    void (*cancel)() = nullptr;
};

// Looked up again by type whenever it is needed, so no choice is stored in the popup. The lambdas
// must not capture anything, or they would not convert to these plain function pointers.
Choices ChoicesOf(eCOMMON_POPUP type) {
    switch (type) {
    // A declined identity must not stay signed in, or the next start would switch to it after all.
    case LOGIN_WITH_NEW_FACEBOOK_ACCOUNT: return {[] { SwitchAccount(Platform::FACEBOOK); }, LeaveSocialLogin};
    case LINK_FACEBOOK_ACCOUNT: return {LinkSocialLogin, LeaveSocialLogin};
    case FACEBOOK_ACCOUNT_ALREADY_CONNECTED:
        return {[] { SwitchAccount(Platform::FACEBOOK, LeaveGamesServices); }, LeaveSocialLogin};
    case APPLE_ACCOUNT_ALREADY_CONNECTED: return {[] { SwitchAccount(Platform::APPLE, LeaveSocialLogin); }, Nothing};
    case LINK_APPLE_ACCOUNT: return {[] { SignInWithApple::Static->Login(true); }, Nothing};
    case DUPLICATE_LOGIN: return {MyGlobals::Quit};
    case LOGIN_WITH_NEW_GOOGLEPLAY_ACCOUNT:
    case GOOGLEPLAY_ACCOUNT_ALREADY_CONNECTED: return {[] { SwitchAccount(Platform::GOOGLEPLAY); }, LeaveGamesServices};
    case LINK_GOOGLEPLAY_ACCOUNT: return {[] { JxGPGS::Static->GooglePlayLogin(); }, LeaveGamesServices};
    // Types not listed, COMMON among them, get a confirm button that only closes and no cancel
    // button.
    default: return {};
    }
}

bool IsNetwork(eCOMMON_POPUP type) {
    return type == NETWORK_CONNECTION_ASYNC || type == NETWORK_CONNECTION_ITEM_ACTION;
}

const NameInCode kBackground("PopupBackground");

} // namespace

COMPONENT(PopupCtrl, FIELD(m_bUseBackground), FIELD(backgroundColor), FIELD(m_textTitle), FIELD(m_textMain),
          FIELD(m_btnConfirm), FIELD(m_btnCancel), METHOD(OnClick_CONFIRM), METHOD(OnClick_CANCEL),
          METHOD(ON_CLICK_NETWORK_CONNECTION_OK), METHOD(EVENT_GO_BACK_TO_TITLE), ROUTINE(CoroutinePopupDestroy),
          PROBE(m_eCOMMON_TYPE, int(self.m_eCOMMON_TYPE)))

void PopupCtrl::OnCreate() {
    JxEventListener::AddListener("ON_CLICK_NETWORK_CONNECTION_OK", this);
}

void PopupCtrl::OnDestroy() {
    // The background is a sibling of the popup, not a child, so it would stay behind when the
    // popup's node goes.
    if (m_background)
        m_background->Destroy();
}

void PopupCtrl::Open(ePOPUP kind) {
    m_ePopupType = kind;
    Present();
}

void PopupCtrl::Open(eCOMMON_POPUP type, const std::string& message) {
    m_eCOMMON_TYPE = type;
    // Apart from COMMON, which shows the message, a type's value is also the id of its text, and
    // the two network types share one text.
    const eCOMMON_POPUP textId = IsNetwork(type) ? NETWORK_CONNECTION_UNSTABLE : type;
    m_textMain->node->Get<QvUITextFromTable>()->SetString(type == COMMON ? message
                                                                         : QvData::Static->GetString(int(textId)));
    SetButton();
    Present();
}

void PopupCtrl::Open(const UserItemAction& action) {
    m_retryAction = action;
    // Only a popup opened with an item change listens for this event, as it has something to drop.
    JxEventListener::AddListener("EVENT_GO_BACK_TO_TITLE", this);
    Open(NETWORK_CONNECTION_ITEM_ACTION, {});
}

void PopupCtrl::SetButton() {
    if (m_btnConfirm)
        m_btnConfirm->node->Show();
    // The network types need the test of their own: ChoicesOf has no cancel for them, yet their
    // button is shown and quits the game.
    if (m_btnCancel)
        m_btnCancel->node->SetActive(IsNetwork(m_eCOMMON_TYPE) || ChoicesOf(m_eCOMMON_TYPE).cancel);
}

bool PopupCtrl::HoldsGoodsNow() const {
    return IsNetwork(m_eCOMMON_TYPE);
}

void PopupCtrl::Present() {
    if (m_bUseBackground)
        AddBackground();
    // A PROCEEDING popup cannot be left with the back key; Popup_Proceeding closes it on an event.
    if (m_ePopupType != ePOPUP::PROCEEDING)
        QvSceneManager::Static->RegisterClose({this, &PopupCtrl::OnBackKey});
}

// Just below the popup, so that it covers every canvas of the scene and the popups opened before.
void PopupCtrl::AddBackground() {
    m_background = Node::Create(kBackground.text, node->Parent());
    // Taking the popup's index moves the popup up by one: from index 3, the background gets 3 and
    // the popup 4.
    m_background->SetSiblingIndex(node->SiblingIndex());
    const Ref<Image> image = m_background->Add<Image>();
    image->sprite = Sprite::Find("square");
    image->color = backgroundColor.WithAlpha(0);
    image->blocks = true;
    AlphaTween::Begin(m_background, {.to = backgroundColor.a, .duration = kDimInSeconds});
}

void PopupCtrl::OnClick_CONFIRM() {
    // The popup stays on screen while it animates out, and a second click must not run the action
    // again.
    if (closing)
        return;
    if (IsNetwork(m_eCOMMON_TYPE)) {
        // Nothing is closed here, since this popup listens for the event too and reacts in its
        // handler.
        JxEventListener::Broadcast("ON_CLICK_NETWORK_CONNECTION_OK");
        return;
    }
    // Closing comes first, so that the popup already ignores clicks while the action runs.
    Close();
    ChoicesOf(m_eCOMMON_TYPE).confirm();
}

void PopupCtrl::OnClick_CANCEL() {
    if (closing)
        return;
    if (IsNetwork(m_eCOMMON_TYPE)) {
        MyGlobals::Quit();
        return;
    }
    Decline();
}

void PopupCtrl::Decline() {
    Close();
    // The back key gets here even without a cancel button; DUPLICATE_LOGIN then closes without
    // quitting.
    if (const auto cancel = ChoicesOf(m_eCOMMON_TYPE).cancel)
        cancel();
}

void PopupCtrl::ON_CLICK_NETWORK_CONNECTION_OK() {
    // The waiting type only ends its wait, and WaitClose then closes it. Any other type takes the
    // way of the back key, which sends a stored item change before closing.
    if (m_eCOMMON_TYPE == NETWORK_CONNECTION_ASYNC)
        m_waitAsync = false;
    else
        OnBackKey();
}

// Leaving an item change unsent would lose what a stage report has already taken back.
void PopupCtrl::OnBackKey() {
    ResendOnce();
    Decline();
}

void PopupCtrl::ResendOnce() {
    // Emptied as it is read, so the change is sent at most once, however often the popup is told
    // to close. Without a net manager it is dropped.
    const std::optional<UserItemAction> action = std::exchange(m_retryAction, std::nullopt);
    if (action && QvNetManager::Static)
        QvNetManager::Static->RequestServerConfirm(*action);
}

// The unsent change belongs to the account that is being left, and must not reach the next one.
void PopupCtrl::EVENT_GO_BACK_TO_TITLE() {
    m_retryAction.reset();
    Close();
}

Task<> PopupCtrl::WaitClose() {
    // The flag is cleared by a confirmation and by each way of closing, so the caller goes on in
    // either case.
    co_await While([this] { return m_waitAsync; });
    Close();
}

void PopupCtrl::Close() {
    CloseByBackButton();
    // CloseByBackButton alone leaves the registration in place; it has to be removed with the same
    // object and method that Present gave.
    QvSceneManager::Static->UnregisterClose({this, &PopupCtrl::OnBackKey});
}

void PopupCtrl::CloseByBackButton() {
    closing = true;
    m_waitAsync = false;
    // Closing twice does not start the animation over, since the animator has left "Appear" by
    // then.
    if (const Ref<Animator> animator = node->Get<Animator>(); animator && animator->IsInState("Appear"))
        animator->Play("DisAppear");
    if (m_background)
        AlphaTween::Begin(m_background, {.to = 0, .duration = kDimOutSeconds});
    RestartRoutine(&PopupCtrl::CoroutinePopupDestroy);
}

Routine PopupCtrl::CoroutinePopupDestroy() {
    // Without an animator there is nothing to wait for, and the node goes at once.
    if (const Ref<Animator> animator = node->Get<Animator>())
        co_await RealSeconds(animator->StateLength());
    // OnDestroy takes the background along, so its fade of 0.2 s is seen in full only if the wait
    // above was as long.
    node->Destroy();
}

COMPONENT(Popup_Proceeding, METHOD(EVENT_UI_CLOSE_POPUP))

void Popup_Proceeding::OnCreate() {
    JxEventListener::AddListener("EVENT_UI_CLOSE_POPUP", this);
}

void Popup_Proceeding::EVENT_UI_CLOSE_POPUP(ePOPUP kind) {
    // The event names the kind of popup to close, and other kinds are ignored here.
    if (kind == ePOPUP::PROCEEDING)
        node->Get<PopupCtrl>()->Close();
}

} // namespace kv
