#include "backend/LocalServer.h"
#include "data/QvData.h"
#include "director/PlaySceneTest.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"
#include "engine/ui/Widgets.h"
#include "live/events/EventMgr.h"
#include "live/mail/MailMgr.h"
#include "live/mail/MailSlot.h"
#include "live/missions/DailyMissionMgr.h"
#include "live/promotion/QvDataConfig.h"
#include "live/rewards/RewardPopupMgr.h"
#include "live/treasure/MagicBoxMgr.h"

namespace kv {
namespace {

class LiveLobby : public PlaySceneTest {
protected:
    static std::string TextAt(const char* path) { return Scene::Find(path, Search::All)->Get<Text>()->GetText(); }

    static size_t EchoesOf(ItemActionType action) {
        return size_t(std::ranges::count(Echoes(), action, &UserItemAction::action));
    }

    void Refuse(std::set<std::string> paths) {
        app->Server()->EditFaults([&](backend::Faults& faults) { faults.refusedPaths = {paths.begin(), paths.end()}; });
    }

    // With missions 1 (40 gold) and 3 (40 gold) complete, and the panel open.
    DailyMissionMgr& CompleteTwoMissions() {
        DailyMissionMgr& missions = *director->canvasDailyMission->Get<DailyMissionMgr>();
        missions.EVENT_DAILY_MISSION_KNIGHT_GET(10);
        for (int clears = 0; clears < 5; ++clears)
            missions.EVENT_DAILY_MISSION_STAGE_CLEAR();
        director->ON_CLICK_DAILY_MISSION();
        Wait(0.5f);
        return missions;
    }
};

TEST_F(LiveLobby, OverlappingMissionClaimsPayOnceEach) {
    DailyMissionMgr& missions = CompleteTwoMissions();
    const int64_t before = inven->haveGold;
    missions.OnClick_GetReward_1();
    missions.OnClick_GetReward_1();
    missions.OnClick_GetReward_3();
    Wait(2);

    EXPECT_EQ(EchoesOf(ItemActionType::DAILY_MISSION_REWARD), 2u);
    EXPECT_EQ(inven->haveGold, before + 2 * QvData::Static->GetRecentStageMinGold(1));
    EXPECT_TRUE(Scene::Find("missions/knights/done") && Scene::Find("missions/waves/done"));
}

TEST_F(LiveLobby, AMissionWhoseGrantWasRefusedCanBeClaimedAgain) {
    DailyMissionMgr& missions = CompleteTwoMissions();
    Refuse({"/item"});
    missions.OnClick_GetReward_1();
    Wait(0.5f);
    Refuse({});
    missions.OnClick_GetReward_3();
    Wait(0.5f);
    EXPECT_FALSE(Scene::Find("missions/knights/done"));
    EXPECT_TRUE(Scene::Find("missions/waves/done"));

    missions.EVENT_NET_RECEIVE_DAILY_MISSION_STATUS({}); // without a record, and so ignored
    missions.OnClick_GetReward_1();
    Wait(0.5f);
    EXPECT_TRUE(Scene::Find("missions/knights/done"));
}

TEST_F(LiveLobby, ALongMailListKeepsItsOrderAndLengthWhileRowsExpire) {
    director->ON_CLICK_DAILY_MISSION();
    Scene::Find("mail_tab")->Get<Toggle>()->SetOn(true);
    Wait(0.5f);

    QwSocket::UserInboxListResponse answer{{.success = true}, {}};
    for (uint64_t index = 1; index <= 305; ++index) {
        const uint64_t secondsLeft = index == 304 || index == 200 ? 3 : 1000;
        answer.inboxs.push_back({.inbox_idx = index, .item_type = ItemType::GOLD, .expired_second = secondsLeft});
    }
    MailMgr& mailbox = *director->canvasDailyMission->Get<MailMgr>();
    mailbox.EVENT_NET_RECEIVE_INBOX_LIST(answer);
    mailbox.DeleteSlot(9999);

    std::vector<uint64_t> shown;
    for (const Ref<MailSlot>& row : mailbox.node->GetAllInChildren<MailSlot>())
        shown.push_back(row->m_ulInboxIdx);
    ASSERT_EQ(shown.size(), MailMgr::MaxSlotCount);
    EXPECT_EQ(std::ranges::adjacent_find(shown, std::less_equal()), shown.end());
    EXPECT_EQ(shown[1], 303u);
    EXPECT_EQ(shown.back(), 4u);
}

TEST_F(LiveLobby, QueuedRewardsAreGrantedAsTheyAreShown) {
    const int32_t gems = inven->haveGem;
    RewardPopupMgr::Static->ShowRewardPopup(
        true, {UserItem(ItemType::GEM, 0, 0, 5, 2, 0, 0), UserItem(ItemType::SPECIAL, 50001, 0, 1, 0, 0, 0)});
    EXPECT_EQ(inven->haveGem, gems + 7);
    EXPECT_EQ(TextAt("Reward/explanation"), "Gems received!");
    EXPECT_FALSE(inven->HaveWeapon(50001));

    Scene::Find("Reward/ok")->Get<Button>()->Click();
    EXPECT_TRUE(inven->HaveWeapon(50001));
    EXPECT_EQ(TextAt("Reward/explanation"), "");
}

TEST_F(LiveLobby, AttendancePresentsNothingUnconfirmedAndIgnoresADayOffTheTrack) {
    Calendar::SetUtcNow(Calendar::UtcNow() + TimeSpan::FromDays(1));
    Refuse({"/item"});
    director->ON_CLICK_ATTENDANCE();
    Wait(0.5f);
    director->ON_CLICK_ATTENDANCE_CLOSE();
    EXPECT_FALSE(Scene::Find("Rewards/Reward"));

    EventMgr::Instance()->SetAttendanceStatus(6, 0);
    director->ON_CLICK_ATTENDANCE();
    EXPECT_FALSE(director->canvasAttendance->IsActive());
}

TEST_F(LiveLobby, TheBoxValuesTimeAwayAtTheMeanRateAndFillsToItsCaps) {
    const auto perHour = [](int wave) { return float(QvData::Static->GetRecentStageMinGold(wave)) / 5; };
    MagicBoxMgr& box = *MagicBoxMgr::Static;
    inven->waveCurrent = 12;
    box.SetMagicBoxStatus({{.success = true}, {.seconds = 3600, .stages = 2}});
    EXPECT_NEAR(box.StockGoldAmount(), (perHour(2) + perHour(12)) / 2, 0.01f);

    box.SetMagicBoxStatus({{.success = true}, {.seconds = 28798, .stages = 12}});
    Wait(5);
    EXPECT_EQ(box.StockGemAmount(), 8.01f);
    EXPECT_NEAR(box.StockGoldAmount(), perHour(12) * (8 + 1.0f / 3600), 0.01f);
}

TEST_F(LiveLobby, AHeroWhoSitsOutIsStillThePlayersChampion) {
    inven->AddSpecial(50001, 1)->exclude = true;
    director->ON_CLICK_FRIEND_LIST(false);
    EXPECT_EQ(inven->portrait, 50001);
    EXPECT_TRUE(Scene::Find("Friends/own/change"));
}

TEST_F(LiveLobby, AnEventPopupReturnsADayAfterItWasTickedAway) {
    const std::tuple<Ref<Node>, const char*, int, bool> cases[] = {
        {director->canvasEvent_SALE_GEM, "SALE_GEM", 24 * 60, true},
        {director->canvasEvent_EXP_DOUBLE, "EXP_DOUBLE", 24 * 60 - 1, false},
        {director->canvasEvent_GEM_DOUBLE, "GEM_DOUBLE", -3 * 24 * 60, false}};
    for (const auto& [popup, kind, minutesAgo, shown] : cases) {
        const DateTime tick = Calendar::Now() - TimeSpan::FromMinutes(minutesAgo);
        Preferences::SetString(std::string(kind) + "_NO_POPUP_24HOURS", tick.ToString());
        popup->Show();
        EXPECT_EQ(popup->IsActive(), shown) << kind;
    }
}

TEST_F(LiveLobby, NewArrivalsShowUnlessTickedAwayWithinADay) {
    const Ref<Node> root = Node::Create("arrivals");
    director->arrayArrivePopup = {Node::Create("1", root), Node::Create("2", root), Node::Create("3", root)};
    QvDataConfig& config = QvData::Static->GetConfig();
    config.isActiveNewArrive01 = config.isActiveNewArrive02 = config.isActiveNewArrive03 = true;
    Preferences::SetString("_NEW_ARRIVE_NO_POPUP_24HOURS02", (Calendar::Now() - TimeSpan::FromHours(23)).ToString());
    Preferences::SetString("_NEW_ARRIVE_NO_POPUP_24HOURS03", (Calendar::Now() - TimeSpan::FromHours(25)).ToString());

    QvData::Static->PopupNewArrive(root, director->arrayArrivePopup);
    EXPECT_TRUE(root->Child(0)->IsActive() && !root->Child(1)->IsActive() && root->Child(2)->IsActive());
    CloseOpeningPopups();
    EXPECT_FALSE(root->Child(0)->IsActive() || root->Child(2)->IsActive());
}

TEST_F(LiveLobby, TheMostSpecificPromotionIsChosen) {
    const auto promo = [](int32_t system, const char* country, const char* link) {
        return QwSocket::AdminPromo{system, country, "http://127.0.0.1:1/picture.png", link};
    };
    Task<> choice = QvData::Static->SetPromoList(
        {{.success = true},
         {promo(2, "ALL", "android"), promo(2, "ZZ", "abroad"), promo(0, "ALL", "any"), promo(4, "ALL", "other")}});
    EXPECT_EQ(QvData::Static->GetConfig().appLink, "android");
    RunUntil([&] { return choice.Done(); });
    EXPECT_ANY_THROW(choice.Result());
    EXPECT_FALSE(QvData::Static->GetConfig().textureAppLink);
}

} // namespace
} // namespace kv
