#include "backend/ServiceFixture.h"

#include "backend/GameTables.h"

#include <SQLiteCpp/Database.h>

namespace kv::backend {
namespace {

using ItemActions = ServiceTest;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

Json Pack(int32_t gems, const std::string& order) {
    Json body = ItemBody(520, {Gems(gems)});
    body["order"] = order;
    return body;
}

} // namespace

void PrintTo(const PaidOrder& paid, std::ostream* out) {
    *out << paid.order << " of account " << paid.account << ", paid " << paid.times << " times";
}

namespace {

auto IsPaid(const std::string& order, int64_t times) {
    return AllOf(Field("order", &PaidOrder::order, order), Field("times", &PaidOrder::times, times));
}

constexpr Row kHero = {Kind::Hero, 50001, 0, 1};
constexpr Row kCannon = {Kind::Cannon, 2, 0, 1, 0, 1};
constexpr Row kBall = {Kind::Cannonball, 2, 0, 1};

TEST_F(ItemActions, AStageReportIsNettedFlooredAndEchoedAsSent) {
    const Json report = ItemBody(600, {Gems(-25),
                                       {Kind::Level, 0, 0, 2},
                                       {Kind::Exp, 0, 0, 70},
                                       {Kind::Wave, 0, 0, 1},
                                       Gold(-1100),
                                       Gold(300),
                                       {Kind::Challenge, 2, 0, 3},
                                       {Kind::KnightId, 10002, 0, 1},
                                       {Kind::Knight, 10002, 0, 1}});
    const Json answer = Post("/item", report);
    EXPECT_EQ(answer["success"], true);
    EXPECT_EQ(answer["action"], 600);
    EXPECT_EQ(answer["items"], report["items"]);
    EXPECT_EQ(Record(), (Player{true, 0, 3, 70, 0, 200, 0, 1, {1, 1, 4, 1, 1}}));
    EXPECT_EQ(Holdings(), (std::vector<Row>{{Kind::Knight, 10002, 0, 1}, {Kind::Gun, 10001, 0, 1}}));

    // Like the purse, a holding that a report would take below zero stops at none.
    ASSERT_TRUE(Confirms(670, {{Kind::Knight, 10002, 0, -3}, {Kind::Gun, 10001, 0, -1}}));
    EXPECT_EQ(Holdings(), (std::vector<Row>{{Kind::Knight, 10002, 0, 0}, {Kind::Gun, 10001, 0, 0}}));
}

TEST_F(ItemActions, LevelsAndExclusionChangeOnlyUnderTheirOwnActions) {
    ASSERT_TRUE(Confirms(1000, {{Kind::Hero, 50001, 0, 1, 0, 3, 1}}));
    EXPECT_THAT(Holdings(), Contains(kHero));
    ASSERT_TRUE(Confirms(1020, {{Kind::Hero, 50001, 0, 0, 0, 0, 1}}));
    ASSERT_TRUE(Confirms(1010, {{Kind::Hero, 50001, 0, 0, 0, 1, 0}}));
    EXPECT_THAT(Holdings(), Contains(Row{Kind::Hero, 50001, 0, 1, 0, 1, 1}));

    ASSERT_TRUE(Confirms(910, {{Kind::Gun, 10001, 0, 0, 0, 0, 1}}));
    ASSERT_TRUE(Confirms(920, {{Kind::Gun, 10001, 0, 1, 0, 0, 0}}));
    EXPECT_THAT(Holdings(), Contains(Row{Kind::Gun, 10001, 0, 2, 0, 0, 1}));
}

TEST_F(ItemActions, CannonsAndBallsAreBoughtAndUpgradedBySlot) {
    service->SetHolding(account, {Kind::Coupon, 1, 1, 1});
    ASSERT_TRUE(Confirms(1100, {kCannon, kBall, Gold(-100)}));
    ASSERT_TRUE(Confirms(1130, {{Kind::Cannon, 2, 0, 0, 0, 2}}));
    ASSERT_TRUE(Confirms(1110, {{Kind::Cannonball, 2, 1, 1}}));
    ASSERT_TRUE(Confirms(1120, {{Kind::Cannonball, 2, 1, 0, 0, 1}, {Kind::Coupon, 1, 1, -1}}));
    EXPECT_EQ(Holdings(),
              (std::vector<Row>{
                  {Kind::Gun, 10001, 0, 1}, {Kind::Cannon, 2, 0, 1, 0, 3}, kBall, {Kind::Cannonball, 2, 1, 1, 0, 1}}));
}

// Besides what overdraws or names what is not owned: goods that the game's tables lack, a level above the top of its
// table, and a holding taken below zero. No game sends them, and each would be shown or break a battle.
TEST_F(ItemActions, ARefusedPurchaseAppliesNoneOfItsRows) {
    ASSERT_TRUE(Confirms(1000, {kHero}));
    ASSERT_TRUE(Confirms(1100, {kCannon, kBall}));
    service->SetHolding(account, {Kind::Hero, 50014, 0, 1, 0, 5});
    service->SetHolding(account, {Kind::Cannonball, 2, 2, 1, 0, GameTables::kCannonballTopUpgrade});
    const Row knight = {Kind::Knight, 10001, 0, 1};
    const GameTables& tables = GameTables::Shipped();
    const std::pair<int, std::vector<Row>> cases[] = {
        {800, {knight, Gold(-1001)}},
        {800, {knight, Gems(-11)}},
        {1010, {{Kind::Hero, 50001, 0, 0, 0, 1}, {Kind::Coupon, 2, 1, -1}}},
        {1000, {Gold(-1), kHero}},
        {1010, {{Kind::Hero, 50002, 0, 0, 0, 1}, Gems(-1)}},
        {1100, {kCannon, kBall, Gold(-1)}},
        {1110, {kBall, Gold(-1)}},
        {1110, {{Kind::Cannonball, 3, 0, 1}}},
        {1120, {{Kind::Cannonball, 2, 1, 0, 0, 1}}},
        {1130, {{Kind::Cannon, 3, 0, 0, 0, 1}}},
        {200, {Gold(1)}},
        {300, {Gold(1)}},
        {400, {Gold(1)}},
        {2000, {Gold(1000)}},
        {1000, {{Kind::Hero, 424242, 0, 1}, Gems(-1)}},
        {800, {{Kind::Knight, 99999, 0, 1}}},
        {800, {{Kind::Gun, 99999, 0, 1}}},
        {600, {Gold(10), {Kind::KnightId, 99999, 0, 1}, {Kind::Knight, 10001, 0, 1}}},
        {810, {{Kind::Hero, 424242, 0, 1}}},
        {1010, {{Kind::Hero, 50014, 0, 0, 0, 1}}},
        {1120, {{Kind::Cannonball, 2, 2, 0, 0, 1}}},
        {800, {Gold(5), {Kind::Knight, 10001, 0, -5}}},
        {800, {{Kind::Gun, 10001, 0, -3}}},
        {920, {{Kind::Gun, 10001, 0, -2}, {Kind::Knight, 10001, 0, 2}}},
        {800, {{Kind::Coupon, 3, 1, 1}}},
        {800, {{Kind::Coupon, GameTables::kHeroCoupon, tables.TopUpgradeOverHeroes() + 1, 1}}},
        {800, {{Kind::Coupon, GameTables::kCannonballCoupon, 0, 1}}},
        {1100, {{Kind::Cannon, tables.cannonSlots, 0, 1, 0, 1}, {Kind::Cannonball, tables.cannonSlots, 0, 1}}},
        {1100, {{Kind::Cannonball, -1, 0, 1}}},
        {1130, {{Kind::Cannon, 2, 0, 0, 0, tables.topCannonLevel}}},
        {1130, {{Kind::Cannon, 2, 0, 0, 0, -1}}},
        {1110, {{Kind::Cannonball, 2, GameTables::kCannonballsPerCannon, 1}}},
    };
    const Player record = Record();
    const std::vector<Row> holdings = Holdings();
    for (const auto& [action, rows] : cases)
        EXPECT_FALSE(Confirms(action, rows)) << ItemBody(action, rows);
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(Holdings(), holdings);
}

TEST_F(ItemActions, TheLastSlotAndTheTopOfEachTableCanBeReached) {
    const GameTables& tables = GameTables::Shipped();
    const int32_t slot = tables.cannonSlots - 1;
    const int32_t lastBall = GameTables::kCannonballsPerCannon - 1;
    const Row heroCoupon = {Kind::Coupon, GameTables::kHeroCoupon, tables.TopUpgradeOverHeroes(), 1};
    const Row ballCoupon = {Kind::Coupon, GameTables::kCannonballCoupon, GameTables::kCannonballTopUpgrade, 1};
    ASSERT_TRUE(Confirms(1100, {{Kind::Cannon, slot, 0, 1, 0, 1}, {Kind::Cannonball, slot, lastBall, 1}}));
    ASSERT_TRUE(Confirms(1130, {{Kind::Cannon, slot, 0, 0, 0, tables.topCannonLevel - 1}}));
    ASSERT_TRUE(Confirms(800, {heroCoupon, ballCoupon}));
    EXPECT_THAT(Holdings(), testing::IsSupersetOf({Row{Kind::Cannon, slot, 0, 1, 0, tables.topCannonLevel},
                                                   Row{Kind::Cannonball, slot, lastBall, 1}, heroCoupon, ballCoupon}));
}

TEST_F(ItemActions, EveryHoldingStopsAtTheTopOfItsTypeOnceTheRowsAreAddedUp) {
    constexpr int64_t kNearlyAll = INT64_MAX - 10;
    service->EditPlayer(account, [](Player& player) {
        player.gold = player.exp = kNearlyAll;
        player.gem = INT32_MAX - 10;
    });
    const GameTables& tables = GameTables::Shipped();
    service->SetHolding(account, {Kind::Knight, 10001, 0, INT32_MAX - 1});
    ASSERT_TRUE(Confirms(600, {Gold(1000), Gold(-5), {Kind::Exp, 0, 0, 1000}, Gems(30), Gems(-5)}));
    ASSERT_TRUE(Confirms(800, {Gold(-5), {Kind::Knight, 10001, 0, 2}}));
    EXPECT_EQ(Record().gold, INT64_MAX - 5);
    EXPECT_EQ(Record().exp, tables.topExp);
    EXPECT_EQ(Record().gem, INT32_MAX);
    EXPECT_THAT(Holdings(), Contains(Row{Kind::Knight, 10001, 0, INT32_MAX}));

    // The princess's level stops at the top of the game's level table, which the record may hold.
    const int32_t topLevel = tables.topLevel;
    ASSERT_TRUE(Confirms(690, {{Kind::Level, 0, 0, INT32_MAX}}));
    EXPECT_EQ(Record().level, topLevel);
    Json upload = kNewPlayer;
    upload["level"] = topLevel;
    ASSERT_TRUE(Grants("/player", upload));
    ASSERT_TRUE(Confirms(690, {{Kind::Level, 0, 0, 1}}));
    EXPECT_EQ(Record().level, topLevel);
}

// The record holds what the game's tables allow, as the rows come: a report, never refused, stops at the bounds of
// the tables; anything else that would cross them is refused whole.
TEST_F(ItemActions, TheRecordStaysWithinTheGamesTables) {
    const GameTables& tables = GameTables::Shipped();
    const Player record = Record();
    const std::pair<int, std::vector<Row>> refused[] = {
        {800, {{Kind::Level, 0, 0, -1}}},
        {500, {{Kind::Level, 0, 0, 3}, {Kind::Level, 0, 0, -4}, Gold(10)}},
        {130, {{Kind::Grade, 0, 0, tables.topGrade + 1}}},
        {130, {{Kind::Grade, 0, 0, -1}}},
    };
    for (const auto& [action, rows] : refused)
        EXPECT_FALSE(Confirms(action, rows)) << ItemBody(action, rows);
    EXPECT_EQ(Record(), record);

    ASSERT_TRUE(Confirms(130, {{Kind::Grade, 0, 0, tables.topGrade}, Gold(-1)}));
    ASSERT_TRUE(Confirms(600, {{Kind::Level, 0, 0, -5},
                               {Kind::Wave, 0, 0, INT32_MAX},
                               {Kind::Exp, 0, 0, INT32_MAX},
                               {Kind::Grade, 0, 0, 3}}));
    const Player reported = Record();
    EXPECT_EQ(reported.level, GameTables::kFirstLevel);
    EXPECT_EQ(reported.wave, tables.lastWave);
    EXPECT_EQ(reported.exp, tables.topExp);
    EXPECT_EQ(reported.grade, tables.topGrade);
}

// Only what the rows move is judged: a record that is out of the game's tables, as a file edited by hand may hold,
// locks no action that leaves it alone, which then brings it into the tables.
TEST_F(ItemActions, AValueOutOfTheTablesLocksOnlyTheActionsThatMoveIt) {
    const GameTables& tables = GameTables::Shipped();
    service->EditPlayer(account, [&](Player& player) {
        player.level = 0;
        player.grade = tables.topGrade + 5;
    });
    EXPECT_FALSE(Confirms(130, {{Kind::Grade, 0, 0, 1}, Gold(-1)}));
    EXPECT_FALSE(Confirms(800, {{Kind::Level, 0, 0, -1}}));
    EXPECT_TRUE(Confirms(800, {Gold(-100), {Kind::Knight, 10002, 0, 1}}));
    EXPECT_EQ(Record().level, GameTables::kFirstLevel);
    EXPECT_EQ(Record().grade, tables.topGrade);
    EXPECT_EQ(Record().gold, 900);
}

TEST_F(ItemActions, ARepeatedKeyCountsOnceAndARepeatedBodyTwice) {
    const Json purchase = ItemBody(800, {Gold(-400)});
    const Json first = Post("/item", purchase, "one");
    Post("/item", purchase, "two");
    Restart();
    EXPECT_EQ(Post("/item", purchase, "one"), first);
    EXPECT_EQ(Record().gold, 200);
}

// The phone's store may hand back a pack whose answer was lost at any later launch; other answers last a week.
TEST_F(ItemActions, AGemPackIsRememberedForGoodAndOtherKeysForAWeek) {
    const Json purchase = ItemBody(800, {Gold(-400)});
    const Json paid = Post("/item", Pack(20, "order-1"), "gem-pack-order-1");
    Post("/item", purchase, "one");
    now += kWeek + kDay;
    Post("/item", ItemBody(800, {Gold(-100)}), "two"); // any keyed write clears what has expired
    EXPECT_EQ(Post("/item", Pack(20, "order-1"), "gem-pack-order-1"), paid);
    Post("/item", purchase, "one");
    EXPECT_EQ(Record().gem, 30);
    EXPECT_EQ(Record().gold, 1000 - 400 - 100 - 400);
}

// A refusal pays nothing, so the pack is sent again later; the answer that pays it is the one kept.
TEST_F(ItemActions, ARefusedGemPackPaysWhenItIsSentAgainAndOnlyThen) {
    const Json pack = ItemBody(520, {Gems(20)});
    const Request refused{.method = "POST",
                          .path = "/item",
                          .body = pack.dump(),
                          .bearer = token,
                          .idempotencyKey = "gem-pack-order-1",
                          .refuse = true};
    EXPECT_EQ(Ask(refused)["success"], false);
    EXPECT_EQ(Record().gem, 10);
    const Json paid = Post("/item", pack, "gem-pack-order-1");
    EXPECT_EQ(paid["success"], true);
    EXPECT_EQ(Ask(refused), paid);
    EXPECT_EQ(Record().gem, 30);
}

// The store's order is the purchase: a game that sends it again, with or without its key, is answered as it was the
// first time, and the server pays it once.
TEST_F(ItemActions, AStoreOrderIsPaidOnceHoweverItComesAgain) {
    const Json paid = Post("/item", Pack(20, "order-1"), "gem-pack-order-1");
    ASSERT_EQ(paid["success"], true);
    for (const std::string& key : {"gem-pack-order-1", ""})
        EXPECT_EQ(Post("/item", Pack(20, "order-1"), key), paid) << "under the key '" << key << "'";
    EXPECT_EQ(Post("/item", ItemBody(520, {Gems(20)}), "gem-pack-order-1"), paid);
    Restart();
    EXPECT_EQ(Post("/item", Pack(20, "order-1")), paid);
    EXPECT_EQ(Record().gem, 30);

    // A game that names the order only in the key pays it once with a game that names it in the body.
    EXPECT_EQ(Post("/item", ItemBody(520, {Gems(5)}), "gem-pack-order-2")["success"], true);
    EXPECT_EQ(Post("/item", Pack(5, "order-2"), "gem-pack-order-2")["success"], true);
    EXPECT_EQ(Post("/item", Pack(7, "order-3"))["success"], true);
    EXPECT_EQ(Record().gem, 30 + 5 + 7);
    EXPECT_THAT(service->GetPaidOrders(),
                ElementsAre(IsPaid("order-1", 1), IsPaid("order-2", 1), IsPaid("order-3", 1)));
}

// What pays nothing leaves the order unpaid, to pay when it comes again; another account cannot be paid for it.
TEST_F(ItemActions, AnOrderThatWasNotPaidPaysLaterAndOnlyForItsBuyer) {
    Request refused{.method = "POST",
                    .path = "/item",
                    .body = Pack(20, "order-1").dump(),
                    .bearer = token,
                    .idempotencyKey = "gem-pack-order-1",
                    .refuse = true};
    EXPECT_EQ(Ask(refused)["success"], false);
    EXPECT_EQ(Post("/item", Pack(-20, "order-1"), "gem-pack-order-1")["success"], false)
        << "a pack that would overdraw";
    EXPECT_THAT(service->GetPaidOrders(), testing::IsEmpty());
    const Json paid = Post("/item", Pack(20, "order-1"));
    EXPECT_EQ(paid["success"], true);
    EXPECT_EQ(Ask(refused), paid);

    const std::string buyer = token;
    const int64_t other = LogIn("guest-two")["account"]["account_idx"];
    Post("/player", kNewPlayer);
    EXPECT_EQ(Post("/item", Pack(20, "order-1"), "gem-pack-order-1")["success"], false);
    EXPECT_EQ(service->GetPlayer(other).gem, 10);
    token = buyer;
    EXPECT_EQ(Post("/item", Pack(20, "order-1"), "gem-pack-order-1"), paid);
    EXPECT_EQ(Record().gem, 30);
    EXPECT_THAT(service->GetPaidOrders(),
                ElementsAre(AllOf(IsPaid("order-1", 1), Field("account", &PaidOrder::account, account))));
}

// A pack names its order, and its key names the same; only a pack names one or goes under a pack's key. Else a key
// of one order would keep the answer that paid another, and the first would then read as paid and never be.
TEST_F(ItemActions, AnOrderIsAGemPacksAndItsKeyNamesTheSameOrder) {
    Json purchase = ItemBody(800, {Gold(-400)});
    purchase["order"] = "order-1";
    Json wrongType = Pack(20, "");
    wrongType["order"] = 7;
    const std::pair<Json, std::string> cases[] = {
        {purchase, "key"},
        {ItemBody(800, {Gold(-400)}), "gem-pack-order-1"},
        {wrongType, "key"},
        {Pack(20, std::string(129, 'o')), ""},
        {Pack(20, "order-b"), "gem-pack-order-a"},
        {Pack(20, "order-b"), "another-key"},
        {ItemBody(520, {Gems(20)}), "another-key"},
        {ItemBody(520, {Gems(20)}), ""},
        {ItemBody(520, {Gems(20)}), "gem-pack-"},
    };
    for (const auto& [body, key] : cases) {
        const Response response = service->Serve(
            {.method = "POST", .path = "/item", .body = body.dump(), .bearer = token, .idempotencyKey = key});
        EXPECT_EQ(response.status, 400) << body.dump().substr(0, 80) << " under '" << key << "': " << response.body;
    }
    const Response player = service->Serve({.method = "POST",
                                            .path = "/player",
                                            .body = kNewPlayer.dump(),
                                            .bearer = token,
                                            .idempotencyKey = "gem-pack-order-1"});
    EXPECT_EQ(player.status, 400) << player.body;
    EXPECT_EQ(Record().gem, 10);
    EXPECT_EQ(Record().gold, 1000);
    EXPECT_THAT(service->GetPaidOrders(), testing::IsEmpty());

    // Each order then pays, once, under its own key.
    EXPECT_EQ(Post("/item", Pack(20, "order-a"), "gem-pack-order-a")["success"], true);
    EXPECT_EQ(Post("/item", Pack(20, "order-b"), "gem-pack-order-b")["success"], true);
    EXPECT_EQ(Record().gem, 50);
}

// A file of the version that knew packs only by the answers under their keys: the orders that it paid stay paid, and
// nothing else is taken for a payment, not an answer of another action nor one that was refused.
TEST_F(ItemActions, AFileOfAnEarlierVersionKeepsTheOrdersThatItPaid) {
    service.reset();
    {
        SQLite::Database file((folder.path / "server.db").string(), SQLite::OPEN_READWRITE);
        file.exec("DROP TABLE paid_order; PRAGMA user_version = 0");
        SQLite::Statement insert(file, "INSERT INTO answer VALUES (?, ?, 1, ?)");
        const std::pair<std::string, Json> answers[] = {
            {"gem-pack-order-1", {{"action", 520}, {"items", Json::array()}, {"success", true}, {"status", 1}}},
            {"gem-pack-order-2", {{"action", 5200}, {"items", Json::array()}, {"success", true}, {"status", 1}}},
            {"gem-pack-order-3", {{"action", 520}, {"items", Json::array()}, {"success", false}, {"status", 1}}},
            {"other-order-4", {{"action", 520}, {"items", Json::array()}, {"success", true}, {"status", 1}}},
        };
        for (const auto& [key, body] : answers) {
            insert.bind(1, account);
            insert.bind(2, key);
            insert.bind(3, body.dump());
            insert.exec();
            insert.reset();
        }
    }
    Restart();
    EXPECT_THAT(service->GetPaidOrders(), ElementsAre(IsPaid("order-1", 1)));
    EXPECT_EQ(Post("/item", Pack(20, "order-1"), "gem-pack-order-1")["success"], true);
    EXPECT_EQ(Record().gem, 10) << "order-1 was paid before";
    for (const char* order : {"order-2", "order-3"})
        EXPECT_EQ(Post("/item", Pack(1, order), "gem-pack-" + std::string(order))["success"], true) << order;
    EXPECT_EQ(Record().gem, 12);

    service.reset();
    SQLite::Database file((folder.path / "server.db").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(file.execAndGet("SELECT count(*) FROM answer WHERE key GLOB 'gem-pack-*'").getInt(), 0)
        << "the answers under packs' keys are gone, paid or not";
}

// A file of the version that made new accounts at level 0 and took any number into the record: its records come into
// the game's tables, so that their item actions are served and the game's upload of what it was given is taken; and
// a new account in its table, whose default level is still 0, begins at the first level.
TEST_F(ItemActions, AFileOfAnEarlierVersionHasItsRecordsBroughtIntoTheGamesTables) {
    const GameTables& tables = GameTables::Shipped();
    const std::string signedToken = token;
    const int64_t unsignedAccount = LogIn("guest-two")["account"]["account_idx"];
    const std::string unsignedToken = token;
    service.reset();
    {
        SQLite::Database file((folder.path / "server.db").string(), SQLite::OPEN_READWRITE);
        file.exec("ALTER TABLE account RENAME TO earlier; "
                  "CREATE TABLE account (idx INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL DEFAULT '', "
                  "created_at INTEGER NOT NULL, signed INTEGER NOT NULL DEFAULT 0, "
                  "portrait INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 0, "
                  "exp INTEGER NOT NULL DEFAULT 0, grade INTEGER NOT NULL DEFAULT 0, gold INTEGER NOT NULL DEFAULT 0, "
                  "gem INTEGER NOT NULL DEFAULT 0, wave INTEGER NOT NULL DEFAULT 0, "
                  "challenge1 INTEGER NOT NULL DEFAULT 0, challenge2 INTEGER NOT NULL DEFAULT 0, "
                  "challenge3 INTEGER NOT NULL DEFAULT 0, challenge4 INTEGER NOT NULL DEFAULT 0, "
                  "challenge5 INTEGER NOT NULL DEFAULT 0); "
                  "INSERT INTO account SELECT * FROM earlier; DROP TABLE earlier; PRAGMA user_version = 2");
        SQLite::Statement edit(file, "UPDATE account SET level = iif(idx = ?1, 0, 1000000), exp = 1 << 40, "
                                     "grade = 1000, portrait = -3, wave = 2147483647, challenge2 = -4 "
                                     "WHERE idx IN (?1, ?2)");
        edit.bind(1, unsignedAccount);
        edit.bind(2, account);
        edit.exec();
    }
    Restart();
    EXPECT_EQ(
        Record(),
        (Player{true, 0, tables.topLevel, tables.topExp, tables.topGrade, 1000, 10, tables.lastWave, {1, 0, 1, 1, 1}}));
    EXPECT_EQ(service->GetPlayer(unsignedAccount).level, GameTables::kFirstLevel);

    token = signedToken;
    EXPECT_TRUE(Confirms(800, {Gold(-100), {Kind::Knight, 10002, 0, 1}}));
    // The game uploads the record that it was given.
    const Json given = Get("/player");
    Json record;
    for (const auto& [member, value] : kNewPlayer.items())
        record[member] = given[member];
    EXPECT_EQ(Post("/player", record)["success"], true) << record;

    for (const std::string& newcomer : {unsignedToken, LogIn("guest-three")["token"].get<std::string>()}) {
        token = newcomer;
        EXPECT_EQ(Get("/player")["level"], GameTables::kFirstLevel);
        EXPECT_TRUE(Confirms(800, {{Kind::Knight, 10002, 0, 1}})) << "before its first upload of the record";
    }
}

} // namespace
} // namespace kv::backend
