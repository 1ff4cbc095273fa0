/*
 * Checks how server rows become the game's inventory, wave and display lists, and how the
 * inventory goes back up. The fixture logs in first, which gives the tests a live QvServer to
 * call. They either hand rows straight to its readers, or edit the player inside the service and
 * run a few frames for the answer to arrive.
 */
#include "server/QvServer.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "platform/QvNetManager.h"
#include "server/OnlineTest.h"

namespace kv {
namespace {

using enum ItemType;

class InventorySync : public OnlineTest {
protected:
    InventorySync() { LogIn(); }

    static QvServer& Facade() { return *QvNetManager::Static->m_server; }

    // Reads the inventory back in the form it was sent in. Rows with a quantity of 0 are left out,
    // so the expected lists name only what the player holds.
    static std::vector<UserItem> Holdings() {
        std::vector<UserItem> rows = QvServer::InventoryRows();
        std::erase_if(rows, [](const UserItem& row) { return row.item_qty == 0; });
        return rows;
    }
};

TEST_F(InventorySync, RowsComeInAnyOrderAndBadOnesAreSkipped) {
    const UserItem stock(BULLET, 10002, 0, 7, 0, 0, 0);
    const UserItem hero(SPECIAL, 50001, 0, 1, 0, 3, 1);
    const UserItem ball3(CANNONBALL, 3, 0, 1, 0, 4, 0);
    const UserItem cannon3(CANNON, 3, 0, 1, 0, 2, 0);
    const UserItem ball1(CANNONBALL, 1, 5, 1, 0, 0, 0);
    Facade().ReadInven({true,
                        {ball3,
                         {BULLET, 424242, 0, 1, 0, 0, 0},
                         hero,
                         {SPECIAL, 50001, 0, 1, 0, 0, 0},
                         {WEAPON, 810002, 0, 2, 0, 0, 2},
                         cannon3,
                         ball1,
                         UserItem::Amount(GOLD, 5),
                         {COUPON, 2, 4, 1, 0, 0, 0},
                         stock}});

    // The ball of cannon 3 was sent before its cannon and still finds its place. Cannon 1 was not
    // sent at all and yet is held, with its ball. The weapon's last value goes in as 2 and comes
    // out as 0.
    const std::vector<UserItem> expected = {
        stock, hero, {WEAPON, 810002, 0, 2, 0, 0, 0}, {CANNON, 1, 0, 1, 0, 1, 0}, ball1, cannon3, ball3};
    EXPECT_EQ(Holdings(), expected);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Skipped")).Times(2));
    EXPECT_EQ(QvInven::Static->GetWeapon(810002)->ammo, QvData::Static->GetWeapon().GetAmmoID(810002));
    EXPECT_TRUE(QvInven::Static->GetUpgradeCoupon().IsCouponExist(CouponType::HERO, 4));

    Facade().ReadInven({});
    EXPECT_EQ(Holdings(), expected) << "an answer without rows keeps the inventory";

    // Ball 1 was read with a 5 as its third value and kept it until here; after the upload its
    // subIndex is 0 and the server holds a row for it.
    Facade().UpdateInven();
    RunFrames(2);
    EXPECT_EQ(QvInven::Static->GetCannonFromSlot(1)->listBall[0]->subIndex, 0);
    EXPECT_THAT(server.service.GetHoldings(1), testing::Contains(backend::Row{backend::Kind::Cannonball, 1, 0, 1}));
}

TEST_F(InventorySync, TheWaveToPlayFollowsTheBestWithinTheTable) {
    const int32_t last = QvData::Static->GetMaxWave();
    // A best wave of 7 leads to 8. At the table's last wave, and at INT32_MAX where adding one
    // would overflow, the result stays at the last wave.
    for (const auto& [best, next] : {std::pair{0, 1}, {7, 8}, {last - 1, last}, {last, last}, {INT32_MAX, last}}) {
        server.service.EditPlayer(1, [&](backend::Player& player) { player.wave = best, player.level = 9; });
        Facade().GetPlayer();
        // GetPlayer only starts the request; the frames bring its answer before the values are
        // applied.
        RunFrames(2);
        Facade().SetPlayerDataFromServer();
        EXPECT_EQ(QvInven::Static->waveCurrent, next);
        EXPECT_EQ(QvInven::Static->prevPrincessLevel, 9);
    }
}

TEST_F(InventorySync, ADisplayListIsKeptUpToItsFirstBadDate) {
    const QwSocket::AdminItem good = {.item_id = 50001, .start_date = "2026-01-01 00:00:00"};
    // Reading stops at the third entry, so the good fourth one is dropped too and two remain. The
    // same item listed twice counts twice.
    Facade().ReadKnightOpen({{}, std::vector{good, good, {.item_id = 7, .start_date = "soon"}, good}});
    EXPECT_EQ(QvData::Static->listDisplayKnightStatus.size(), 2);
    EXPECT_TRUE(Shows("Item 7 opens at 'soon', which is no date."));
}

TEST_F(InventorySync, TheDevelopersClientGoesOnAfterAFailedStep) {
    server.heard.clear();
    server.script["GET /player"] = {500};
    Spawn("QvTest: {}");
    RunFrames(10);
    // Has to come before TakeLines, which empties the list of heard requests.
    EXPECT_THAT(server.heard.at(0).target, "/dev/qzt_deziro/auth");
    // GET /player appears once, so the failed step is not repeated, and the steps after it still
    // run in order.
    EXPECT_THAT(server.TakeLines(),
                testing::ElementsAre("POST /auth", "GET /player", "POST /player", "GET /inven", "POST /inven"));
    EXPECT_THAT(warnings, testing::Contains("Server API error: HTTP status 500"));
}

} // namespace
} // namespace kv
