/*
 * Follows an item change from RequestServerConfirm to the server and back as an echo, through lost
 * answers, refusals, a second login and a change of account. Most tests compare three things: the
 * echoes the game received, the popups on the screen and the gold that the service holds. The
 * tests under CallPolicies use the same fixture for the network manager's other calls, to show
 * which of them ask the player to try again and which give up quietly.
 */
#include "server/ServerConfirmMgr.h"

#include "data/QvInven.h"
#include "framework/JxEventListener.h"
#include "platform/QvNetManager.h"
#include "server/OnlineTest.h"
#include "server/QvServer.h"

namespace kv {
namespace {

using enum ItemActionType;
using testing::ElementsAre;

// Ids in the game's string table; Shows looks up their text and searches the visible labels for
// it.
constexpr int32_t kNetworkTrouble = 10217;
constexpr int32_t kDuplicateLogin = 10291;

class ItemConfirmation : public OnlineTest {
protected:
    ItemConfirmation() {
        LogIn();
        // Drops the login's own requests, so that the counts in the tests cover only what they
        // send themselves.
        server.heard.clear();
        startingGold = ServerGold();
        // With game time standing still, tries and popups have to get on without it.
        Time::SetScale(0); // as in the shop
    }

    static void Buy() {
        ServerConfirmMgr::Static->RequestServerConfirm(BULLET_PURCHASE, UserItem::Amount(ItemType::GOLD, -100));
    }

    int64_t ServerGold() { return server.service.GetPlayer(1).gold; }

    int64_t startingGold = 0;
};

// Both purchases are under way before the first frame runs. They carry equal rows and still must
// not be merged: two echoes, and 200 gold less on the server.
TEST_F(ItemConfirmation, TwoIdenticalPurchasesCountTwiceBehindOneSpinner) {
    Buy();
    Buy();
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(echoes.empty());
    RunFrames(2);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_EQ(echoes.size(), 2);
    EXPECT_EQ(ServerGold(), startingGold - 200);
}

TEST_F(ItemConfirmation, APurchaseWhoseAnswersAreLostCountsOnceEvenWhenThePlayerResendsIt) {
    // The first ten tries use up ten of the twelve and bring the box. After the OK two more
    // answers are lost and the next one arrives. The service carried out the request behind every
    // lost answer, yet the gold falls by 100 only, because it recognises the repeats.
    server.answersToLose = 12;
    Buy();
    RunSeconds(0.9f);
    EXPECT_FALSE(Shows(kNetworkTrouble));
    RunSeconds(1);
    EXPECT_EQ(server.heard.size(), 10);
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(Shows(kNetworkTrouble));
    EXPECT_TRUE(echoes.empty());

    PressNetworkOk();
    ASSERT_EQ(echoes.size(), 1);
    EXPECT_THAT(echoes[0].items, ElementsAre(UserItem::Amount(ItemType::GOLD, -100)));
    EXPECT_EQ(ServerGold(), startingGold - 100);
}

TEST_F(ItemConfirmation, ARefusalIsSilent) {
    ServerConfirmMgr::Static->RequestServerConfirm(BULLET_PURCHASE, UserItem::Amount(ItemType::GOLD, -1'000'000));
    RunSeconds(0.5f);
    // A refusal is an answer like any other, so the request is not tried again.
    EXPECT_EQ(server.heard.size(), 1);
    EXPECT_TRUE(echoes.empty());
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(ItemConfirmation, ALoginElsewhereTurnsTheNextPurchaseIntoTheDuplicateLoginBox) {
    // Goes straight to the service and not through the socket, so the client learns nothing of
    // this login until its next request.
    server.service.Serve({.method = "POST",
                          .path = "/auth",
                          .body = R"({"platform_type":"5","account_name":""})",
                          .bearer = QvNetManager::Static->m_currentLoginToken});
    Buy();
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows(kDuplicateLogin));
    EXPECT_TRUE(echoes.empty());
    EXPECT_EQ(ServerGold(), startingGold);
}

TEST_F(ItemConfirmation, ARescueIsEchoedAtOnceAndKeptForTheNextReport) {
    const UserItem knight(ItemType::BULLET_ID, 10002, 0, 1, 0, 0, 0);
    ServerConfirmMgr::Static->RequestServerConfirm(BULLET_RESCUE, knight);
    // No frame has run, so the echo came from inside the call and without the server.
    EXPECT_EQ(echoes.size(), 1);
    EXPECT_THAT(ServerConfirmMgr::Static->princessBackUp.items, ElementsAre(knight));

    // A request without rows sends nothing. The empty list of heard requests also proves that the
    // rescue itself was not sent.
    ServerConfirmMgr::Static->RequestServerConfirm(BULLET_PURCHASE, std::vector<UserItem>());
    RunFrames(2);
    EXPECT_TRUE(server.heard.empty());
}

TEST_F(ItemConfirmation, RequestsEndWithTheirAccountAndTakeTheirPopupsAlong) {
    server.script["GET /inbox"] = {200, ""};
    QvNetManager::Static->GetInboxList();
    RunFrames(2);
    EXPECT_TRUE(Shows(kNetworkTrouble)) << "an answer without a record is not tried again";

    // A second of latency keeps the next two calls in flight. Their popups and the inbox's box
    // make the three counted below.
    Http::SetLatency(1);
    Buy();
    QvNetManager::Static->Send_DailyMissionStatus();
    EXPECT_EQ(PopupCount(), 3);
    GoBackToTitle();
    RunFrames();
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(ServerConfirmMgr::Static);

    // Both are put back so that the second login can finish; the old purchase must not be echoed
    // into it.
    Http::SetLatency(0);
    Time::SetScale(1);
    LogIn();
    EXPECT_TRUE(echoes.empty());
}

TEST_F(ItemConfirmation, AnUnsentChangeIsNotResentForTheNextAccount) {
    // A scripted answer keeps the request from the service, so this purchase is not carried out
    // there.
    server.script["POST /item"] = {503};
    Buy();
    RunSeconds(2);
    ASSERT_TRUE(Shows(kNetworkTrouble));
    server.script.clear();

    GoBackToTitle();
    Time::SetScale(1);
    LogIn();
    EXPECT_EQ(PopupCount(), 0);
    // This is the signal that starts waiting calls over. Had the old account's purchase been kept,
    // it would now be sent and echoed.
    JxEventListener::Broadcast("ON_CLICK_NETWORK_CONNECTION_OK");
    RunFrames(2);
    EXPECT_TRUE(echoes.empty());
}

using CallPolicies = ItemConfirmation;

TEST_F(CallPolicies, OneOkStartsEveryWaitingCallOver) {
    // One call fails by its status, the other by a body that is not valid JSON. Both are tried ten
    // times, hence 20 lines, and each then waits behind a popup of its own.
    server.script = {{"GET /inbox", {503}}, {"GET /mission", {200, "{"}}};
    const Task<> inbox = QvNetManager::Static->GetInboxListAsync();
    const Task<> missions = QvNetManager::Static->m_server->GetDailyMissionStatus();
    RunSeconds(5);
    EXPECT_EQ(server.TakeLines().size(), 20);
    EXPECT_EQ(PopupCount(), 2);

    server.script.clear();
    PressNetworkOk();
    EXPECT_TRUE(inbox.Done() && missions.Done());
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(CallPolicies, MissionProgressAndTheInventoryUploadGiveUpUnseen) {
    server.script = {{"POST /mission/cnt", {503}}, {"POST /inven", {503}}};
    QvNetManager::Static->Send_DailyMissionProgress(1, 1);
    const Task<> upload = QvNetManager::Static->m_server->UpdateInven();
    EXPECT_FALSE(RunUntil([] { return PopupCount() > 0; }, 3));
    // The upload ends normally although the server refused it: whoever awaits it sees no error.
    EXPECT_NO_THROW(upload.Result());
    const std::vector<std::string> lines = server.TakeLines();
    // Progress is tried ten times before it is given up, the upload just once.
    EXPECT_EQ(std::ranges::count(lines, "POST /mission/cnt"), 10);
    EXPECT_EQ(std::ranges::count(lines, "POST /inven"), 1);
}

TEST_F(CallPolicies, FriendRequestsCarryAtMostAHundredIdsAndTheLendersPoints) {
    QvNetManager::Static->GetSocialFriendList_ByPlatformIdList(std::vector<std::string>(150, "x"));
    QvInven::Static->SetSocialFriend({.account_idx = 77}, true);
    QvNetManager::Static->SetSocialBorrow();
    RunFrames(2);
    ASSERT_EQ(server.heard.size(), 2);
    // Each id is a single x, so counting that letter in the target counts the ids sent: 100 of the
    // 150.
    EXPECT_EQ(std::ranges::count(server.heard[0].target, 'x'), 100);
    EXPECT_EQ(server.heard[1].body, R"({"friend_idx":77,"point":4})");
}

} // namespace
} // namespace kv
