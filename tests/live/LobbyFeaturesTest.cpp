/*
 * Drives the lobby's missions, mail, rewards, attendance, treasure box and friend list against a
 * local server. The tests call the handlers that buttons and network answers call, let time run
 * with Wait or RunUntil, and then compare the inventory, the scene's nodes and the server's echoes
 * of item actions. Faults set on the server stand for refused or unreadable answers. Because
 * requests are answered later, what a test does before its next Wait happens while earlier
 * requests are still open, and several tests depend on that.
 */
#include "backend/LocalServer.h"
#include "data/QvData.h"
#include "director/PlaySceneTest.h"
#include "engine/net/Http.h"
#include "engine/time/Calendar.h"
#include "engine/ui/Widgets.h"
#include "framework/QvSceneManager.h"
#include "framework/popups/PopupCtrl.h"
#include "framework/popups/PopupMgr.h"
#include "live/events/EventMgr.h"
#include "live/mail/MailMgr.h"
#include "live/mail/MailSlot.h"
#include "live/missions/DailyMissionMgr.h"
#include "live/rewards/RewardPopupMgr.h"
#include "live/treasure/MagicBoxMgr.h"
#include "platform/QvNetManager.h"
#include "server/QvServer.h"

namespace kv {
namespace {

class LiveLobby : public PlaySceneTest {
protected:
    // Both the node at the path and its Text are dereferenced unchecked, so the path has to exist
    // in the scene.
    static std::string TextAt(const char* path) { return Scene::Find(path, Search::All)->Get<Text>()->GetText(); }

    // Counts over the whole list of echoes, so a test either expects the total or notes the count
    // beforehand and compares the difference. The cast turns the signed count into the unsigned
    // type of the expected values.
    static size_t EchoesOf(ItemActionType action) {
        return size_t(std::ranges::count(Echoes(), action, &UserItemAction::action));
    }

    // Replaces the whole set of refused paths instead of adding to it, so an empty set lifts every
    // refusal made earlier.
    void Refuse(std::set<std::string> paths) {
        app->Server()->EditFaults([&](backend::Faults& faults) { faults.refusedPaths = {paths.begin(), paths.end()}; });
    }

    // With missions 1 (40 gold) and 3 (40 gold) complete, and the panel open on them: it would open on the welcome
    // mail, whose badge is lit before the counts come back.
    DailyMissionMgr& CompleteTwoMissions() {
        // The counts are raised before the panel is opened. Ten knights complete mission 1, and
        // the five stage clears complete mission 3.
        DailyMissionMgr& missions = *director->canvasDailyMission->Get<DailyMissionMgr>();
        missions.EVENT_DAILY_MISSION_KNIGHT_GET(10);
        // The event carries no number, so five clears take five calls.
        for (int clears = 0; clears < 5; ++clears)
            missions.EVENT_DAILY_MISSION_STAGE_CLEAR();
        director->ON_CLICK_DAILY_MISSION();
        Scene::Find("missions_tab")->Get<Toggle>()->SetOn(true);
        Wait(0.5f);
        return missions;
    }
};

// The second press on mission 1 comes while the first claim is still unanswered, and so does the
// claim of mission 3. Three presses must therefore make two grants: one is dropped as a repeat,
// while the other mission is not blocked by it.
TEST_F(LiveLobby, OverlappingMissionClaimsPayOnceEach) {
    DailyMissionMgr& missions = CompleteTwoMissions();
    // Read after the missions are completed, so the difference holds nothing but the claims.
    const int64_t before = inven->haveGold;
    missions.OnClick_GetReward_1();
    missions.OnClick_GetReward_1();
    missions.OnClick_GetReward_3();
    Wait(2);

    EXPECT_EQ(EchoesOf(ItemActionType::DAILY_MISSION_REWARD), 2u);
    // Each mission pays the minimum gold of stage 1. At 40 gold apiece that adds 80, and a doubled
    // claim would show as 120.
    EXPECT_EQ(inven->haveGold, before + 2 * QvData::Static->GetRecentStageMinGold(1));
    EXPECT_TRUE(Scene::Find("missions/knights/done") && Scene::Find("missions/waves/done"));
}

TEST_F(LiveLobby, AMissionWhoseGrantWasRefusedCanBeClaimedAgain) {
    DailyMissionMgr& missions = CompleteTwoMissions();
    // The grant goes through this path, so the claim of mission 1 fails while the mission itself
    // stays complete.
    Refuse({"/item"});
    missions.OnClick_GetReward_1();
    Wait(0.5f);
    Refuse({});
    missions.OnClick_GetReward_3();
    Wait(0.5f);
    // The later success of mission 3 must not mark the refused mission as done along with it.
    EXPECT_FALSE(Scene::Find("missions/knights/done"));
    EXPECT_TRUE(Scene::Find("missions/waves/done"));

    missions.EVENT_NET_RECEIVE_DAILY_MISSION_STATUS({}); // without a record, and so ignored
    // With the refusal lifted, the same button has to work again, so a failed claim may not leave
    // its mission locked as pending or as received.
    missions.OnClick_GetReward_1();
    Wait(0.5f);
    EXPECT_TRUE(Scene::Find("missions/knights/done"));
}

// Uses a manager of its own on a new node, since the one in the scene has had its status from the
// server. Events and clicks that come before a status must pass without a request, a popup or a
// crash.
TEST_F(LiveLobby, MissionsWithoutAStatusCountClaimAndDrawNothing) {
    const Ref<Node> panel = Node::Create("no status yet");
    // Hidden before the component is added, so the manager is created on an inactive node.
    panel->Hide();
    DailyMissionMgr& missions = *panel->Add<DailyMissionMgr>();
    missions.EVENT_EVENT_OPEN(eEVENT::GOLD_DOUBLE);
    missions.EVENT_DAILY_MISSION_STAGE_CLEAR();
    missions.OnClick_GetReward_1();
    missions.OnClick_OpenMissionCompletePopup();
    // Checked without a Wait: a request sent by one of the calls above would still be in flight
    // here.
    EXPECT_EQ(Http::InFlight(), 0);
    EXPECT_FALSE(director->canvasDailyMissionCompletePopup->IsActive());
}

TEST_F(LiveLobby, ALongMailListKeepsItsOrderAndLengthWhileRowsExpire) {
    director->ON_CLICK_DAILY_MISSION();
    Scene::Find("mail_tab")->Get<Toggle>()->SetOn(true);
    Wait(0.5f);

    QwSocket::UserInboxListResponse answer{{.success = true}, {}};
    for (uint64_t index = 1; index <= 305; ++index) {
        // Mails 304 and 200 are about to expire and the others have 1000 seconds left. One sits
        // near the top and one in the middle, so a gap in either place would show.
        const uint64_t secondsLeft = index == 304 || index == 200 ? 3 : 1000;
        answer.inboxs.push_back({.inbox_idx = index, .item_type = ItemType::GOLD, .expired_second = secondsLeft});
    }
    MailMgr& mailbox = *director->canvasDailyMission->Get<MailMgr>();
    mailbox.EVENT_NET_RECEIVE_INBOX_LIST(answer);
    // No mail has this index, and deleting it must leave the rows as they are.
    mailbox.DeleteSlot(9999);

    std::vector<uint64_t> shown;
    for (const Ref<MailSlot>& row : mailbox.node->GetAllInChildren<MailSlot>())
        shown.push_back(row->m_ulInboxIdx);
    ASSERT_EQ(shown.size(), MailMgr::MaxSlotCount);
    // Looks for a neighbouring pair whose left index is less than or equal to the right one.
    // Finding none proves that the order is strictly descending, which rules out duplicates as
    // well.
    EXPECT_EQ(std::ranges::adjacent_find(shown, std::less_equal()), shown.end());
    // Mail 304 would stand here if it had kept its row.
    EXPECT_EQ(shown[1], 303u);
    // From 305 down to 4 there are 302 indexes, and without 304 and 200 that makes 300 rows. The
    // expired mails therefore give their places to older ones, and 3, 2 and 1 fall beyond the
    // limit.
    EXPECT_EQ(shown.back(), 4u);
}

// A list asked for before a claim, as leaving a battle asks for one, can arrive after the claim's answer.
TEST_F(LiveLobby, AListThatArrivesAfterAClaimDoesNotBringTheReceivedMailBack) {
    MailMgr& mailbox = *director->canvasDailyMission->Get<MailMgr>();
    const QwSocket::UserInbox gold{
        .inbox_idx = 1, .item_type = ItemType::GOLD, .item_qty = 1000, .expired_second = 1000};
    const QwSocket::UserInbox gems{.inbox_idx = 2, .item_type = ItemType::GEM, .item_qty = 5, .expired_second = 1000};
    // One snapshot serves as both the first list and the late one, so the second delivery still
    // names the gold that was received in between.
    const QwSocket::UserInboxListResponse before{{.success = true}, {gold, gems}};
    mailbox.EVENT_NET_RECEIVE_INBOX_LIST(before);
    mailbox.EVENT_NET_RECEIVE_INBOX_ITEM({{.success = true}, gold});
    mailbox.EVENT_NET_RECEIVE_INBOX_LIST(before);

    std::vector<uint64_t> listed;
    for (const QwSocket::UserInbox& mail : mailbox.Listed())
        listed.push_back(mail.inbox_idx);
    // The gems must remain, so a late list is not thrown away as a whole: just the mail already
    // received is left out of it.
    EXPECT_EQ(listed, std::vector<uint64_t>{2});
}

TEST_F(LiveLobby, AMailOfGoodsThatTheServerDoesNotKnowIsNotSentBackToIt) {
    MailMgr& mailbox = *director->canvasDailyMission->Get<MailMgr>();
    mailbox.EVENT_NET_RECEIVE_INBOX_ITEM(
        {{.success = true}, {.inbox_idx = 1, .item_type = ItemType(7), .item_qty = 5}});
    // Long enough for a refused request to bring up a popup, which the next check would find.
    Wait(3);
    EXPECT_TRUE(Scene::FindAll(PopupCtrl::StaticClass(), Search::ActiveOnly).empty())
        << "a row that the server refuses would be tried until the player gives up";

    const int64_t gold = inven->haveGold;
    // A mail of a known kind shows that the path from mail to inventory still works after the odd
    // one.
    QvNetManager::Static->m_server->GetInboxItem(1); // the new account's first mail: gold
    Wait(1);
    // The count covers the whole test, so it also proves that the first mail sent no grant.
    EXPECT_EQ(EchoesOf(ItemActionType::POST), 1u);
    EXPECT_GT(inven->haveGold, gold);
}

// Goods are granted when their popup appears, not when it is confirmed, and the next reward waits
// until the one before is closed.
TEST_F(LiveLobby, QueuedRewardsAreGrantedAsTheyAreShown) {
    const int32_t gems = inven->haveGem;
    RewardPopupMgr::Static->ShowRewardPopup(
        true, {UserItem(ItemType::GEM, 0, 0, 5, 2, 0, 0), UserItem(ItemType::SPECIAL, 50001, 0, 1, 0, 0, 0)});
    // The item carries 5 and 2 gems, and both parts are credited: 7 in all, before any click.
    EXPECT_EQ(inven->haveGem, gems + 7);
    EXPECT_EQ(TextAt("Reward/explanation"), "Gems received!");
    EXPECT_FALSE(inven->HaveWeapon(50001));

    // Closing the gems brings up the queued special, and that is the moment it enters the
    // inventory.
    Scene::Find("Reward/ok")->Get<Button>()->Click();
    EXPECT_TRUE(inven->HaveWeapon(50001));
    EXPECT_EQ(TextAt("Reward/explanation"), "");
}

// Only a popup that may hold goods on their way keeps the game from being compared with the server: the reward popup
// while goods wait behind it to be granted, and the network popup, whose request the server may have taken.
TEST_F(LiveLobby, APopupHoldsGoodsOnlyWhileSomethingIsOnItsWay) {
    const QvSceneManager& scenes = *QvSceneManager::Static;
    // An open panel counts as a popup but holds no goods, so the two queries must give different
    // answers.
    director->ON_CLICK_KNIGHT_MANAGE(true);
    EXPECT_GT(scenes.PopupCount(), 0);
    EXPECT_FALSE(scenes.PopupHoldsGoods()) << "the knight panel";
    director->ON_CLICK_KNIGHT_CONFIRM();

    RewardPopupMgr::Static->ShowRewardPopup(
        true, {UserItem(ItemType::GEM, 0, 0, 5, 0, 0, 0), UserItem(ItemType::GOLD, 0, 0, 5, 0, 0, 0)});
    EXPECT_TRUE(scenes.PopupHoldsGoods()) << "the gold waits behind the gems";
    // Brings up the gold, the last in the queue. Nothing waits behind it any more, although its
    // popup is still open.
    Scene::Find("Reward/ok")->Get<Button>()->Click();
    EXPECT_FALSE(scenes.PopupHoldsGoods()) << "the gold is granted as it is shown";
    Scene::Find("Reward/ok")->Get<Button>()->Click();

    // With false as the first argument the popup merely displays a reward, so even a second one in
    // the queue does not count as goods on their way.
    RewardPopupMgr::Static->ShowRewardPopup(false, eREWARD_TYPE::GEM, 1, 0, 0, 0);
    RewardPopupMgr::Static->ShowRewardPopup(false, eREWARD_TYPE::GEM, 1, 0, 0, 0);
    EXPECT_FALSE(scenes.PopupHoldsGoods()) << "rewards that their callers grant";
    Scene::Find("Reward/ok")->Get<Button>()->Click();

    PopupMgr::Static->CreateNetworkConnectionAsyncPopup();
    EXPECT_TRUE(scenes.PopupHoldsGoods()) << "the network popup";
}

// The sentences are put together differently in each language. An empty part would leave two
// blanks side by side, or one at either end.
TEST_F(LiveLobby, ARewardIsExplainedWithOneBlankBetweenItsWordsInEveryLanguage) {
    using enum SystemLanguage;
    const auto blanksOf = [](std::string text) {
        // A no-break space takes two bytes in UTF-8, hence the length of 2. Every pass removes one
        // of them, so the loop ends.
        for (size_t at; (at = text.find("\u00a0")) != std::string::npos;)
            text.replace(at, 2, " ");
        return text;
    };
    // Pairs of kind and id. They cover rewards without an id, an id with a name of its own, one
    // without, and two coupons.
    const std::pair<eREWARD_TYPE, int32_t> rewards[] = {{eREWARD_TYPE::GOLD, 0},
                                                        {eREWARD_TYPE::GEM, 0},
                                                        {eREWARD_TYPE::BULLET, 10001},
                                                        {eREWARD_TYPE::BULLET, 99999}, // named by its kind
                                                        {eREWARD_TYPE::UPGRADE_COUPON_CANNONBALL, 1},
                                                        {eREWARD_TYPE::UPGRADE_COUPON_HERO, 2}};
    for (const SystemLanguage language :
         {Korean, English, Chinese, Japanese, Spanish, French, Italian, German, Portuguese, Turkish, Arabic}) {
        // Set before the popup is shown, because the explanation is written in the language
        // selected at that time.
        QvData::Static->languageSelected = language;
        for (const auto& [kind, id] : rewards) {
            RewardPopupMgr::Static->ShowRewardPopup(false, kind, 1, id, 1, 0);
            const std::string text = blanksOf(TextAt("Reward/explanation"));
            // An empty text would pass both checks below.
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find("  "), std::string::npos) << EnumName(language) << ": '" << text << "'";
            EXPECT_FALSE(text.starts_with(' ') || text.ends_with(' ')) << EnumName(language) << ": '" << text << "'";
        }
    }
}

TEST_F(LiveLobby, AttendancePresentsNothingUnconfirmedAndIgnoresADayOffTheTrack) {
    // The next day makes another gift due.
    Calendar::SetUtcNow(Calendar::UtcNow() + TimeSpan::FromDays(1));
    Refuse({"/item"});
    director->ON_CLICK_ATTENDANCE();
    Wait(0.5f);
    director->ON_CLICK_ATTENDANCE_CLOSE();
    // The grant was refused, so no reward may be presented, not even after the attendance panel is
    // closed.
    EXPECT_FALSE(Scene::Find("Rewards/Reward"));

    // With this status there is no day to show, so the request to open must leave the panel
    // closed.
    EventMgr::Instance()->SetAttendanceStatus(6, 0);
    director->ON_CLICK_ATTENDANCE();
    EXPECT_FALSE(director->canvasAttendance->IsActive());
}

TEST_F(LiveLobby, OnANewDayTheGiftsThatCannotReadTheirStatusCloseWithNothingClaimedAndReadItAtTheNextOpening) {
    // Earlier claims may already be among the echoes, so later checks are relative to this count.
    const size_t claimed = EchoesOf(ItemActionType::ATTENDANCE_REWARD);
    Calendar::SetUtcNow(Calendar::UtcNow() + TimeSpan::FromDays(1));
    app->Server()->EditFaults([](backend::Faults& faults) { faults.hollowPaths = {"/attend"}; });
    director->ON_CLICK_ATTENDANCE();
    // The panel has to close by itself: nothing in the test presses its close button.
    EXPECT_TRUE(RunUntil([&] { return !director->canvasAttendance->IsActive(); }, 5));
    // Leaves time for a belated claim to show up before the count is compared.
    Wait(1);
    EXPECT_EQ(EchoesOf(ItemActionType::ATTENDANCE_REWARD), claimed);
    EXPECT_FALSE(Scene::Find("Rewards/Reward"));
    // The status must not pass for today's, or the next opening would trust it instead of asking
    // again.
    EXPECT_FALSE(EventMgr::Instance()->IsAttendanceStatusOfToday());

    app->Server()->EditFaults([](backend::Faults& faults) { faults.hollowPaths.clear(); });
    director->ON_CLICK_ATTENDANCE();
    // Exactly one more claim: the failed opening leaves none behind to be made up for.
    EXPECT_TRUE(RunUntil([&] { return EchoesOf(ItemActionType::ATTENDANCE_REWARD) == claimed + 1; }, 5));
    EXPECT_TRUE(director->canvasAttendance->Find("day2/check")->IsActiveInHierarchy());
}

TEST_F(LiveLobby, TheBoxValuesTimeAwayAtTheMeanRateAndFillsToItsCaps) {
    // The box earns a fifth of a wave's minimum gold per hour.
    const auto perHour = [](int wave) { return float(QvData::Static->GetRecentStageMinGold(wave)) / 5; };
    MagicBoxMgr& box = *MagicBoxMgr::Static;
    inven->waveCurrent = 12;
    // One hour away that began at wave 2 and ended at wave 12 is paid at the mean of both hourly
    // rates, not at the current one.
    box.SetMagicBoxStatus({{.success = true}, {.seconds = 3600, .stages = 2}});
    EXPECT_NEAR(box.StockGoldAmount(), (perHour(2) + perHour(12)) / 2, 0.01f);

    // 28798 seconds is two short of eight hours, and five more would make 28803. The expected gold
    // stands for 8 hours and 1 second, or 28801, so the stock has to stop filling during the Wait.
    // Both waves are 12 here, which makes the mean rate equal to perHour(12).
    box.SetMagicBoxStatus({{.success = true}, {.seconds = 28798, .stages = 12}});
    Wait(5);
    // Compared exactly because the value is the cap itself, while the gold is a product and gets a
    // tolerance.
    EXPECT_EQ(box.StockGemAmount(), 8.01f);
    EXPECT_NEAR(box.StockGoldAmount(), perHour(12) * (8 + 1.0f / 3600), 0.01f);
}

TEST_F(LiveLobby, AHeroWhoSitsOutIsStillThePlayersChampion) {
    // The excluded hero is the one added by the test, and its id is also the portrait expected
    // below.
    inven->AddSpecial(50001, 1)->exclude = true;
    director->ON_CLICK_FRIEND_LIST(false);
    EXPECT_TRUE(RunUntil([&] { return inven->portrait == 50001; }, 5)); // once the server has taken it
    EXPECT_TRUE(Scene::Find("Friends/own/change"));
}

} // namespace
} // namespace kv
