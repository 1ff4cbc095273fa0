/*
 * Tests the login from the title screen to its end against a scripted server, including the order
 * of its requests. Entries in the server's script replace single answers, and the service behind
 * it holds the players, so tests can check both the state the login reaches and what it did to the
 * stored data. Going back to the title and logging in again plays a returning player. Some tests
 * also capture the log or the console.
 */
#include "platform/QvNetManager.h"

#include "data/GameSaveData.h"
#include "data/QvInven.h"
#include "engine/storage/Preferences.h"
#include "framework/QvApplication.h"
#include "sdk/desktop/Simulation.h"
#include "server/OnlineTest.h"
#include "server/QvServer.h"

namespace kv {
namespace {

using State = QvNetManager::State;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Login : public OnlineTest {
protected:
    // States from FINISH upwards are final, whether success or failure. The 70 seconds leave room
    // for a sign-in that has to time out, and the extra 1.1 seconds let the popup of a failure
    // appear.
    static State Outcome() {
        RunUntil([] { return QvNetManager::Static->GetState() >= State::FINISH; }, 70);
        RunSeconds(1.1f);
        return QvNetManager::Static->GetState();
    }

    // What the game's console shows, with --verbose or without, over a new game's login and a returning one's.
    std::string PrintedOverTwoLogins(bool verbose) {
        // Takes away the current sink so that lines go to the console, and keeps it to be put back
        // at the end.
        const Log::Sink outer = Log::Redirect({});
        Log::ShowDebug(verbose);
        // Capturing begins before the first login, so the lines of both logins are in the result.
        testing::internal::CaptureStderr();
        LogIn();
        GoBackToTitle();
        LogIn();
        std::string printed = testing::internal::GetCapturedStderr();
        Log::ShowDebug(false);
        Log::Redirect(outer);
        return printed;
    }
};

TEST_F(Login, ANewGuestUploadsANewGameAndAReturningOneUploadsNothing) {
    // Gold left on the device from before the login must not get into the new game, which is
    // checked below against the default amount.
    QvInven::Static->haveGold = 99999;
    LogIn();
    EXPECT_THAT(server.TakeLines(),
                ElementsAre("GET board", "POST /auth", "GET /player", "POST /player", "POST /inven", "GET /attend",
                            "GET /admin/event", "GET /admin/item", "GET /admin/attend", "GET /regist/user"));
    EXPECT_EQ(server.service.GetPlayer(1).gold, QvInven::Static->goldDefault);
    // The guest's id has the form of a random UUID, with version digit 4 and a variant digit from
    // 8 to b.
    EXPECT_THAT(Preferences::GetString(QvNetManager::kGuestIdKey),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));

    // More than 32 bits can hold, so the amount survives only if it stays 64 bits wide all the
    // way.
    server.service.EditPlayer(1, [](backend::Player& player) { player.gold = 5'000'000'000; });
    // A stored platform that is not recognised must not stop the login or lead to another account.
    QvNetManager::SetStringLastLoginPlatformType("unheard of");
    GoBackToTitle();
    LogIn();
    // The two uploads are gone and the inventory is read instead. A POST here would overwrite the
    // server's game with the device's.
    EXPECT_THAT(server.TakeLines(),
                ElementsAre("GET board", "POST /auth", "GET /player", "GET /inven", "GET /attend", "GET /admin/event",
                            "GET /admin/item", "GET /admin/attend", "GET /regist/user"));
    EXPECT_EQ(QvNetManager::Static->accountIdx, 1);
    EXPECT_EQ(QvInven::Static->haveGold, 5'000'000'000);
}

TEST_F(Login, AFaultyStepEndsInTheFailurePopupAndOverwritesNothing) {
    LogIn();
    // A mark on the stored player: an upload made by one of the faulty logins would replace it.
    server.service.EditPlayer(1, [](backend::Player& player) { player.wave = 40; });
    const std::pair<std::string, std::string> cases[] = {
        {"GET /player", R"({"success":false})"},
        {"GET /attend", R"({"success":true})"},
        {"GET board", R"({"message":{"status":0,"serverurl":"not an address"}})"},
    };
    for (const auto& [line, answer] : cases) {
        GoBackToTitle();
        // Assigning the whole script drops the fault of the case before, so each login meets a
        // single one.
        server.script = {{line, {200, answer}}};
        StartLogin();
        EXPECT_EQ(Outcome(), State::CONNECT_FAIL) << line;
        EXPECT_TRUE(Shows(10222)) << line;
    }
    EXPECT_EQ(server.service.GetPlayer(1).wave, 40);

    // Cancelling hides the popup for a moment, but it returns because the state has not changed.
    QvNetManager::Static->ON_CLICK_CANCEL();
    EXPECT_FALSE(Shows(10222));
    EXPECT_TRUE(RunUntil([] { return Shows(10222); }, 1.1f)) << "a failure is final";
}

TEST_F(Login, SurvivesAnyAnswerToAnyOfItsSteps) {
    LogIn();
    for (const char* line : {"POST /auth", "GET /player", "GET /inven", "GET /attend", "GET /admin/event",
                             "GET /admin/item", "GET /admin/attend", "GET /regist/user"}) {
        // An empty body, an object without fields, bytes that are not valid JSON, and a
        // well-formed success full of missing or impossible values. Each is tried at each of the
        // eight steps, which makes 32 logins.
        for (const char* answer :
             {"", "{}", "\xff[", R"({"success":true,"signed":true,"level":-5,"attend":{},"items":[{},{"item_type":90}],
                                    "events":[{"type":99}],"attends":[{}],"platforms":["9"]})"}) {
            GoBackToTitle();
            server.script = {{line, {200, answer}}};
            StartLogin();
            // Either a final state or this message counts as settled, as some answers leave the
            // login waiting for the player.
            const auto settled = [] { return QvNetManager::Static->GetState() >= State::FINISH || Shows(10217); };
            EXPECT_TRUE(RunUntil(settled)) << line << ": " << answer;
            // Keeps the game running a little longer, so trouble that follows the settled state
            // still falls into its own case.
            RunSeconds(1.1f);
        }
    }
}

TEST_F(Login, ARefusedAccountIsToldWhy) {
    // The braces in the first message must reach the player as they are, so the server's text may
    // not be used as a format. An empty message is replaced by a text naming the failed field.
    for (const auto& [message, shown] : {std::pair{"Banned {0}", "Banned {0}"}, {"", "userAuth.success = false"}}) {
        GoBackToTitle();
        server.script["POST /auth"] = {200, fmt::format(R"({{"success":false,"message":"{}"}})", message)};
        StartLogin();
        EXPECT_EQ(Outcome(), State::USERAUTH_FAIL);
        EXPECT_TRUE(Shows(shown));
    }
}

TEST_F(Login, ASocialSignInThatNeverAnswersTimesOutAndLeavesTheNextStartToGamesServices) {
    sdk::Simulation::SetOutcome(sdk::Simulation::Service::Social, sdk::Simulation::Outcome::Silent);
    // The stored value sends the login to the Facebook step, where the silent service leaves it
    // waiting.
    QvNetManager::SetStringLastLoginPlatformType("4");
    StartLogin();
    // After a minute it still waits, so the limit is longer than that. Outcome then allows 70
    // seconds more for it to run out.
    RunSeconds(60);
    EXPECT_EQ(QvNetManager::Static->GetState(), State::FACEBOOK_CONNECT_TRY);
    EXPECT_EQ(Outcome(), State::FACEBOOK_FAIL);
    EXPECT_TRUE(Shows(10240));
    // The failed platform is not kept, or the next start would run into the same wait.
    EXPECT_EQ(QvNetManager::GetStringLastLoginPlatformType(), "7");
}

TEST_F(Login, ANewAccountDoesNotInheritTheGuidesOfTheOneBefore) {
    LogIn();
    QvApplication::Static->saveData->origin.guideRegister = true;
    QvApplication::Static->Save();
    // Removes the guest's id and with it the way back to account 1, while the save written above
    // is left to be found by the next login.
    Preferences::DeleteAll();
    GoBackToTitle();
    LogIn();
    EXPECT_EQ(QvNetManager::Static->accountIdx, 2);
    EXPECT_FALSE(QvApplication::Static->saveData->origin.guideRegister);
}

TEST_F(Login, NoTokenReachesTheLog) {
    std::string log;
    // Gathers lines of every level that reaches the sink, not just errors.
    const Log::Sink outer = Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
    // Failing requests are the ones whose details get logged, so two of them are made to fail.
    server.script = {{"GET /regist/user", {500}}, {"POST /inven", {500}}};
    LogIn();
    // Put back before the checks, as the redirected sink refers to a local variable.
    Log::Redirect(outer);

    // Shows that the failures were really logged, without which the two checks below would prove
    // little.
    EXPECT_THAT(log, HasSubstr("HTTP status 500"));
    // An empty token would fail this check too, since an empty text is part of any other.
    EXPECT_THAT(log, Not(HasSubstr(QvNetManager::Static->m_currentLoginToken)));
    EXPECT_THAT(log, Not(HasSubstr(QvNetManager::Static->m_server->auth->Token)));
}

TEST_F(Login, KeepsTheInventoryOutOfTheLinesThatAGameWithoutVerbosePrints) {
    EXPECT_THAT(PrintedOverTwoLogins(false), Not(HasSubstr("item_type")));
}

// The counterpart to the test above: it proves that the inventory's lines do exist and contain
// this word, so their absence there means something.
TEST_F(Login, PrintsTheInventoryUnderVerbose) {
    EXPECT_THAT(PrintedOverTwoLogins(true), HasSubstr("item_type"));
}

} // namespace
} // namespace kv
