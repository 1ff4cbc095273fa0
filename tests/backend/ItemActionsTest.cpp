#include "backend/ServiceFixture.h"

#include "backend/GameTables.h"

namespace kv::backend {
namespace {

using ItemActions = ServiceTest;
using testing::Contains;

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
    service->SetHolding(account, {Kind::Knight, 10001, 0, INT32_MAX - 1});
    ASSERT_TRUE(Confirms(600, {Gold(1000), Gold(-5), {Kind::Exp, 0, 0, 1000}, Gems(30), Gems(-5)}));
    ASSERT_TRUE(Confirms(800, {Gold(-5), {Kind::Knight, 10001, 0, 2}}));
    EXPECT_EQ(Record().gold, INT64_MAX - 5);
    EXPECT_EQ(Record().exp, INT64_MAX);
    EXPECT_EQ(Record().gem, INT32_MAX);
    EXPECT_THAT(Holdings(), Contains(Row{Kind::Knight, 10001, 0, INT32_MAX}));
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
TEST_F(ItemActions, AGemPacksKeyIsRememberedForGoodAndOtherKeysForAWeek) {
    const Json pack = ItemBody(520, {Gems(20)});
    const Json purchase = ItemBody(800, {Gold(-400)});
    const Json paid = Post("/item", pack, "gem-pack-order-1");
    Post("/item", purchase, "one");
    now += kWeek + kDay;
    Post("/item", ItemBody(800, {Gold(-100)}), "two"); // any keyed write clears what has expired
    EXPECT_EQ(Post("/item", pack, "gem-pack-order-1"), paid);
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

} // namespace
} // namespace kv::backend
