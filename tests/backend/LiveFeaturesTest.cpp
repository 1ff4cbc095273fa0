#include "backend/ServiceFixture.h"

#include <fstream>

namespace kv::backend {
namespace {

using LiveFeatures = ServiceTest;

TEST_F(LiveFeatures, AttendanceAdvancesOnTheDayAfterAClaimAndWraps) {
    const auto status = [&] {
        const Json attend = Get("/attend")["attend"];
        return std::pair<int, int>(attend["daily"], attend["daily_rewarded"]);
    };
    for (int day = 0; day < 7; ++day) {
        ASSERT_TRUE(Grants("/attend/daily"));
        ASSERT_TRUE(Grants("/attend/daily")) << "a pending claim is granted again";
        EXPECT_EQ(status(), std::pair(day % 6, 0));
        ASSERT_TRUE(Confirms(200, {Gold(1)}));
        EXPECT_EQ(status(), std::pair(day % 6, 1));
        EXPECT_FALSE(Grants("/attend/daily"));
        EXPECT_FALSE(Confirms(200, {Gold(1)}));
        now += 3 * kDay;
    }
    EXPECT_EQ(Record().gold, 1007);
}

TEST_F(LiveFeatures, MissionsAreCappedCountedAsTheFourthAndResetAt15Utc) {
    service->EditConfig([](Config& config) { config.missionGoals = {5, 2, 2}; });
    EXPECT_EQ(Post("/mission/cnt", {{"mis", 1}, {"cnt", 4}})["mission"]["mis_cnt4"], 0);
    EXPECT_FALSE(Grants("/mission/reward", {{"mis", 1}}));
    EXPECT_FALSE(Grants("/mission/cnt", {{"mis", 4}, {"cnt", 3}}));
    for (const int number : {1, 1, 2})
        Post("/mission/cnt", {{"mis", number}, {"cnt", 9}});

    now += 3 * kHour - 1;
    const Json today = Get("/mission")["mission"];
    EXPECT_EQ(today["mis_cnt1"], 5);
    EXPECT_EQ(today["mis_cnt4"], 2);
    EXPECT_EQ(today["mis_goal4"], 3);
    now += 1;
    EXPECT_EQ(Get("/mission")["mission"]["mis_cnt1"], 0);
    EXPECT_EQ(Get("/mission")["mission"]["mis_cnt4"], 0);
}

TEST_F(LiveFeatures, AnAbandonedMissionClaimIsNeitherFlaggedNorLost) {
    for (const int number : {1, 2})
        Post("/mission/cnt", {{"mis", number}, {"cnt", 99}});
    ASSERT_TRUE(Grants("/mission/reward", {{"mis", 1}}));

    const Json second = Post("/mission/reward", {{"mis", 2}})["mission"];
    EXPECT_EQ(second["mis_reward1"], 0);
    EXPECT_EQ(second["mis_reward2"], 1);
    ASSERT_TRUE(Confirms(300, {Gems(10)}));
    EXPECT_FALSE(Grants("/mission/reward", {{"mis", 2}}));
    EXPECT_TRUE(Grants("/mission/reward", {{"mis", 1}}));
}

TEST_F(LiveFeatures, TheTreasureFillsForEightHoursAndRestartsWhenItsGoodsAreTaken) {
    now += 100;
    EXPECT_EQ(Get("/treasure")["treasure"]["seconds"], 100);
    now += kDay;
    EXPECT_EQ(Post("/treasure/reward", {{"stage", 12}})["treasure"]["seconds"], 28800);
    ASSERT_TRUE(Confirms(400, {Gold(50), Gems(8)}));
    now += 5;
    EXPECT_EQ(Get("/treasure")["treasure"], (Json{{"account_idx", account}, {"seconds", 5}, {"stages", 12}}));
}

TEST_F(LiveFeatures, MailStaysUntilItsGoodsAreTakenOrItExpires) {
    const size_t welcome = Get("/inbox")["inboxs"].size();
    const Json gift = {{"title_id", 1}, {"item", ItemBody(0, {Gold(77)})["items"][0]}, {"expired_day", 1}};
    const Json first = {{"inbox_idx", Post("/inbox/apply", gift)["inbox"]["inbox_idx"]}};
    const Json second = {{"inbox_idx", Post("/inbox/apply", gift)["inbox"]["inbox_idx"]}};

    EXPECT_EQ(Post("/inbox/consume", first)["inbox"]["item_qty"], 77);
    EXPECT_EQ(Get("/inbox")["inboxs"].size(), welcome + 2);
    EXPECT_FALSE(Confirms(2000, {Gold(78)}));
    ASSERT_TRUE(Confirms(2000, {Gold(77)}));
    EXPECT_EQ(Post("/inbox/consume", first), (Json{{"success", false}, {"status", 1}, {"inbox", first}}));

    now += kDay - 9;
    EXPECT_EQ(Get("/inbox")["inboxs"].back()["expired_second"], 9);
    const std::string owner = token;
    LogIn("guest-two");
    EXPECT_FALSE(Grants("/inbox/consume", second));
    token = owner;
    now += 9;
    EXPECT_FALSE(Grants("/inbox/consume", second));
    EXPECT_EQ(Get("/inbox")["inboxs"].size(), welcome);
}

TEST_F(LiveFeatures, FriendsLendTheirPortraitHeroUpToADailyLimit) {
    service->SetHolding(account, {Kind::Hero, 50002, 0, 1, 0, 4});
    service->SetHolding(account, {Kind::Hero, 50009, 0, 1});
    Post("/player/portrait", {{"portrait", 50002}});
    Post("/regist", {{"platform_type", "4"}, {"token", "12"}});
    LogIn("guest-two");

    const Json lender = {
        {"account_idx", account}, {"name", "Guest 1"}, {"item_type", 100}, {"portrait", 50002}, {"level", 4}};
    EXPECT_EQ(Get("/social/random")["friends"][0], lender);
    EXPECT_EQ(Get("/social/platform", {{"platform_ids", "'12','34') OR 1=1 --'"}})["friends"], Json::array({lender}));
    EXPECT_EQ(Get("/social/platform", {{"platform_ids", ""}})["friends"], Json::array());

    const Json borrow = {{"friend_idx", account}, {"point", 4}};
    for (int i = 0; i < Config::Default().borrowsPerDay; ++i)
        EXPECT_TRUE(Grants("/social/borrow", borrow));
    EXPECT_FALSE(Grants("/social/borrow", borrow));
    now += kDay;
    EXPECT_EQ(Get("/social/borrow")["borrow"]["cur_cnt"], 0);
}

TEST_F(LiveFeatures, AConfigFileSchedulesWeeklyEventsInTheServiceZone) {
    const std::filesystem::path file = folder.path / "server.yaml";
    std::ofstream(file) << "events: [{kind: GEM_DOUBLE, every: sunday, hour: 20, hours: 6, not_in: KR}]\n";
    service->EditConfig([&](Config& config) { config = Config::Load(file); });

    now += 520 * kWeek + 4 * kHour; // 01:00 on a Monday, ten years on
    const Json events = Get("/admin/event")["events"];
    EXPECT_EQ(events[0]["start_date"], "2036-02-17 20:00:00");
    EXPECT_EQ(events[0]["end_date"], "2036-02-18 02:00:00");
    EXPECT_EQ(events[0]["condition"], -1);
    EXPECT_EQ(events[1]["start_date"], "2036-02-24 20:00:00");
    EXPECT_EQ(Get("/admin/attend")["attends"].size(), 6);

    std::ofstream(file) << "borrows_per_day: 2\nevents:\n  - {kind: PARTY, every: sunday, hours: 1}\n";
    EXPECT_THAT([&] { Config::Load(file); }, testing::ThrowsMessage<std::runtime_error>(
                                                 testing::EndsWith("server.yaml:3: events: unknown value 'PARTY'")));
}

TEST(Config, ReplacesTheSectionsItIsGivenAndKeepsTheRest) {
    Config config = Config::Default();
    config.Replace("events: [{kind: GOLD_DOUBLE, start: \"2026-03-01 18:00:00\", hours: 6}]\n"
                   "welcome_mail: [{title: 44901, gift: gems, amount: 7, days: 3}]");
    ASSERT_EQ(config.events.size(), 1);
    EXPECT_EQ(config.events[0].type, 4);
    EXPECT_EQ(config.events[0].start, *ParseServiceDate("2026-03-01 18:00:00"));
    EXPECT_EQ(config.events[0].seconds, 6 * kHour);
    ASSERT_EQ(config.welcomeMail.size(), 1);
    EXPECT_EQ(config.welcomeMail[0].gift.quantity, 7);
    EXPECT_EQ(config.stockFriends.size(), Config::Default().stockFriends.size());
    EXPECT_EQ(config.missionGoals, Config::Default().missionGoals);
}

TEST(Config, AWrongSectionIsNamedWithWhatIsWrongAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"party: 3", "unknown section 'party'"},
        {"events: [{kind: GOLD_DUBLE, start: \"2026-03-01 18:00:00\", hours: 6}]",
         "events: unknown value 'GOLD_DUBLE'"},
        {"events: [{kind: GOLD_DOUBLE, start: tomorrow, hours: 6}]",
         "events: expected a date like 2026-03-01 12:00:00"},
        {"events: [{kind: GOLD_DOUBLE, start: \"2026-03-01 18:00:00\"}]", "events: 'hours' is missing"},
        {"welcome_mail: [{title: 44901, gift: gold, amount: lots, days: 3}]",
         "welcome_mail: expected a number, not 'lots'"},
        {"mission_goals: [5, 1]", "mission_goals: expected a list of 3"},
        {"borrows_per_day: [3]", "borrows_per_day: expected a number"},
        {"stock_friends: {name: Pip}", "stock_friends: expected a list"},
    };
    for (const auto& [text, message] : cases) {
        Config config = Config::Default();
        EXPECT_THAT([&] { config.Replace(std::string("borrows_per_day: 9\n") + text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)))
            << text;
        EXPECT_EQ(config.borrowsPerDay, Config::Default().borrowsPerDay) << text;
    }
    Config config = Config::Default();
    EXPECT_THAT([&] { config.Replace("events: [\n  {kind: GOLD_DOUBLE", "staged.yaml"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("staged.yaml:2: ")));
}

} // namespace
} // namespace kv::backend
