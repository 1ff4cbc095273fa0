/*
 * Exercises the service's timed features (attendance, missions, treasure, mail and borrowed
 * heroes) through its routes, then the reading and refusing of the YAML settings. In the feature
 * tests a reward route opens a pending claim, and a later item action (200 attendance, 300
 * missions, 400 treasure, 2000 mail) pays it and closes it. These tests share the fixture's clock
 * and current token, so each step depends on the time and the login left by the steps before it.
 * The settings tests need no service: they apply text to a Config value and compare the result, or
 * the exact message of the exception. The printers at the top make a failed comparison of settings
 * readable.
 */
#include "backend/GameTables.h"
#include "backend/ServiceFixture.h"

#include <fmt/format.h>

#include <fstream>

namespace kv::backend {

// How the settings read in a failure's message. No other test prints them.

void PrintTo(const Board::Message& message, std::ostream* out) {
    // The table pairs a language's name with a pointer to its member, so the loop prints a
    // language added to the table without a change here.
    for (const auto& [language, text] : Board::kMessageLanguages)
        *out << fmt::format("{}: '{}'; ", language, message.*text);
}

// GoogleTest finds PrintTo by argument-dependent lookup in the namespace of the printed type.
// These overloads therefore stand in kv::backend itself; inside the unnamed namespace below they
// would not be found, and GoogleTest would fall back to its generic output. In the format strings
// a doubled brace prints a single one.
void PrintTo(const Board& board, std::ostream* out) {
    *out << fmt::format("{{status {} server_url '{}' store_url '{}' maintenance '{}' to '{}'", int(board.status),
                        board.serverUrl, board.storeUrl, board.maintenanceStart, board.maintenanceEnd)
         << " maintenance_message {" << testing::PrintToString(board.maintenanceMessage) << "} update_message {"
         << testing::PrintToString(board.updateMessage) << "}}";
}

// The start is printed as the raw number, which has two meanings: seconds since Monday 00:00 for a
// weekly event, and a point in time for a dated one. Read it together with the weekly flag.
void PrintTo(const EventWindow& event, std::ostream* out) {
    *out << fmt::format("{{type {} weekly {} start {} seconds {} levels {} to {} countries {} '{}'}}", event.type,
                        event.weekly, event.start, event.seconds, event.levelMin, event.levelMax, event.countryRule,
                        event.countries);
}

void PrintTo(const DisplayOverride& shown, std::ostream* out) {
    *out << fmt::format("{{id {} display {} new {} start {}}}", shown.id, shown.display, shown.isNew, shown.start);
}

void PrintTo(const Promotion& promotion, std::ostream* out) {
    *out << fmt::format("{{os {} country '{}' image '{}' link '{}' from {} to {}}}", promotion.osType,
                        promotion.country, promotion.imageUrl, promotion.linkUrl, promotion.start, promotion.end);
}

void PrintTo(const Mail& mail, std::ostream* out) {
    *out << "{title " << mail.titleId << " gift " << testing::PrintToString(mail.gift) << " days " << mail.days << "}";
}

void PrintTo(const StockFriend& stock, std::ostream* out) {
    *out << fmt::format("{{name '{}' social_id '{}' unit ", stock.name, stock.socialId)
         << testing::PrintToString(stock.unit) << "}";
}

// Puts each section on a line of its own, so that the two values of a failed whole-Config
// comparison can be matched line by line. A field added to Config needs a line here too, or two
// values that differ in it alone would print alike.
void PrintTo(const Config& config, std::ostream* out) {
    *out << "board " << testing::PrintToString(config.board) << "\nevents " << testing::PrintToString(config.events)
         << "\ndisplay_overrides " << testing::PrintToString(config.displayOverrides) << "\npromotions "
         << testing::PrintToString(config.promotions) << "\nattendance_rewards "
         << testing::PrintToString(config.attendanceRewards) << "\nmission_goals "
         << testing::PrintToString(config.missionGoals) << "\nwelcome_mail "
         << testing::PrintToString(config.welcomeMail) << "\nstock_friends "
         << testing::PrintToString(config.stockFriends) << "\nborrows_per_day " << config.borrowsPerDay << "\n";
}

namespace {

using LiveFeatures = ServiceTest;

// Walks the reward cycle once round and one step further, checking before and after each payment
// that the position and the paid flag move at the right moments.
TEST_F(LiveFeatures, AttendanceAdvancesOnTheDayAfterAClaimAndWraps) {
    // Reads the position in the cycle and the paid flag afresh at each call, because claims,
    // payments and the clock change both between the checks.
    const auto status = [&] {
        const Json attend = Get("/attend")["attend"];
        return std::pair<int, int>(attend["daily"], attend["daily_rewarded"]);
    };
    // The cycle has six rewards, so seven passes show the wrap: on the last one day is 6, and 6 %
    // 6 gives position 0 again.
    for (int day = 0; day < 7; ++day) {
        ASSERT_TRUE(Grants("/attend/daily"));
        ASSERT_TRUE(Grants("/attend/daily")) << "a pending claim is granted again";
        // A granted claim alone leaves the flag at 0. The item action on the next line is what
        // sets it, and the position stays where it is for the rest of that day.
        EXPECT_EQ(status(), std::pair(day % 6, 0));
        ASSERT_TRUE(Confirms(200, {Gold(1)}));
        EXPECT_EQ(status(), std::pair(day % 6, 1));
        // Once the day is paid, both halves are closed: a new claim is refused, and so is action
        // 200, which has no pending claim left to pay.
        EXPECT_FALSE(Grants("/attend/daily"));
        EXPECT_FALSE(Confirms(200, {Gold(1)}));
        // Three days pass between payments, yet the next pass expects a step of one. Days without
        // a claim neither skip a reward nor send the player back to the first.
        now += 3 * kDay;
    }
    // The record begins with 1000 gold and seven payments add 1 each. The refused repeat in each
    // pass would have made it more.
    EXPECT_EQ(Record().gold, 1007);
}

TEST_F(LiveFeatures, MissionsAreCappedCountedAsTheFourthAndResetAt15Utc) {
    // Small goals let single posts fall short of them, meet them or overshoot them: mission 1
    // needs five, missions 2 and 3 need two each.
    service->EditConfig([](Config& config) { config.missionGoals = {5, 2, 2}; });
    // Four of five leaves mission 1 unfinished, so the fourth mission, which counts the finished
    // ones, still reads 0 and the reward of mission 1 is refused below.
    EXPECT_EQ(Post("/mission/cnt", {{"mis", 1}, {"cnt", 4}})["mission"]["mis_cnt4"], 0);
    EXPECT_FALSE(Grants("/mission/reward", {{"mis", 1}}));
    // The fourth count is derived from the other three, so a client cannot post to it.
    EXPECT_FALSE(Grants("/mission/cnt", {{"mis", 4}, {"cnt", 3}}));
    // Mission 1 goes from 4 to its cap of 5 and stays there on the second post, and mission 2
    // stops at 2. Two missions are finished, so the fourth reads 2: posting again to a finished
    // mission does not count it twice.
    for (const int number : {1, 1, 2})
        Post("/mission/cnt", {{"mis", number}, {"cnt", 9}});

    // The fixture's clock starts at 12:00 UTC, so this is 14:59:59, the last second before the
    // reset.
    now += 3 * kHour - 1;
    const Json today = Get("/mission")["mission"];
    EXPECT_EQ(today["mis_cnt1"], 5);
    EXPECT_EQ(today["mis_cnt4"], 2);
    // The goal of the fourth is the number of missions it counts, and does not come from
    // missionGoals, which has three entries.
    EXPECT_EQ(today["mis_goal4"], 3);
    // The second that reaches 15:00 UTC, midnight in the service's zone, clears the counts. The
    // pair of checks on either side pins the boundary to the second.
    now += 1;
    EXPECT_EQ(Get("/mission")["mission"]["mis_cnt1"], 0);
    EXPECT_EQ(Get("/mission")["mission"]["mis_cnt4"], 0);
}

// One mission claim can be pending at a time: a claim for another mission takes the place of the
// unpaid one, whose reward stays open to be claimed again.
TEST_F(LiveFeatures, AnAbandonedMissionClaimIsNeitherFlaggedNorLost) {
    // A count of 99 is above the shipped goals of 5 and 1, so both missions are finished and can
    // be claimed.
    for (const int number : {1, 2})
        Post("/mission/cnt", {{"mis", number}, {"cnt", 99}});
    ASSERT_TRUE(Grants("/mission/reward", {{"mis", 1}}));

    // The answer to the second claim flags mission 2 and shows mission 1 as not rewarded, although
    // mission 1 was granted just before: its item action never came.
    const Json second = Post("/mission/reward", {{"mis", 2}})["mission"];
    EXPECT_EQ(second["mis_reward1"], 0);
    EXPECT_EQ(second["mis_reward2"], 1);
    // Action 300 names no mission, so it settles the claim that is pending, here that of mission
    // 2. Hence mission 2 is refused afterwards while mission 1 is granted once more.
    ASSERT_TRUE(Confirms(300, {Gems(10)}));
    EXPECT_FALSE(Grants("/mission/reward", {{"mis", 2}}));
    EXPECT_TRUE(Grants("/mission/reward", {{"mis", 1}}));
}

TEST_F(LiveFeatures, TheTreasureFillsForEightHoursAndRestartsWhenItsGoodsAreTaken) {
    // For a new account the treasure has been filling since the clock's starting time, so moving
    // the clock by 100 seconds reads as 100.
    now += 100;
    EXPECT_EQ(Get("/treasure")["treasure"]["seconds"], 100);
    now += kDay;
    // By now 86500 seconds have passed, but the count stops at 8 * 3600 = 28800. The claim also
    // hands in the stage.
    EXPECT_EQ(Post("/treasure/reward", {{"stage", 12}})["treasure"]["seconds"], 28800);
    // Taking the goods is what restarts the count. Five seconds later the treasure reads 5 and not
    // the cap, and it holds the stage 12 that was given with the claim.
    ASSERT_TRUE(Confirms(400, {Gold(50), Gems(8)}));
    now += 5;
    EXPECT_EQ(Get("/treasure")["treasure"], (Json{{"account_idx", account}, {"seconds", 5}, {"stages", 12}}));
}

// What a tool compares with the game: the readings as the game is answered them, the rewards granted and not yet paid,
// and the mails that were ever delivered beside those still held.
TEST_F(LiveFeatures, AToolReadsWhatTheGameIsAnsweredAndSeesAClaimPendingUntilItsItemAction) {
    now += 100;
    // ReadAs names the account directly where Get uses the current token. Comparing the parsed
    // JSON, and not the text, keeps the test independent of spacing.
    for (const char* reading : {"/attend", "/mission", "/treasure", "/inbox", "/social/borrow", "/player"})
        EXPECT_EQ(Json::parse(service->ReadAs(account, reading)), Get(reading)) << reading;
    // This route grants a reward and so changes state. ReadAs refuses it with an exception, which
    // keeps a tool from opening a claim while it looks.
    EXPECT_THROW(service->ReadAs(account, "/attend/daily"), std::invalid_argument);

    // Nothing has been taken or has expired yet, so the mails held and the mails delivered begin
    // as the same number.
    const int64_t welcome = service->GetMailsHeld();
    EXPECT_EQ(service->GetMailsDelivered(), welcome);
    const Json mail = {{"inbox_idx", Get("/inbox")["inboxs"][0]["inbox_idx"]}};
    const Json gift = Post("/inbox/consume", mail)["inbox"];
    ASSERT_TRUE(Grants("/attend/daily"));
    // A pending claim is the item action that will pay it with the index of its mail; attendance
    // has no mail and carries 0. Both wait side by side, because claims of different actions do
    // not displace one another.
    EXPECT_EQ(service->GetPendingClaims(account), (std::vector<PendingClaim>{{2000, mail["inbox_idx"]}, {200, 0}}));
    ASSERT_TRUE(Confirms(200, {Gold(1)}));
    // The row is rebuilt from the answer to the claim, because action 2000 is confirmed only with
    // the goods of the claimed mail. The welcome mail's contents can then change without breaking
    // this test.
    ASSERT_TRUE(Confirms(2000, {{.kind = Kind(gift["item_type"]),
                                 .id = gift["item_id"],
                                 .subId = gift["item_sub_id"],
                                 .quantity = gift["item_qty"],
                                 .level = gift["level"]}}));
    EXPECT_EQ(service->GetPendingClaims(account), std::vector<PendingClaim>{});
    // Payment removes the mail from those held, while the count of delivered mails does not go
    // down.
    EXPECT_EQ(service->GetMailsHeld(), welcome - 1);
    EXPECT_EQ(service->GetMailsDelivered(), welcome);
}

// Follows two equal mails to their two ends: the first is claimed and paid, the second is left
// until its one day runs out.
TEST_F(LiveFeatures, MailStaysUntilItsGoodsAreTakenOrItExpires) {
    const size_t welcome = Get("/inbox")["inboxs"].size();
    // The gift is cut out of an ItemBody, so a posted mail describes its goods in the same shape
    // as a row of an item action.
    const Json gift = {{"title_id", 44901}, {"item", ItemBody(0, {Gold(77)})["items"][0]}, {"expired_day", 1}};
    const Json first = {{"inbox_idx", Post("/inbox/apply", gift)["inbox"]["inbox_idx"]}};
    const Json second = {{"inbox_idx", Post("/inbox/apply", gift)["inbox"]["inbox_idx"]}};

    // Claiming shows the goods but keeps the mail, so the inbox still has both new ones. An item
    // action for 78 gold does not match the claimed 77 and is refused without spending the claim;
    // the exact row then succeeds.
    EXPECT_EQ(Post("/inbox/consume", first)["inbox"]["item_qty"], 77);
    EXPECT_EQ(Get("/inbox")["inboxs"].size(), welcome + 2);
    EXPECT_FALSE(Confirms(2000, {Gold(78)}));
    ASSERT_TRUE(Confirms(2000, {Gold(77)}));
    // A paid mail cannot be claimed again. The refusal echoes the request's own object where the
    // goods would be.
    EXPECT_EQ(Post("/inbox/consume", first), (Json{{"success", false}, {"status", 1}, {"inbox", first}}));

    // The mail lasts one day, 86400 seconds, so nine seconds before the end it still stands last
    // in the list and reads 9.
    now += kDay - 9;
    EXPECT_EQ(Get("/inbox")["inboxs"].back()["expired_second"], 9);
    const std::string owner = token;
    // LogIn changes the current token, so the owner's is saved first. While the second mail is
    // still valid, another account is refused it; the owner's token must be back before the expiry
    // check, or that refusal would prove nothing about time.
    LogIn("guest-two");
    EXPECT_FALSE(Grants("/inbox/consume", second));
    token = owner;
    now += 9;
    // With exactly no seconds left the mail is already gone. The inbox is back to the welcome
    // mails, whose shipped lifetimes of 7 to 30 days have not run out.
    EXPECT_FALSE(Grants("/inbox/consume", second));
    EXPECT_EQ(Get("/inbox")["inboxs"].size(), welcome);
}

// The game would list such a mail and never claim it, so it would come back at every launch.
TEST_F(LiveFeatures, AMailIsTakenOnlyWithATitleAndGoodsThatTheGameHolds) {
    // Builds the body that a client posts. The default of 7 days is valid, so a case that leaves
    // it out is judged by its title and goods.
    const auto mail = [](int32_t title, const Row& gift, int32_t days = 7) {
        return Json{{"title_id", title}, {"item", ItemBody(0, {gift})["items"][0]}, {"expired_day", days}};
    };
    const GameTables& tables = GameTables::Shipped();
    // Taken from the game's tables, so that the cases one above the top and at the top stay at the
    // edge when the tables change.
    const int32_t topHeroCoupon = tables.TopCouponLevel(GameTables::kHeroCoupon).value();
    // Besides unknown ids, titles and levels, the list holds goods of kinds that mail does not
    // carry (a hero, a cannon), an amount of zero, lifetimes just outside the range, and rows with
    // a value in a field that has no meaning for their kind, such as an id on gold or a level on
    // knights.
    const Json refused[] = {
        mail(44904, {Kind::Coupon, GameTables::kHeroCoupon, 99, 1}),
        mail(44904, {Kind::Coupon, GameTables::kHeroCoupon, topHeroCoupon + 1, 1}),
        mail(44904, {Kind::Coupon, GameTables::kCannonballCoupon, 0, 1}),
        mail(44904, {Kind::Coupon, 3, 1, 1}),
        mail(44903, {Kind::Knight, 99999, 0, 1}),
        mail(1, Gold(100)),
        mail(44901, {Kind::Hero, 50001, 0, 1}),
        mail(44901, {Kind::Cannon, 0, 0, 1, 0, 1}),
        mail(44902, Gems(0)),
        mail(44901, Gold(100), 0),
        mail(44901, Gold(100), kMaxMailDays + 1),
        mail(44903, {Kind::Knight, 10001, 7, 1, 0, 50}),
        mail(44903, {Kind::Knight, 10001, 0, 1, 1}),
        mail(44901, {Kind::Gold, 777, 0, 100, 0, -3}),
        mail(44901, {Kind::Gem, 0, 3, 100}),
        mail(44904, {Kind::Coupon, GameTables::kHeroCoupon, 1, 1, 0, 4, 1}),
    };
    // The whole list is kept and compared after the refusals. The clock stands still in between,
    // so even the remaining seconds must be equal.
    const Json inbox = Get("/inbox")["inboxs"];
    for (const Json& body : refused)
        EXPECT_FALSE(Grants("/inbox/apply", body)) << body;
    EXPECT_EQ(Get("/inbox")["inboxs"], inbox);

    // The counterparts at the edges: the top level of both coupons, the longest lifetime, and an
    // amount and a lifetime of 1.
    const Json taken[] = {
        mail(44903, {Kind::Knight, 10001, 0, 2}),
        mail(44904, {Kind::Coupon, GameTables::kHeroCoupon, topHeroCoupon, 1}),
        mail(44904, {Kind::Coupon, GameTables::kCannonballCoupon, GameTables::kCannonballTopUpgrade, 1}, kMaxMailDays),
        mail(44902, Gems(1), 1),
    };
    for (const Json& body : taken)
        EXPECT_TRUE(Grants("/inbox/apply", body)) << body;
}

// The welcome mail of the settings and a mail that a client posts meet one rule: each case, written both ways, is
// taken by both or by neither.
TEST_F(LiveFeatures, TheSettingsAndAClientPostMailByOneRule) {
    // The entry and the mail in a case must describe the same thing in two notations. A coupon's
    // level goes into the row's third field, the sub id, while the level written for knights, gold
    // or gems goes into the sixth, where the rule refuses it.
    const struct {
        const char* entry;
        Mail mail;
        bool taken;
    } cases[] = {
        {"{title: 44903, gift: knights, id: 10001, amount: 2, days: 7}", {44903, {Kind::Knight, 10001, 0, 2}, 7}, true},
        {"{title: 44904, gift: hero_coupon, level: 1, amount: 1, days: 7}",
         {44904, {Kind::Coupon, GameTables::kHeroCoupon, 1, 1}, 7},
         true},
        {"{title: 44901, gift: gold, amount: 5, days: 3}", {44901, Gold(5), 3}, true},
        {"{title: 44903, gift: knights, id: 10001, level: 50, amount: 1, days: 7}",
         {44903, {Kind::Knight, 10001, 0, 1, 0, 50}, 7},
         false},
        {"{title: 44901, gift: gold, id: 777, level: -3, amount: 5, days: 3}",
         {44901, {Kind::Gold, 777, 0, 5, 0, -3}, 3},
         false},
        {"{title: 44901, gift: gold, id: 777, amount: 5, days: 3}", {44901, {Kind::Gold, 777, 0, 5}, 3}, false},
        {"{title: 44901, gift: gems, level: 2, amount: 5, days: 3}", {44901, {Kind::Gem, 0, 0, 5, 0, 2}, 3}, false},
        {"{title: 44904, gift: hero_coupon, level: 99, amount: 1, days: 7}",
         {44904, {Kind::Coupon, GameTables::kHeroCoupon, 99, 1}, 7},
         false},
        {"{title: 44903, gift: knights, id: 99999, amount: 1, days: 7}",
         {44903, {Kind::Knight, 99999, 0, 1}, 7},
         false},
        {"{title: 44902, gift: gems, amount: 0, days: 7}", {44902, Gems(0), 7}, false},
        {"{title: 44901, gift: gold, amount: 5, days: 0}", {44901, Gold(5), 0}, false},
        {"{title: 1, gift: gold, amount: 5, days: 3}", {1, Gold(5), 3}, false},
    };
    // Three paths have to agree with the expected result: the settings reader, the route that
    // takes a client's mail, and IsDeliverable itself.
    for (const auto& [entry, mail, taken] : cases) {
        // A fresh copy for each case keeps one entry from affecting the next. Replace reports a
        // refusal by throwing, so reaching the end of the try block means that the entry was
        // taken.
        Config settings = Config::Default();
        bool read = true;
        try {
            settings.Replace(std::string("welcome_mail: [") + entry + "]");
        } catch (const std::exception&) {
            read = false;
        }
        const Json posted = {
            {"title_id", mail.titleId}, {"item", ItemBody(0, {mail.gift})["items"][0]}, {"expired_day", mail.days}};
        EXPECT_EQ(read, taken) << "the settings: " << entry;
        EXPECT_EQ(Grants("/inbox/apply", posted), taken) << "a client: " << posted;
        EXPECT_EQ(IsDeliverable(mail), taken) << entry;
    }
}

// The lender is the fixture's account and the borrower a second guest. The borrower sees one hero
// of the lender, the one chosen as portrait, with its level.
TEST_F(LiveFeatures, FriendsLendTheirPortraitHeroUpToADailyLimit) {
    // Two heroes are owned so that the choice can be seen: the portrait picks 50002 at level 4,
    // and the row expected below would differ for 50009.
    service->SetHolding(account, {Kind::Hero, 50002, 0, 1, 0, 4});
    service->SetHolding(account, {Kind::Hero, 50009, 0, 1});
    Post("/player/portrait", {{"portrait", 50002}});
    // Ties the account to the id 12 of a platform, by which /social/platform finds it. This must
    // come before the next login, which makes the second guest the current account.
    Post("/regist", {{"platform_type", "4"}, {"token", "12"}});
    LogIn("guest-two");

    const Json lender = {
        {"account_idx", account}, {"name", "Guest 1"}, {"item_type", 100}, {"portrait", 50002}, {"level", 4}};
    EXPECT_EQ(Get("/social/random")["friends"][0], lender);
    // The ids arrive as one string of quoted values. The account registered as 12 matches; 34
    // belongs to no one, and the SQL-like text after it is taken as data and adds no rows.
    EXPECT_EQ(Get("/social/platform", {{"platform_ids", "'12','34') OR 1=1 --'"}})["friends"], Json::array({lender}));
    // An empty list of ids is answered with no friends, and not with every account.
    EXPECT_EQ(Get("/social/platform", {{"platform_ids", ""}})["friends"], Json::array());

    const Json borrow = {{"friend_idx", account}, {"point", 4}};
    // The limit counts borrows and not friends: the same hero is lent three times under the
    // shipped settings, and the fourth request that day is refused.
    for (int i = 0; i < Config::Default().borrowsPerDay; ++i)
        EXPECT_TRUE(Grants("/social/borrow", borrow));
    EXPECT_FALSE(Grants("/social/borrow", borrow));
    now += kDay;
    // The next day's count starts at 0 without any call in between.
    EXPECT_EQ(Get("/social/borrow")["borrow"]["cur_cnt"], 0);
}

TEST_F(LiveFeatures, AConfigFileSchedulesWeeklyEventsInTheServiceZone) {
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before Load opens the file.
    const std::filesystem::path file = folder.path / "server.yaml";
    std::ofstream(file) << "events: [{kind: GEM_DOUBLE, every: sunday, hour: 20, hours: 6, not_in: KR}]\n";
    service->EditConfig([&](Config& config) { config = Config::Load(file); });

    // The clock starts on Sunday 2026-03-01 at 21:00 in the service's zone. Adding 520 weeks keeps
    // the weekday, and four hours more lead past midnight into Monday.
    now += 520 * kWeek + 4 * kHour; // 01:00 on a Monday, ten years on
    const Json events = Get("/admin/event")["events"];
    // The window opened on Sunday at 20:00 for six hours, so at 01:00 on Monday it is still
    // running and is listed first, though its weekday has passed. The next entry is the same
    // window seven days later.
    EXPECT_EQ(events[0]["start_date"], "2036-02-17 20:00:00");
    EXPECT_EQ(events[0]["end_date"], "2036-02-18 02:00:00");
    // A list given with not_in reaches the game as condition -1.
    EXPECT_EQ(events[0]["condition"], -1);
    EXPECT_EQ(events[1]["start_date"], "2036-02-24 20:00:00");
    EXPECT_EQ(Get("/admin/attend")["attends"].size(), 6);

    // The entry with the unknown kind stands on the third line, two lines below the start of the
    // text, and the message names that line. Just the end of the message is compared, because it
    // begins with the path of the temporary folder.
    std::ofstream(file) << "borrows_per_day: 2\nevents:\n  - {kind: PARTY, every: sunday, hours: 1}\n";
    EXPECT_THAT([&] { Config::Load(file); }, testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(
                                                 "server.yaml:3: events: kind: unknown value 'PARTY'")));
}

// A section is replaced whole: one mail in the text leaves one mail in the list, not one added to
// the defaults, while the sections that are not named keep their values.
TEST(Config, ReplacesTheSectionsItIsGivenAndKeepsTheRest) {
    Config config = Config::Default();
    config.Replace("events: [{kind: GOLD_DOUBLE, start: \"2026-03-01 18:00:00\", hours: 6}]\n"
                   "welcome_mail: [{title: 44901, gift: gems, amount: 7, days: 3}]");
    ASSERT_EQ(config.events.size(), 1);
    // The kind is stored as its number, and GOLD_DOUBLE is 4.
    EXPECT_EQ(config.events[0].type, 4);
    EXPECT_EQ(config.events[0].start, *ParseServiceDate("2026-03-01 18:00:00"));
    EXPECT_EQ(config.events[0].seconds, 6 * kHour);
    ASSERT_EQ(config.welcomeMail.size(), 1);
    EXPECT_EQ(config.welcomeMail[0].gift.quantity, 7);
    EXPECT_EQ(config.stockFriends.size(), Config::Default().stockFriends.size());
    EXPECT_EQ(config.missionGoals, Config::Default().missionGoals);
}

// A failed Replace leaves the settings as they were, even the sections that were read correctly
// before the wrong one.
TEST(Config, AWrongSectionIsNamedWithWhatIsWrongAndChangesNothing) {
    // No file name is passed for these, so the messages begin with the section and carry no file
    // or line.
    const std::pair<const char*, const char*> cases[] = {
        {"party: 3", "unknown section 'party'"},
        {"events: [{kind: GOLD_DUBLE, start: \"2026-03-01 18:00:00\", hours: 6}]",
         "events: kind: unknown value 'GOLD_DUBLE'"},
        {"events: [{kind: GOLD_DOUBLE, start: tomorrow, hours: 6}]",
         "events: start: expected a date like 2026-03-01 12:00:00, not 'tomorrow'"},
        {"events: [{kind: GOLD_DOUBLE, start: \"2026-03-01 18:00:00\"}]", "events: 'hours' is missing"},
        {"welcome_mail: [{title: 44901, gift: gold, amount: lots, days: 3}]",
         "welcome_mail: amount: expected a number, not 'lots'"},
        {"mission_goals: [5, 1]", "mission_goals: expected a list of 3"},
        {"borrows_per_day: [3]", "borrows_per_day: expected a number"},
        {"stock_friends: {name: Pip}", "stock_friends: expected a list"},
        {"events: []\nevents: []", "'events' is written twice"},
        {"---\nevents: []", "expected one document, not a second after '---'"},
    };
    // Each text follows a valid line that sets borrows_per_day to 9. If Replace applied sections
    // as it read them, the 9 would remain after the exception, so the last check shows that
    // nothing was applied.
    for (const auto& [text, message] : cases) {
        Config config = Config::Default();
        EXPECT_THAT([&] { config.Replace(std::string("borrows_per_day: 9\n") + text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)))
            << text;
        EXPECT_EQ(config.borrowsPerDay, Config::Default().borrowsPerDay) << text;
    }
    // Text that is not even well formed is reported with the file's name and line. Here the list
    // and the map are left open on the second line, and the test fixes the place but not the
    // wording that follows.
    Config config = Config::Default();
    EXPECT_THAT([&] { config.Replace("events: [\n  {kind: GOLD_DOUBLE", "staged.yaml"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("staged.yaml:2: ")));

    // What is not text is named as such, at the line where it begins, and not as a fault of the settings.
    const std::pair<std::string, const char*> binaries[] = {
        {std::string("borrows_per_day: 3\n\0\0\0", 22), "blob.yaml:2: expected a text file, not one with a NUL byte"},
        {"borrows_per_day: 3\n\n\x89PNG\r\n",
         "blob.yaml:3: expected a text file, not one with bytes that are not UTF-8"},
        {"board: {store_url: \"\xC0\xAF\"}",
         "blob.yaml:1: expected a text file, not one with bytes that are not UTF-8"},
        {"board: {store_url: \"\xED\xA0\x80\"}",
         "blob.yaml:1: expected a text file, not one with bytes that are not UTF-8"},
        {"board: {store_url: \"\xE2\x82\"}",
         "blob.yaml:1: expected a text file, not one with bytes that are not UTF-8"},
    };
    for (const auto& [text, message] : binaries) {
        EXPECT_THAT([&] { config.Replace(text, "blob.yaml"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)))
            << text;
    }
    EXPECT_EQ(config.board.storeUrl, Config::Default().board.storeUrl);
    // Text in any script passes, and a document may open with its marker.
    config.Replace("---\nboard: {store_url: \"متجر €𝄞\"}\n...\n");
    // The address mixes characters of two, three and four bytes in UTF-8, so the check of the
    // bytes must accept every length.
    EXPECT_EQ(config.board.storeUrl, "متجر €𝄞");
}

// Each of these reads well, and the game would show or drop it wrongly: an id that its tables lack, a date that no
// calendar has or that it cannot read, a number outside what its code and the server's routes take, a window that
// ends before it starts, a key that it gives no meaning.
TEST(Config, WhatTheGameCannotHonourIsRefusedByItsSectionKeyAndValue) {
    // A message gives the section, the key and, where one value is at fault, that value and the
    // accepted range. Some ranges depend on other keys: an event from 2026-03-01 18:00:00 may last
    // 69897197 hours, since 2912383 days and 5 full hours fit before 9999-12-31 23:59:59, while a
    // weekly one may last 168, one week.
    const std::pair<const char*, const char*> cases[] = {
        {"welcome_mail: [{title: 44903, gift: knights, id: 99999, amount: 2, days: 7}]",
         "welcome_mail: id: unknown knight '99999'"},
        {"welcome_mail: [{title: 99999, gift: gold, amount: 1000, days: 30}]",
         "welcome_mail: title: unknown text '99999'"},
        {"welcome_mail: [{title: 44901, gift: gold, amount: 1000, days: 2147483647}]",
         "welcome_mail: days: expected a number from 1 to 3650, not '2147483647'"},
        {"welcome_mail: [{title: 44901, gift: gold, id: 10001, amount: 5, days: 3}]",
         "welcome_mail: id: only knights have one, not '10001'"},
        {"attendance_rewards: [{gift: hero_coupon, level: 6, amount: 1}, {gift: gold, amount: 1}, {gift: gold, amount: "
         "1}, {gift: gold, amount: 1}, {gift: gold, amount: 1}, {gift: gold, amount: 1}]",
         "attendance_rewards: level: expected a number from 1 to 5, not '6'"},
        {"attendance_rewards: [{gift: cannonball_coupon, level: 11, amount: 1}, {gift: gold, amount: 1}, {gift: gold, "
         "amount: 1}, {gift: gold, amount: 1}, {gift: gold, amount: 1}, {gift: gold, amount: 1}]",
         "attendance_rewards: level: expected a number from 1 to 10, not '11'"},
        {"stock_friends: [{name: Sir Bounce, hero: 99999}]", "stock_friends: hero: unknown hero '99999'"},
        {"stock_friends: [{name: Sir Bounce, hero: 50001, level: 6}]",
         "stock_friends: level: expected a number from 0 to 5, not '6'"},
        {"stock_friends: [{name: Pip, gun: 810001, level: 1}]",
         "stock_friends: level: expected a number from 0 to 0, not '1'"},
        {"stock_friends: [{name: Pip, gun: 810001, hero: 50001}]",
         "stock_friends: gun: '810001' cannot stand beside 'hero'"},
        {"stock_friends: [{name: Pip, gun: 99999}]", "stock_friends: gun: unknown gun '99999'"},
        {"borrows_per_day: -3", "borrows_per_day: expected a number from 0 up, not '-3'"},
        {"events: [{kind: GOLD_DOUBLE, start: \"2026-02-30 18:00:00\", hours: 6}]",
         "events: start: expected a date like 2026-03-01 12:00:00, not '2026-02-30 18:00:00'"},
        {"events: [{kind: GOLD_DOUBLE, start: \"2026-03-01 24:00:00\", hours: 6}]",
         "events: start: expected a date like 2026-03-01 12:00:00, not '2026-03-01 24:00:00'"},
        {"events: [{kind: GOLD_DOUBLE, start: \"2026-03-01 18:00:00\", hours: 2147483647}]",
         "events: hours: expected a number from 1 to 69897197, not '2147483647'"},
        {"events: [{kind: GOLD_DOUBLE, every: saturday, hours: 169}]",
         "events: hours: expected a number from 1 to 168, not '169'"},
        {"events: [{kind: GOLD_DOUBLE, every: saturday, hour: 30, hours: 24}]",
         "events: hour: expected a number from 0 to 23, not '30'"},
        {"events: [{kind: GOLD_DOUBLE, start: \"2026-03-01 18:00:00\", hour: 3, hours: 24}]",
         "events: hour: '3' needs 'every'"},
        {"events: [{kind: GOLD_DOUBLE, every: saturday, hours: 24, level_min: 20, level_max: 10}]",
         "events: level_max: expected a number from 20 up, not '10'"},
        {"events: [{kind: GOLD_DOUBLE, every: saturday, hours: 24, level_min: 100, level_max: 200}]",
         "events: level_min: expected a number from 0 to 99, not '100'"},
        {"events: [{kind: GOLD_DOUBLE, every: saturday, hours: 24, level_min: 0, level_max: 50}]",
         "events: level_max: expected a number from 0 to 0, not '50'"},
        {"events: [{kind: GOLD_DOUBLE, every: saturday, hours: 24, level_min: 20}]",
         "events: level_min: '20' needs 'level_max'"},
        {"events: [{kind: GOLD_DOUBLE, every: saturday, hours: 24, only_in: \"KR, JP\"}]",
         "events: only_in: expected country codes like KR,JP, not 'KR, JP'"},
        {"events: [{kind: GOLD_DOUBLE, every: saturday, hours: 24, only_in: KR, not_in: JP}]",
         "events: not_in: 'JP' cannot stand beside 'only_in'"},
        {"display_overrides: [{id: 99999, display: 1, start: \"2026-03-01 00:00:00\"}]",
         "display_overrides: id: unknown knight, gun or hero '99999'"},
        {"promotions: [{image_url: \"http://a.test/b.png\", link_url: \"http://a.test\", start: \"2026-03-02 "
         "00:00:00\", "
         "end: \"2026-03-01 00:00:00\"}]",
         "promotions: end: expected a date after 2026-03-02 00:00:00, not '2026-03-01 00:00:00'"},
        {"promotions: [{os_type: 5, image_url: \"http://a.test/b.png\", link_url: x, start: \"2026-03-01 00:00:00\", "
         "end: \"2026-03-02 00:00:00\"}]",
         "promotions: os_type: unknown value '5'"},
        {"board: {server_url: \"game.test\"}",
         "board: server_url: expected an address that begins with http:// or https://, not 'game.test'"},
        {"board: {status: update, store_url: \"\"}",
         "board: store_url: an update board needs the store's address, not ''"},
        {"board: {status: maintenance}",
         "board: maintenance_start: a maintenance notice that shows its start and end needs them, not ''"},
        {"board: {maintenance_start: \"2026-03-01 12:00:00\", maintenance_end: \"2026-03-01 11:00:00\"}",
         "board: maintenance_end: expected a date after 2026-03-01 12:00:00, not '2026-03-01 11:00:00'"},
        {"board: {maintenance_start: \"2026-02-30 11:00:00\"}",
         "board: maintenance_start: expected a date like 2026-03-01 12:00:00, not '2026-02-30 11:00:00'"},
        {"events: [{kind: GOLD_DOUBLE, start: \"9999-12-31 23:00:00\", hours: 2}]",
         "events: start: expected a date before 9999-12-31 23:00:00, not '9999-12-31 23:00:00'"},
        // A list or a map is no text, not even an empty one.
        {"board: {server_url: [\"http://a.test\"]}", "board: server_url: expected a text"},
        {"board: {server_url: {}}", "board: server_url: expected a text"},
        {"board: {maintenance_start: []}", "board: maintenance_start: expected a text"},
        {"board: {maintenance_end: {at: \"2026-03-01 12:00:00\"}}", "board: maintenance_end: expected a text"},
        {"board: {store_url: []}", "board: store_url: expected a text"},
        {"board: {update_message: {en: [Update]}}", "board: update_message: en: expected a text"},
        {"board: {maintenance_message: [Closed]}", "board: maintenance_message: expected keys and values"},
        {"board: {update_message: {en: Update, xx: Update}}", "board: update_message: unknown key 'xx'"},
        // A name as the server would keep it from a login: the friend rows show both alike.
        {"stock_friends: [{name: \"Pip\\a\", hero: 50001}]",
         "stock_friends: name: expected a name of up to 32 characters, with no control character and no space at "
         "either end, not 'Pip\a'"},
        {"stock_friends: [{name: \"Pip\\u202E\", hero: 50001}]",
         "stock_friends: name: expected a name of up to 32 characters, with no control character and no space at "
         "either end, not 'Pip\u202E'"},
        {"stock_friends: [{name: \" Pip\", hero: 50001}]",
         "stock_friends: name: expected a name of up to 32 characters, with no control character and no space at "
         "either end, not ' Pip'"},
        {"stock_friends: [{name: Sir Bounce the Very Long of Names, hero: 50001}]",
         "stock_friends: name: expected a name of up to 32 characters, with no control character and no space at "
         "either end, not 'Sir Bounce the Very Long of Names'"},
        // The reader keeps one of two values and drops the other, and drops a second document whole.
        {"borrows_per_day: 3", "'borrows_per_day' is written twice"},
        {"welcome_mail: [{title: 44901, gift: gold, amount: 5, days: 3, amount: 7}]",
         "welcome_mail: 'amount' is written twice"},
        {"board: {maintenance_message: {en: Closed, en: Shut}}", "board: maintenance_message: 'en' is written twice"},
    };
    for (const auto& [text, message] : cases) {
        Config config = Config::Default();
        // Moves the settings away from the defaults first. A failed Replace that reset them to the
        // defaults would then be caught as well as one that applied the 9.
        config.Replace("borrows_per_day: 2");
        const Config before = config;
        EXPECT_THAT(
            [&] { config.Replace(std::string("borrows_per_day: 9\n") + text, "server.yaml"); },
            testing::ThrowsMessage<std::runtime_error>(testing::StrEq(std::string("server.yaml:2: ") + message)))
            << text;
        EXPECT_EQ(config, before) << text;
    }
}

// The shipped settings as their file says them, written out by hand.
Config ShippedSettings() {
    Config config;
    config.board = {.status = Board::Status::Normal, .storeUrl = "market://details?id=org.knightvolley.game"};
    // {0} stands for the start and {1} for the end of the maintenance. The Arabic text puts a
    // left-to-right mark before both, so that the dates keep their order inside right-to-left
    // text.
    config.board.maintenanceMessage = {
        .en = "The castle is closed for repairs from {0} to {1}.",
        .jp = "{0}から{1}までメンテナンスを行っています。",
        .ko = "{0}부터 {1}까지 점검 중입니다.",
        .zh = "城堡维修中，{0} 至 {1} 暂停开放。",
        .es = "El castillo está cerrado por reparaciones de {0} a {1}.",
        .fr = "Le château est fermé pour travaux de {0} à {1}.",
        .it = "Il castello è chiuso per lavori dal {0} al {1}.",
        .de = "Die Burg ist von {0} bis {1} wegen Reparaturen geschlossen.",
        .pt = "O castelo está fechado para reparos de {0} até {1}.",
        .tr = "Kale {0} ile {1} arasında onarım nedeniyle kapalı.",
        .ar = "القلعة مغلقة للصيانة من \u200e{0} إلى \u200e{1}.",
    };
    config.board.updateMessage = {
        .en = "A new version is ready. Please update to keep playing.",
        .jp = "新しいバージョンがあります。アップデートしてください。",
        .ko = "새 버전이 나왔습니다. 업데이트해 주세요.",
        .zh = "新版本已推出，请更新后继续游戏。",
        .es = "Hay una versión nueva. Actualiza para seguir jugando.",
        .fr = "Une nouvelle version est prête. Mets à jour pour continuer à jouer.",
        .it = "È pronta una nuova versione. Aggiorna per continuare a giocare.",
        .de = "Eine neue Version ist da. Aktualisiere, um weiterzuspielen.",
        .pt = "Uma nova versão está disponível. Atualize para continuar jogando.",
        .tr = "Yeni bir sürüm hazır. Oynamaya devam etmek için güncelle.",
        .ar = "يتوفر إصدار جديد. حدّث اللعبة لمواصلة اللعب.",
    };
    // The start of a weekly event is an offset from Monday 00:00: day 1 gives 86400 seconds, which
    // is Tuesday at midnight, and the window lasts that whole day.
    const auto weekly = [](int32_t kind, int64_t day) {
        return EventWindow{.type = kind, .weekly = true, .start = day * kDay, .seconds = 24 * kHour};
    };
    // Kinds: 1 SALE_GEM, 2 EXP_DOUBLE, 3 GEM_DOUBLE, 4 GOLD_DOUBLE, 5 SALE_HERO; days from Monday at 0.
    config.events = {weekly(2, 1), weekly(1, 2), weekly(3, 3), weekly(5, 4), weekly(4, 5)};
    // Six rewards, one for each step of the attendance cycle. Fields that are not written keep the
    // defaults of Row, so the comparison also checks that the reader sets nothing else.
    config.attendanceRewards = {Row{.kind = Kind::Gold, .quantity = 500},
                                {.kind = Kind::Gem, .quantity = 10},
                                {.kind = Kind::Knight, .id = 10001, .quantity = 3},
                                {.kind = Kind::Coupon, .id = 1, .subId = 1, .quantity = 1},
                                {.kind = Kind::Gem, .quantity = 30},
                                {.kind = Kind::Coupon, .id = 2, .subId = 1, .quantity = 1}};
    config.missionGoals = {5, 1, 5};
    config.welcomeMail = {{44901, {.kind = Kind::Gold, .quantity = 1000}, 30},
                          {44902, {.kind = Kind::Gem, .quantity = 30}, 30},
                          {44903, {.kind = Kind::Knight, .id = 10001, .quantity = 2}, 7},
                          {44904, {.kind = Kind::Coupon, .id = 2, .subId = 1, .quantity = 1}, 14}};
    config.borrowsPerDay = 3;
    // Leaves the quantity at its default, because a stock friend shows a unit and does not hand
    // out an amount of it.
    const auto hero = [](int32_t id, int32_t level) { return Row{.kind = Kind::Hero, .id = id, .level = level}; };
    // The second text is the social id. It is empty for five of the seven friends, and a unit is a
    // hero with a level or a gun without one.
    config.stockFriends = {{"Sir Bounce", "", hero(50001, 0)},
                           {"Lady Ricochet", "", hero(50002, 1)},
                           {"Squire Pip", "", {.kind = Kind::Gun, .id = 10001}},
                           {"Dame Carom", "", hero(50003, 0)},
                           {"Old Rebound", "", hero(50004, 1)},
                           {"Robin", "friend-1", hero(50005, 1)},
                           {"Marian", "friend-2", hero(50006, 0)}};
    return config;
}

TEST(Config, TheShippedSettingsAndTheEdgesOfWhatTheGameReadsAreTaken) {
    // Starts from an empty Config and not from Default, so that a section absent from the shipped
    // text would show up as a difference.
    Config config;
    config.Replace(kDefaultConfig);
    const Config expected = ShippedSettings();
    // Text by text and section by section first, so that a failure shows the one that differs.
    for (const auto& [language, text] : Board::kMessageLanguages) {
        EXPECT_EQ(config.board.maintenanceMessage.*text, expected.board.maintenanceMessage.*text) << language;
        EXPECT_EQ(config.board.updateMessage.*text, expected.board.updateMessage.*text) << language;
    }
    // The comparisons by section narrow down a failure; the one of the whole value below them also
    // covers the sections that are not compared singly, such as promotions and borrowsPerDay.
    EXPECT_EQ(config.board, expected.board);
    EXPECT_EQ(config.events, expected.events);
    EXPECT_EQ(config.attendanceRewards, expected.attendanceRewards);
    EXPECT_EQ(config.welcomeMail, expected.welcomeMail);
    EXPECT_EQ(config.stockFriends, expected.stockFriends);
    EXPECT_EQ(config, expected);
    EXPECT_EQ(Config::Default(), expected);

    config.Replace("events: [{kind: GOLD_DOUBLE, start: \"2028-02-29 23:59:59\", hours: 69879672}, {kind: SALE_HERO, "
                   "every: sunday, hour: 23, hours: 168, level_min: 99, level_max: 99, not_in: KR}]\n"
                   "stock_friends: [{name: Pip, gun: 810022}, {name: Ace, hero: 50014, level: 5}]\n"
                   "welcome_mail: [{title: 44901, gift: cannonball_coupon, level: 10, amount: 1, days: 3650}]\n"
                   "borrows_per_day: 0\n"
                   "board: {status: maintenance, maintenance_start: \"2026-03-01 12:00:00\", maintenance_end: "
                   "\"2026-03-01 12:00:01\"}");
    // The start is a leap day, and 69879672 hours are exactly 2911653 days, so the event ends on
    // the last second that a four-digit year can hold. One hour more would be refused.
    EXPECT_EQ(FormatServiceDate(config.events[0].start + config.events[0].seconds), "9999-12-31 23:59:59");
    EXPECT_EQ(config.stockFriends[1].unit.level, 5);
    // Zero is a valid limit and means that no hero can be borrowed. Negative numbers are refused.
    EXPECT_EQ(config.borrowsPerDay, 0);
    // An end one second after the start is enough for a maintenance window.
    EXPECT_EQ(config.board.maintenanceEnd, "2026-03-01 12:00:01");
    // The last start that leaves an hour, and names as long and as foreign as a login's.
    config.Replace("events: [{kind: GOLD_DOUBLE, start: \"9999-12-31 22:59:59\", hours: 1}]\n"
                   "stock_friends: [{name: Sir Bounce the Very Long of Name, hero: 50001}, {name: فارس, gun: 10001}]");
    // One hour from 22:59:59 ends at the last allowed second; a start at 23:00:00 leaves no full
    // hour and is refused. The first name has exactly 32 characters, the limit, and the second
    // shows that names need not be in Latin letters.
    EXPECT_EQ(FormatServiceDate(config.events[0].start + config.events[0].seconds), "9999-12-31 23:59:59");
    EXPECT_EQ(config.stockFriends[1].name, "فارس");
    // The board's dates reach the game as text, in the one form in which it reads every date.
    config.Replace("board: {maintenance_start: \"2026-7-14 11:0:0\", maintenance_end: \"2026-07-14 13:00:00\"}");
    // Short forms are accepted and rewritten: 2026-7-14 11:0:0 is stored with two digits in each
    // part.
    EXPECT_EQ(config.board.maintenanceStart, "2026-07-14 11:00:00");

    // Both levels at 0 is how the game writes "no level rule", and a notice without dates needs none.
    config.Replace("events: [{kind: GOLD_DOUBLE, every: sunday, hours: 6, level_min: 0, level_max: 0}]\n"
                   "board: {status: maintenance, maintenance_start: \"\", maintenance_end: \"\", "
                   "maintenance_message: {en: \"Back soon.\"}}");
    // A minimum of 0 with a maximum of 0 is accepted, while a minimum of 0 with a maximum of 50 is
    // refused, because 0 as the minimum already says that there is no rule.
    EXPECT_EQ(config.events[0].levelMax, 0);
    // A message given in English alone fills the other languages too, so Arabic reads the new
    // English text and not the Arabic one from the shipped settings.
    EXPECT_EQ(config.board.maintenanceMessage.ar, "Back soon.");
}

} // namespace
} // namespace kv::backend
