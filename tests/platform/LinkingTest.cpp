/*
 * Tests how a guest's game is linked to platform logins, and how such a login leads back to its
 * game. Requests go through the login manager or the settings panel, Settle lets the answers
 * arrive, and the outcome is read from the manager's flags and the message box. Logging out or
 * changing accounts replaces both the scene and the manager, so such tests call AwaitNewLobby
 * before they touch either again.
 */
#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "framework/popups/PopupCtrl.h"
#include "framework/popups/PopupMgr.h"
#include "platform/PhoneTest.h"
#include "platform/QvNetManager.h"
#include "platform/services/FacebookMgr.h"
#include "platform/services/SignInWithApple.h"
#include "platform/settings/Popup_Setting.h"

namespace kv {
namespace {

using QwSocket::PLATFORM_TYPE;
using testing::HasSubstr;

class Linking : public PhoneTest {
protected:
    // Null when no box is open. Message turns that into an empty text, so a missing box fails a
    // comparison without crashing.
    Ref<PopupCtrl> MessageBox() { return PopupMgr::Static->node->GetInChildren<PopupCtrl>(); }
    std::string Message() { return MessageBox() ? MessageBox()->node->Find("message")->Get<Text>()->GetText() : ""; }

    // Needs an open box, as the result of MessageBox is used unchecked.
    void Confirm() {
        MessageBox()->OnClick_CONFIRM();
        Settle();
    }

    // The held reference turns null when the old manager is destroyed. Both references are renewed
    // once the new lobby is idle, as the old ones lead nowhere.
    void AwaitNewLobby() {
        ASSERT_TRUE(RunUntil([this] { return !net; }));
        ASSERT_TRUE(RunUntil([] { return QvGameMaster::Static && QvGameMaster::Static->GetState() == State::IDLE; }));
        Settle();
        net = QvNetManager::Static;
        director = QvGameMaster::Static;
    }

    Ref<Popup_Setting> OpenPanel() {
        director->ON_CLICK_SETTING();
        return director->canvasSetting->GetInChildren<Popup_Setting>();
    }

    Ref<QvNetManager> net = QvNetManager::Static;
};

// The three requests overlap, so an answer has to be matched to its own platform and not to the
// latest request. The empty token of the third links nothing.
TEST_F(Linking, TwoLinksAtOnceEachKeepTheirOwnLogin) {
    net->OtherPlatformRegist(PLATFORM_TYPE::GOOGLEPLAY, "games-token");
    net->OtherPlatformRegist(PLATFORM_TYPE::APPLE, "apple-token");
    net->OtherPlatformRegist(PLATFORM_TYPE::FACEBOOK, "");
    Settle();
    EXPECT_TRUE(net->m_connectedGoogle);
    EXPECT_TRUE(net->m_connectedApple);
    EXPECT_FALSE(net->m_connectedFacebook);
}

TEST_F(Linking, OnlyALoginThatWasLinkedAlreadyAnswersTheCaller) {
    int answers = 0;
    // Adds the answer itself, so just calls with true are counted.
    const Callback<bool> count(net.get(), [&](bool linked) { answers += linked; });
    net->OtherPlatformRegist(PLATFORM_TYPE::GOOGLEPLAY, "first", count);
    Settle();
    EXPECT_EQ(answers, 0);
    // The same token again is a login that is linked already, and this time the caller hears of
    // it.
    net->OtherPlatformRegist(PLATFORM_TYPE::GOOGLEPLAY, "first", count);
    Settle();
    EXPECT_EQ(answers, 1);

    // A different token of a platform that is already linked raises a question to the player
    // instead of answering the caller.
    net->OtherPlatformRegist(PLATFORM_TYPE::GOOGLEPLAY, "second", count);
    Settle();
    EXPECT_THAT(Message(), HasSubstr("Start a new game"));
    EXPECT_EQ(answers, 1);
}

TEST_F(Linking, AnAnswerForALoginManagerThatHasGoneLinksNothing) {
    net->OtherPlatformRegist(PLATFORM_TYPE::FACEBOOK, "social-id");
    // Logs out before the link's answer can arrive, so the answer finds its manager gone and must
    // not mark the new one.
    net->ON_CLICK_LOGOUT();
    AwaitNewLobby();
    EXPECT_FALSE(net->m_connectedFacebook);
    EXPECT_EQ(net->m_currentLoginPlatformType, PLATFORM_TYPE::GUEST);
}

TEST_F(Linking, AnAppleLinkLeadsBackToItsAccount) {
    // Kept as a text, since the manager it comes from is replaced twice before the comparison.
    const std::string account = net->GetAccountId();
    OpenPanel()->OnClick_AppleLogin();
    Confirm();
    EXPECT_TRUE(net->m_connectedApple);

    net->ON_CLICK_LOGOUT();
    AwaitNewLobby();
    OpenPanel()->OnClick_AppleLogin();
    Confirm();
    EXPECT_THAT(Message(), HasSubstr("already has a game"));
    // Agreeing to take up the game found under this login loads that account, which brings yet
    // another lobby.
    Confirm();
    AwaitNewLobby();
    EXPECT_EQ(net->GetAccountId(), account);
    EXPECT_EQ(net->m_currentLoginPlatformType, PLATFORM_TYPE::APPLE);
}

TEST_F(Linking, AnOldSystemIsToldThatItHasNoAppleSignIn) {
    // The message asks for iOS 13, and 12.4 lies below it.
    Settings::Apply(Data::Parse("device: {system: iOS 12.4}", "test"));
    OpenPanel()->OnClick_AppleLogin();
    EXPECT_THAT(Message(), HasSubstr("iOS 13"));
    Confirm();
    EXPECT_FALSE(net->m_connectedApple);
}

TEST_F(Linking, AnAppleErrorFailsOnlyTheLoginThatWaitsForIt) {
    SetOutcome(Service::Apple, Outcome::Fail);
    // The login is already finished, so an error from a sign-in started outside it must leave its
    // state alone.
    SignInWithApple::Static->Login(false);
    Settle();
    EXPECT_EQ(net->GetState(), NetManagerState::FINISH);

    // The same error does end the login when the login is at the step that waits for Apple.
    net->Goto(NetManagerState::APPLE_CONNECT_TRY);
    Wait(1);
    EXPECT_EQ(net->GetState(), NetManagerState::APPLE_FAIL);
}

TEST_F(Linking, ASocialProfileNeedsNothingButItsId) {
    FacebookMgr& social = FacebookMgr::Instance();
    net->SetCurrentFacebookRegistIng(true);
    // An empty text, an array instead of an object, a profile without an id and one whose id is
    // null: none may link or throw.
    for (const char* unusable : {"", "[1]", R"({"name": "Robin"})", R"({"id": null})"})
        social.GetFacebookInfo({.json = unusable});
    Settle();
    EXPECT_FALSE(net->m_connectedFacebook);

    social.GetFacebookInfo({.json = R"({"id": "77"})"});
    Settle();
    EXPECT_TRUE(net->m_connectedFacebook);
    // Joined so that one comparison shows both the name and the address to be empty.
    EXPECT_EQ(social.m_strUserName + social.GetFacebookEmail(), "");
    // The usable profile also ends the registration begun at the top of the test.
    EXPECT_FALSE(net->GetCurrentFacebookRegistIng());
}

} // namespace
} // namespace kv
