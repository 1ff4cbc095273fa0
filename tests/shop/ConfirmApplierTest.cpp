/*
 * Hands confirmed item actions straight to the director and checks what they do to the player's
 * inventory. An action code arrives with rows of items; the code decides whether currency rows
 * count, and the rows say which holdings change and by how much. Most tests set a holding outright
 * before the echo, so that the result can be worked out from known numbers.
 */
#include "director/PlaySceneTest.h"

namespace kv {
namespace {

using enum ItemActionType;

constexpr int32_t kKnight = 10003, kGun = 10001, kHero = 50001;

UserItem Gold(int32_t amount) {
    return UserItem::Amount(ItemType::GOLD, amount);
}
UserItem Gems(int32_t amount) {
    return UserItem::Amount(ItemType::GEM, amount);
}
// The braces follow the order type, id, sub id, quantity, reserve quantity, level, exclude; sub id
// and reserve stay at zero.
UserItem Row(ItemType type, int32_t id, int32_t quantity, int32_t level = 0, int32_t exclude = 0) {
    return {type, id, 0, quantity, 0, level, exclude};
}

class ConfirmApplier : public PlaySceneTest {
protected:
    // Calls the handler directly, so no request has to come before the confirmation.
    void Echo(ItemActionType action, const std::vector<UserItem>& rows) {
        director->EVENT_RECEIVE_SERVER_CONFIRM(action, rows);
    }
};

TEST_F(ConfirmApplier, AddsCurrenciesOnceUnderItsOwnCodesAndUnderNoOthers) {
    // The number beside each group is how often its currency rows must count. From 100 each, once
    // leaves 70 gold and 105 gems, twice would leave 40 and 110, and zero leaves both at 100.
    const std::pair<std::vector<ItemActionType>, int> cases[] = {
        {{GRADE,
          SHOP_GOLD_PURCHASE,
          SHOP_GEM_AD,
          SHOP_GEM_PURCHASE,
          STAGE_CLEAR,
          STAGE_CLEAR_AD,
          GAME_OVER,
          STAGE_OUT,
          INFINITE_MODE_GAMEOVER,
          STAGE_CLEAR_REWARD,
          STAGE_CLEAR_REWARD_AD,
          STAGE_MANAGE,
          STAGE_SHOP,
          LEVEL_UP,
          BULLET_PURCHASE,
          BULLET_RESCUE,
          BULLET_UPGRADE,
          WEAPON_PURCHASE,
          WEAPON_RELOAD,
          SPECIAL_PURCHASE,
          CANNON_UPGRADE,
          FACEBOOK_FIRST_LOGIN,
          CHALLENGE_TRY_AGAIN,
          REVIEW_REWARD},
         1},
        {{ATTENDANCE_REWARD, DAILY_MISSION_REWARD, TIMEBOX_REWARD, CANNON_BALL_PURCHASE, CANNON_BALL_UPGRADE, POST,
          WEAPON_EXCLUDE, CHEAT},
         0}};
    for (const auto& [actions, times] : cases) {
        for (const ItemActionType action : actions) {
            inven->haveGold = inven->haveGem = 100;
            Echo(action, {Gold(-30), Gems(5)});
            // Gives work that outlives the call time to run, so that a second, later grant would
            // show in the sums.
            Wait(0.3f);
            EXPECT_EQ(inven->haveGold, 100 - 30 * times) << EnumName(action);
            EXPECT_EQ(inven->haveGem, 100 + 5 * times) << EnumName(action);
        }
    }
}

TEST_F(ConfirmApplier, GoldRowsAddUpBeyondWhatOneRowHolds) {
    // One row fits in 32 bits, but two make 4,000,000,000, which is above INT32_MAX, so the sum
    // must be kept in 64 bits.
    constexpr int32_t kLarge = 2'000'000'000;
    for (const ItemActionType action : {STAGE_CLEAR, SHOP_GOLD_PURCHASE, FACEBOOK_FIRST_LOGIN}) {
        inven->haveGold = 0;
        Echo(action, {Gold(kLarge), Gold(kLarge)});
        EXPECT_EQ(inven->haveGold, int64_t{2} * kLarge) << EnumName(action);
    }
}

// As on the server: the rows of one action are added up before a holding stops at the top of its type.
TEST_F(ConfirmApplier, AConfirmedChangeStopsAtTheTopAsTheServersCopyDoes) {
    // The second case tells the two orders apart: 30 and -5 add up to 25, which stops at
    // INT32_MAX, while stopping after each row would end 5 below it.
    const std::pair<ItemActionType, std::vector<UserItem>> cases[] = {
        {SHOP_GEM_PURCHASE, {Gems(30)}},
        {STAGE_CLEAR, {Gems(30), Gems(-5)}},
        {STAGE_CLEAR_REWARD, {Gems(30)}},
        {BULLET_PURCHASE, {Gems(30)}},
    };
    for (const auto& [action, rows] : cases) {
        inven->haveGem = INT32_MAX - 10;
        Echo(action, rows);
        EXPECT_EQ(inven->haveGem, INT32_MAX) << EnumName(action);
    }
    inven->haveGem = INT32_MAX - 10;
    director->EVENT_ADD_GEM_BY_MISSION(30); // a mail's gems, as the reward popup grants them
    EXPECT_EQ(inven->haveGem, INT32_MAX);

    inven->haveGold = INT64_MAX - 10;
    // The same for gold: the net 995 passes the top, whereas row by row the result would be
    // INT64_MAX - 5.
    Echo(STAGE_CLEAR, {Gold(1000), Gold(-5)});
    EXPECT_EQ(inven->haveGold, INT64_MAX);
    inven->AddSpecial(kHero, 1);
    inven->SetWeaponLevel(kHero, INT32_MAX);
    Echo(SPECIAL_UPGRADE, {Row(ItemType::SPECIAL, kHero, 0, 1), Gems(-1)});
    EXPECT_EQ(inven->GetWeaponLevel(kHero), INT32_MAX);
    // The two grade rows already exceed 32 bits when added together, before the grade held is
    // counted.
    Echo(GRADE, {Row(ItemType::GRADE, 0, INT32_MAX), Row(ItemType::GRADE, 0, 1)});
    EXPECT_EQ(inven->commanderGrade, INT32_MAX);
    inven->AddBullet(kKnight, INT32_MAX);
    Echo(BULLET_PURCHASE, {Row(ItemType::BULLET, kKnight, 1)});
    EXPECT_EQ(inven->GetUnusedAmmoQty(kKnight), INT32_MAX);
}

TEST_F(ConfirmApplier, ARescuedKnightIsNewOnlyTheFirstTime) {
    // Both rows name the same knight, yet one echo adds one knight: the total is 2 after two
    // echoes.
    const std::vector rescue{Row(ItemType::BULLET_ID, kKnight, 1), Row(ItemType::BULLET, kKnight, 1)};
    Echo(BULLET_RESCUE, rescue);
    EXPECT_THAT(director->listNewKnightId, testing::ElementsAre(kKnight));

    director->listNewKnightId.clear();
    Echo(BULLET_RESCUE, rescue);
    EXPECT_THAT(director->listNewKnightId, testing::IsEmpty());
    EXPECT_EQ(inven->GetTotalAmmoQty(kKnight), 2);
}

TEST_F(ConfirmApplier, AHeroCouponPaysInPlaceOfGems) {
    inven->AddSpecial(kHero, 1);
    inven->GetUpgradeCoupon().ChangeCouponCount(CouponType::HERO, 1, 1);
    inven->haveGem = 100;
    // The level of 3 in the row is not copied to the hero; each echo raises the level held by one.
    const auto upgrade = [&](CouponType coupon) {
        Echo(SPECIAL_UPGRADE,
             {Row(ItemType::SPECIAL, kHero, 0, 3), Row(ItemType::COUPON, int32_t(coupon), -1), Gems(-20)});
    };

    // The coupon held is spent and the 20 gems in the same echo are left alone.
    upgrade(CouponType::HERO);
    EXPECT_EQ(inven->GetWeaponLevel(kHero), 1);
    EXPECT_EQ(inven->GetUpgradeCoupon().GetTotalCouponCount(), 0);
    EXPECT_EQ(inven->haveGem, 100);

    // A coupon of another type does not stand in for the price, so the upgrade goes ahead and the
    // gems fall from 100 to 80.
    upgrade(CouponType::CANNON_BALL);
    EXPECT_EQ(inven->GetWeaponLevel(kHero), 2);
    EXPECT_EQ(inven->haveGem, 80);
}

TEST_F(ConfirmApplier, ACannonIsPlacedOnlyWhileTheGoldCoversIt) {
    const std::vector purchase{Row(ItemType::CANNON, 2, 1, 1), Row(ItemType::CANNONBALL, 2, 1), Gold(-300)};
    // With 100 gold too little, the echo changes nothing and the gold store opens.
    inven->haveGold = 200;
    Echo(CANNON_PURCHASE, purchase);
    EXPECT_EQ(inven->haveGold, 200);
    EXPECT_FALSE(inven->GetCannonFromSlot(2));
    EXPECT_TRUE(director->storeGoldRoot->IsActive());

    // Exactly the price is enough. The upgrade row then adds its level of 2 to the cannon's 1, and
    // the row for slot 5, where no cannon stands, creates none.
    inven->haveGold = 300;
    Echo(CANNON_PURCHASE, purchase);
    Echo(CANNON_UPGRADE, {Row(ItemType::CANNON, 2, 0, 2), Row(ItemType::CANNON, 5, 0, 1)});
    EXPECT_EQ(inven->haveGold, 0);
    ASSERT_EQ(inven->GetCannonList().size(), 1u);
    EXPECT_EQ(inven->GetCannonFromSlot(2)->cannonLevel, 3);
}

TEST_F(ConfirmApplier, OnlyAnExcludeOfOneSetsAGunAside) {
    Echo(WEAPON_EXCLUDE, {Row(ItemType::WEAPON, kGun, 0, 0, 1)});
    EXPECT_TRUE(inven->GetWeapon(kGun)->exclude);
    // A value of 2 does not merely fail to set the gun aside; it also undoes the exclusion made
    // above.
    Echo(WEAPON_EXCLUDE, {Row(ItemType::WEAPON, kGun, 0, 0, 2)});
    EXPECT_FALSE(inven->GetWeapon(kGun)->exclude);
}

} // namespace
} // namespace kv
