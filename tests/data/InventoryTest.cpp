/*
 * Checks how the inventory counts and prices what a player owns, and how gold and gems behave at
 * the top of their range. Most tests start from a new game over the fixture's tables, change a few
 * holdings and read the totals back. CreateItem is handled apart: it answers with the rows a
 * change would produce and leaves the inventory alone. The run's gold and gems pass through three
 * steps that must agree, namely earning, settling at a report and the server's echo.
 */
#include "data/DataTest.h"
#include "framework/JxEventListener.h"

namespace kv {
namespace {

using enum ItemType;
using Rows = std::vector<UserItem>;

// Builds an expected or requested row. The two members given as plain zeros are ones these tests
// do not vary.
UserItem Row(ItemType type, int32_t id, int32_t qty, int32_t level = 0, int32_t exclude = 0) {
    return {type, id, 0, qty, 0, level, exclude};
}

class Inventory : public DataTest {
protected:
    Inventory() { Start(); }
};

TEST_F(Inventory, GoingBackToTheTitleLeavesANewGame) {
    inven->SetPrincessLevel(5);
    inven->waveCurrent = 30;
    inven->AddSpecial(kHero, 1);
    inven->AddBullet(kLancer, 3);
    inven->AddDefaultCannon(0);
    inven->GetUpgradeCoupon().ChangeCouponCount(CouponType::HERO, 1, 1);
    JxEventListener::Broadcast("EVENT_GO_BACK_TO_TITLE");

    EXPECT_EQ(inven->princessLevel, 1);
    // The level from before the reset is remembered here, while the current level goes back to 1.
    EXPECT_EQ(inven->prevPrincessLevel, 5);
    EXPECT_EQ(inven->waveCurrent, 1);
    EXPECT_EQ(inven->maxWave, 0);
    EXPECT_EQ(inven->haveGold, 300);
    EXPECT_EQ(inven->GetWeaponList().size(), 1);
    EXPECT_EQ(inven->GetWeapon(kStarterGun)->qty, 1);
    EXPECT_EQ(inven->GetBullet(kLancer)->qty, 0);
    EXPECT_TRUE(inven->GetCannonList().empty());
    EXPECT_EQ(inven->GetUpgradeCoupon().GetTotalCouponCount(), 0);

    root->Destroy();
    // Frames have to run after Destroy before the singleton is seen to be gone.
    RunFrames();
    EXPECT_FALSE(QvInven::Static);
}

TEST_F(Inventory, AGunCountsOnlyWithinItsWaves) {
    inven->AddWeapon(kOldGun, 2);
    // Both ends of the range 10 to 20 count. Inside it the old gun's two knights join the one in
    // the starter gun.
    for (const auto [wave, knights] : {std::pair{9, 1}, {10, 3}, {20, 3}, {21, 1}}) {
        inven->waveCurrent = wave;
        EXPECT_EQ(inven->GetNormalCount(), knights) << "wave " << wave;
    }
}

TEST_F(Inventory, ExcludedUnitsLeaveTheVolleyButStayOwned) {
    inven->AddWeapon(kNewGun, 3);
    inven->AddSpecial(kHero, 1)->level = 1;
    // One squire at 1, three lancers at 10 each, and the hero's 100 raised by 15 percent.
    EXPECT_EQ(inven->GetAllPower(), 1 + 30 + 115);

    inven->SetWeaponExclude(kNewGun, true);
    inven->SetWeaponExclude(kHero, true);
    EXPECT_EQ(inven->GetAllCount(), 1);
    EXPECT_EQ(inven->GetAllPower(), 1);
    EXPECT_EQ(inven->GetSpecialCount(), 0);
    // The volley totals above leave out excluded units. These three still include them, because
    // they ask what is owned.
    EXPECT_EQ(inven->GetNormalCount(), 4);
    EXPECT_EQ(inven->GetSpecialPower(), 115);
    EXPECT_EQ(inven->GetKnightIDAttackHighestPower(), kHero);
    // The hero is at level 1, which is the maximum in its upgrade row.
    EXPECT_FALSE(inven->CanUpgrade(kHero, true));
}

TEST_F(Inventory, APriceIsInGemsUntilItsGoldLevel) {
    ItemType currency{};
    inven->SetPrincessLevel(4);
    // A lancer costs 4 gems below level 5 and a new game has 3. The currency is filled in even
    // though the answer is no.
    EXPECT_FALSE(inven->CanBuyBullet(kLancer, currency));
    EXPECT_EQ(currency, GEM);
    inven->SetPrincessLevel(5);
    // From level 5 the price is 300 gold, exactly what a new game holds, so having just enough is
    // enough.
    EXPECT_TRUE(inven->CanBuyBullet(kLancer, currency));
    EXPECT_EQ(currency, GOLD);
}

TEST_F(Inventory, AKillPaysByWaveAndKind) {
    using Type = QvUnitBlockType;
    // Measured against the normal 70, a leader pays 1.8 times, a boss 2.2 times and a gold block 4
    // times as much. A jail pays nothing.
    for (const auto [type, gold] :
         {std::pair{Type::NORMAL, 70}, {Type::LEADER, 126}, {Type::BOSS, 154}, {Type::GOLD, 280}, {Type::JAIL, 0}})
        EXPECT_EQ(inven->GetKillPoint(1, type, 1, 7), gold);
}

TEST_F(Inventory, KnightsInStockPointToAGunOnOffer) {
    inven->AddBullet(kLancer, 1);
    // At level 1 neither gun for lancers is on offer, as they need levels 2 and 4.
    EXPECT_EQ(inven->GetExtraWeaponId(), -1);
    inven->SetPrincessLevel(4);
    inven->AddWeapon(kOldGun, 0);
    EXPECT_EQ(inven->GetExtraWeaponId(), kNewGun);
}

TEST_F(Inventory, ASlotHoldsOneCannonAndABallBeyondTheDamageListAddsNothing) {
    // A ball needs a cannon in its slot, so nothing is created here.
    EXPECT_EQ(inven->AddCannonball(2), nullptr);
    inven->AddDefaultCannonWithIndex(2, 5);
    // The slot is taken, so this second cannon is dropped and the first keeps its ball 5.
    inven->AddDefaultCannonWithIndex(2, 6);
    ASSERT_EQ(inven->GetCannonList().size(), 1);
    EXPECT_EQ(inven->GetCannonFromSlot(2)->GetBallList().front()->subIndex, 5);
    for (const int32_t level : {10, 11, -1})
        inven->AddCannonball(2)->level = level;
    // A ball deals its level plus one: 1 for the cannon's own at level 0 and 11 for level 10.
    // Levels 11 and -1 fall outside the list and add 0.
    EXPECT_EQ(inven->GetCannonAttackPower(), 1 + 11);
}

TEST_F(Inventory, AChangeIsDescribedAsRowsAndNotMade) {
    // Brings the starter gun from 1 to 4 of its 5 places, so it can take one more squire.
    inven->AddWeapon(kStarterGun, 3);
    inven->AddWeapon(kOldGun, 0);
    inven->AddWeapon(kNewGun, 0);
    inven->AddSpecial(kHero, 1)->exclude = true;
    // Of two squires one fills the last place in the gun and the other goes into stock.
    const Rows fillsAndStocksOne{Row(BULLET, kSquire, 1), Row(WEAPON, kStarterGun, 1)};
    const struct {
        const char* what;
        Rows requests, rows;
    } cases[] = {
        {"two knights for a gun at 4 of 5", {Row(WEAPON, kStarterGun, 2)}, fillsAndStocksOne},
        {"two freed knights", {Row(BULLET_AUTO_EQUIP, kSquire, 2)}, fillsAndStocksOne},
        {"the later gun fills first",
         {Row(BULLET_AUTO_EQUIP, kLancer, 5)},
         {Row(WEAPON, kOldGun, 1), Row(WEAPON, kNewGun, 4)}},
        {"an excluded gun takes none",
         {Row(WEAPON, kNewGun, 0, 0, 1), Row(BULLET_AUTO_EQUIP, kLancer, 3)},
         {Row(BULLET, kLancer, 1), Row(WEAPON, kOldGun, 2), Row(WEAPON, kNewGun, 0, 0, 1)}},
        {"a new hero", {Row(SPECIAL, kLateHero, 7)}, {Row(SPECIAL, kLateHero, 1)}},
        {"an upgrade also sets the exclusion", {Row(SPECIAL, kHero, 0, 1)}, {Row(SPECIAL, kHero, 0, 1, 0)}},
        {"a kind that the stock lacks", {Row(BULLET, 404, 0)}, {Row(BULLET, 404, 0)}},
        {"no difference", {Row(BULLET, kSquire, 2), Row(BULLET, kSquire, -2), Row(GOLD, 0, 9)}, {}},
    };
    // The cases share one inventory and do not affect each other, because CreateItem only
    // describes the change. For five lancers the new gun takes its full 4 and the old gun the last
    // one. With the new gun excluded, the old gun takes 2 of three and 1 goes to stock. Plus two
    // and minus two squires cancel out.
    for (const auto& [what, requests, rows] : cases)
        EXPECT_EQ(inven->CreateItem(requests), rows) << what;

    EXPECT_EQ(inven->GetWeapon(kStarterGun)->qty, 4);
    EXPECT_EQ(inven->GetUnusedAmmoQty(kSquire), 0);
    EXPECT_FALSE(inven->HaveWeapon(kLateHero));
}

TEST_F(Inventory, ACountStopsAtTheBoundsOfItsType) {
    inven->haveGem = INT32_MAX - 10;
    inven->AddGems(30);
    EXPECT_EQ(inven->haveGem, INT32_MAX);
    inven->haveGem = 10;
    // The amount alone is already below the 32-bit range, so the sum has to be made in 64 bits
    // before it is cut off.
    inven->AddGems(int64_t{INT32_MIN} - 20);
    EXPECT_EQ(inven->haveGem, INT32_MIN);
    inven->haveGold = INT64_MAX - 10;
    inven->AddGold(1000);
    EXPECT_EQ(inven->haveGold, INT64_MAX);
    inven->princessExp = INT64_MAX;
    // Adding the two would overflow even 64 bits, so the limit has to be tested without forming
    // the sum.
    inven->AddExp(INT64_MAX);
    EXPECT_EQ(inven->princessExp, INT64_MAX);
    inven->AddGrade(INT32_MAX);
    inven->AddGrade(1);
    EXPECT_EQ(inven->commanderGrade, INT32_MAX);

    inven->AddBullet(kSquire, INT32_MAX - 1);
    inven->AddBullet(kSquire, 2);
    inven->AddWeapon(kStarterGun, INT32_MAX);
    EXPECT_EQ(inven->GetUnusedAmmoQty(kSquire), INT32_MAX);
    // The total adds the knights in the gun to a stock that is already full, and must stop at the
    // top too.
    EXPECT_EQ(inven->GetTotalAmmoQty(kSquire), INT32_MAX);
    // A full stock cannot grow, so there is no change to describe.
    EXPECT_EQ(inven->CreateItem(Row(BULLET, kSquire, 5)), Rows());

    UpgradeCoupon& coupons = inven->GetUpgradeCoupon();
    coupons.ChangeCouponCount(CouponType::HERO, 1, INT32_MAX);
    coupons.ChangeCouponCount(CouponType::HERO, 1, 1);
    coupons.ChangeCouponCount(CouponType::CANNON_BALL, 1, 1);
    EXPECT_EQ(coupons.GetCouponCount(CouponType::HERO, 1), INT32_MAX);
    // Each count fits by itself, but their sum is past the top and stops there.
    EXPECT_EQ(coupons.GetTotalCouponCount(), INT32_MAX);
}

// The server adds up a stretch's gains and costs before it stops at the top: 10 short, 180 earned, 6000 spent. Gold
// and gems keep alike what the top held back.
TEST_F(Inventory, TheGoldAndGemsOfAStretchStopAtTheTopOnlyOnceItsGainsAndCostsAreAddedUp) {
    // Runs the same steps for gold in 64 bits and gems in 32 bits. Count is taken from the member,
    // so the top follows its type.
    const auto check = [this](auto& holding, auto addRun, auto settleRun, auto addConfirmed) {
        using Count = std::remove_reference_t<decltype(holding)>;
        // std::invoke accepts member functions and lambdas alike, which lets gold pass a lambda
        // for its settling step.
        const auto add = [this](auto change, int64_t amount) { std::invoke(change, *inven, amount); };
        const int64_t top = std::numeric_limits<Count>::max();
        const int64_t start = top - 10;
        holding = Count(start);
        add(addRun, 100);
        add(addRun, 80);
        EXPECT_EQ(holding, top);
        add(addRun, -6000);
        // Of the 180 earned, 10 reach the purse and 170 are held back. The cost uses up those 170
        // first, so only 5830 leave the purse.
        EXPECT_EQ(holding, start - (6000 - 180));
        add(settleRun, 6000 - 180); // the report takes the stretch back out, and its echo brings the sum
        EXPECT_EQ(holding, start);
        add(addConfirmed, 180 - 6000);
        EXPECT_EQ(holding, start - (6000 - 180));

        // What the top held back and no cost took is given up at the report, whose echo then fits, or when a new run
        // begins; a later stretch starts from nothing held.
        holding = Count(start);
        add(addRun, 50);
        add(settleRun, -50);
        add(addConfirmed, 50);
        EXPECT_EQ(holding, top);
        // The 40 held back earlier must be gone by now, or they would cover this cost and leave
        // the purse at the top.
        add(addRun, -5);
        EXPECT_EQ(holding, top - 5);
        add(addRun, 50);
        // 45 of the last 50 did not fit and are dropped here, so the next cost shows in full.
        inven->ForgetRunCarriedPastTops();
        add(addRun, -5);
        EXPECT_EQ(holding, top - 5);
    };
    {
        SCOPED_TRACE("gold");
        // Settling gold also takes the amount still in flight. It is zero here, which gives gold
        // the same form as gems.
        const auto settle = [](QvInven& inventory, int64_t change) { inventory.SettleRunGold(change, 0); };
        check(inven->haveGold, &QvInven::AddRunGold, settle, &QvInven::AddGold);
    }
    {
        SCOPED_TRACE("gems");
        check(inven->haveGem, &QvInven::AddRunGems, &QvInven::SettleRunGems, &QvInven::AddGems);
    }
}

// 10 short of the top, 10 of a stretch's gold has landed and 180 is still in flight when the report carries the 190.
// The server stops at the top at once; whether its echo or the coins come first, and with a purchase of 100 between,
// the purse ends where the server's copy does.
TEST_F(Inventory, AReportGivesUpWhatTheTopTakesOfCoinsStillInFlight) {
    constexpr int64_t kTop = INT64_MAX;
    constexpr int64_t kInFlight = 180;
    struct Case {
        const char* order; // e: the echo, p: the purchase, l: the coins land
        int64_t carried;   // what landed gold took past the top before the report
    };
    for (const auto& [order, carried] :
         {Case{"epl", 0}, Case{"elp", 0}, Case{"lep", 0}, Case{"ple", 0}, Case{"epl", 90}, Case{"lpe", 90}}) {
        SCOPED_TRACE(std::string(order) + " " + std::to_string(carried));
        // Clears what the case before may have left, since all cases share one inventory.
        inven->ForgetRunCarriedPastTops();
        inven->haveGold = kTop - 10;
        const int64_t landed = 10 + carried;
        // With 90 carried, 100 lands: 10 fills the purse and 90 is held back.
        inven->AddRunGold(landed);
        // When 10 has landed, plain sums would give kTop - 190, then + 190 - 100 + 180, which is
        // kTop + 80 and 180 more than the server has. Passing the amount in flight lets the
        // settlement give up that share.
        inven->SettleRunGold(-(landed + kInFlight), kInFlight);
        // Plays the three events in the order of the letters. The purse may differ on the way, but
        // must end the same for each order.
        for (const char step : std::string_view(order)) {
            if (step == 'e')
                inven->AddGold(landed + kInFlight);
            else if (step == 'p')
                inven->AddGold(-100);
            else
                inven->AddRunGold(kInFlight);
        }
        EXPECT_EQ(inven->haveGold, kTop - 100);
        inven->SettleRunGold(0, 0); // nothing was held back for the next report to add
        EXPECT_EQ(inven->haveGold, kTop - 100);
    }
}

TEST(Coupons, ARowLastsWhileItsCountIsPositive) {
    UpgradeCoupon coupons;
    coupons.ChangeCouponCount(CouponType::HERO, 4, 1);
    coupons.ChangeCouponCount(CouponType::CANNON_BALL, 4, 2);
    EXPECT_TRUE(coupons.IsCouponExist(CouponType::HERO, 4));
    EXPECT_FALSE(coupons.IsCouponExist(CouponType::HERO, 3));
    EXPECT_EQ(coupons.GetTotalCouponCount(), 3);

    coupons.ChangeCouponCount(CouponType::HERO, 4, -1);
    // The count was already zero, so this one changes nothing and does not leave a negative row.
    coupons.ChangeCouponCount(CouponType::HERO, 4, -1);
    // The list is empty but still there, because a cannon ball coupon remains. Once all coupons
    // are cleared there is no list at all.
    EXPECT_EQ(coupons.GetCouponList(CouponType::HERO), Rows());
    // Without a level the count covers the whole kind.
    EXPECT_EQ(coupons.GetCouponCount(CouponType::CANNON_BALL), 2);
    coupons.ClearCoupon();
    EXPECT_EQ(coupons.GetCouponList(), std::nullopt);
}

} // namespace
} // namespace kv
