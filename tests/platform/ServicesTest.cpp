/*
 * Drives the ad helper, the games service and the web view through simulated phone services and
 * checks what the game hears back. The ad tests set each service's outcome, pass the helper a
 * listener that appends its answer to a shared list, let time pass and compare that list. Answers
 * add up within a test, so the tests that loop over cases clear the list before each one.
 */
#include "engine/storage/Preferences.h"
#include "platform/PhoneTest.h"
#include "platform/dialogs/QvWebView.h"
#include "platform/services/JxAdHelper.h"
#include "platform/services/JxGPGS.h"
#include "sdk/desktop/PhoneSheet.h"

namespace kv {
namespace {

using testing::ElementsAre;

class Services : public PhoneTest {
protected:
    // Keeps the answers in order and without merging them, so a second answer to one request shows
    // up as an extra element.
    Callback<bool> Listener() {
        return {director.get(), [this](bool result) { results.push_back(result); }};
    }

    void SignIn() {
        games->Login();
        Settle();
    }

    Ref<JxAdHelper> ads = JxAdHelper::Static;
    Ref<JxGPGS> games = JxGPGS::Static;
    std::vector<bool> results;
};

TEST_F(Services, AVideoComesFromTheFirstNetworkThatHasOneAndAnswersOnce) {
    // An empty list means that neither network has a video: IsThereAds is false and the listener
    // stays uncalled. Fail is not the same as Silent. Fail then Succeed gives one false, since the
    // first network had a video and the second is not tried; Silent then Succeed gives true from
    // the second.
    const struct {
        Outcome first, second;
        std::vector<bool> heard;
    } cases[] = {
        {Outcome::Succeed, Outcome::Fail, {true}},   {Outcome::Fail, Outcome::Succeed, {false}},
        {Outcome::Silent, Outcome::Succeed, {true}}, {Outcome::Silent, Outcome::Fail, {false}},
        {Outcome::Silent, Outcome::Silent, {}},
    };
    for (const auto& [first, second, heard] : cases) {
        SetOutcome(Service::AdsA, first);
        SetOutcome(Service::AdsB, second);
        results.clear();
        EXPECT_EQ(ads->IsThereAds(), !heard.empty());
        ads->PlayAds(Listener());
        Wait(6.5f); // until a played video has been replaced
        EXPECT_EQ(results, heard);
    }
}

TEST_F(Services, AMissingInterstitialIsOverAtOnceAndANewRequestReplacesTheOld) {
    SetOutcome(Service::Interstitial, Outcome::Silent);
    ads->PlayAdsInterstitial(Listener());
    // Checked without a wait: the answer has to come inside the call itself, and a missing
    // interstitial answers true.
    EXPECT_THAT(results, ElementsAre(true));

    SetOutcome(Service::AdsA, Outcome::Fail);
    ads->PlayAds({director.get(), [](bool) { ADD_FAILURE() << "it was replaced"; }});
    ads->PlayAds(Listener());
    Settle();
    // The list was not cleared, so the true is still the interstitial's and the false is the
    // failed video's.
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(Services, AnAdWaitsForItsCloseAndOnlyAVideoIsLostBySkipping) {
    constexpr Vec2 kLeave{360, 112};
    const struct {
        Service service;
        // Leaving a video after 1 s gives false and after 9 s gives true, while an interstitial
        // gives true either way.
        float watched; // seconds before the player leaves
        bool heard;
    } cases[] = {
        {Service::AdsA, 1, false},
        {Service::AdsA, 9, true},
        {Service::Interstitial, 1, true},
        {Service::Interstitial, 9, true},
    };
    for (const auto& [service, watched, heard] : cases) {
        SetOutcome(service, Outcome::Ask);
        results.clear();
        if (service == Service::Interstitial)
            ads->PlayAdsInterstitial(Listener());
        else
            ads->PlayAds(Listener());
        Wait(watched);
        // Even after 9 s the sheet is still open and nothing has been heard; it is the touch that
        // brings the answer.
        EXPECT_TRUE(results.empty());
        ASSERT_TRUE(Scene::FindComponent<PhoneSheet>());
        Touch({kLeave});
        Settle();
        EXPECT_THAT(results, ElementsAre(heard)) << int(service) << " after " << watched << " s";
        EXPECT_FALSE(Scene::FindComponent<PhoneSheet>());
        Wait(6.5f); // for the interstitial to load again
    }
}

TEST_F(Services, AchievementsAreReportedOnlyWhileSignedInAndUntilTheyAreComplete) {
    // Reported before the sign-in, so it must leave no trace: with 500 counted, the wave 10
    // achievement would no longer be open below.
    games->ReportAchievementStage(500);
    SignIn();
    EXPECT_TRUE(games->IsValidAchievement("Clear_wave_10"));

    // 49 completes wave 10 but falls short of wave 50, and 99 meets level 99 exactly. Signing out
    // and in again shows that completion outlasts the session.
    games->ReportAchievementStage(49);
    games->ReportAchievementLevel(99);
    games->Logout();
    SignIn();
    EXPECT_FALSE(games->IsValidAchievement("Clear_wave_10"));
    EXPECT_TRUE(games->IsValidAchievement("Clear_wave_50"));
    EXPECT_FALSE(games->IsValidAchievement("Reach_level_99"));
}

TEST_F(Services, ASignOutOnTheServicesOwnScreenIsNoticedOnTheWayBack) {
    SignIn();
    games->ShowLeaderboard();
    Settle();
    // Goes past JxGPGS, which can notice the sign-out only once the touch closes the sheet.
    sdk::GamesService::SignOut();
    Touch({{360, 112}});
    Settle();
    EXPECT_EQ(Preferences::GetInt("STATE_LOG_OUT", 0), 1);
}

TEST_F(Services, OnlyTheExactMessageClosesAWebPage) {
    SetOutcome(Service::Web, Outcome::Silent);
    QvWebView::OpenWebView("https://example.org", 0, 0, 0, 0);
    const Ref<QvWebView> view = Scene::FindComponent<QvWebView>();
    view->OnMessage("Close");
    Frame();
    // The reference turns false once its component is destroyed; the frame before each check gives
    // a close the time to take effect.
    ASSERT_TRUE(view);
    view->OnMessage("close");
    Frame();
    EXPECT_FALSE(view);
}

} // namespace
} // namespace kv
