/*
 * Checks what the goods tables answer about power, prices, unlocking and texts. Most expected
 * values follow from the few rows the fixture writes. A test that needs more writes its table
 * before Start, while the server's overrides and the language are set on the running data
 * afterwards.
 */
#include "data/DataTest.h"
#include "engine/time/Calendar.h"

namespace kv {
namespace {

using GoodsTables = DataTest;

TEST_F(GoodsTables, ALevelRaisesPowerAndSkillsAndOnlyTheFirstSkillRoundsHalvesUp) {
    Start();
    const QvCSVParserAmmo& ammo = data->GetAmmo();
    EXPECT_EQ(ammo.GetPower(kHero, 0), 100);
    EXPECT_EQ(ammo.GetPower(kHero, 1), 115);
    // 5 and half as much again is 7.5: the first skill value gives 8, the second 7. The (+3) in
    // the text below is the rounded 8 less the base 5.
    EXPECT_EQ(ammo.GetSkillValue1(kHero, 1), 8);
    EXPECT_EQ(ammo.GetSkillValue1_2(kHero, 1), 7);
    EXPECT_EQ(ammo.GetStringWithSkillValue1(kHero, 1), "5(+3)");
    EXPECT_EQ(ammo.GetStringWithSkillValue1(kHero, 0), "5");
    EXPECT_EQ(ammo.GetPower(kLateHero, 1), 99) << "a missing upgrade row reads as -1 percent";
}

TEST_F(GoodsTables, SellingPaysATenthAndAtLeastOne) {
    Start();
    // A tenth of 25 is 2 after rounding down. A tenth of 4 would be 0, so the price is raised to
    // 1, and an id without a row also gives 1.
    EXPECT_EQ(data->GetAmmo().GetSellPriceGold(kSquire), 2);
    EXPECT_EQ(data->GetAmmo().GetSellPriceGold(10003), 1);
    EXPECT_EQ(data->GetAmmo().GetSellPriceGold(404), 1);
}

TEST_F(GoodsTables, TheStrongestKnightIsTheFirstOfThoseOnOffer) {
    Start();
    EXPECT_EQ(data->GetBullet().GetMaxPowrBulletID(0), 0);
    // Row 99999 has power 500 and asks only for level 1, yet it is not offered.
    EXPECT_EQ(data->GetBullet().GetMaxPowrBulletID(1), kSquire);
    // 10003 is just as strong at this level, so the tie goes to the earlier row.
    EXPECT_EQ(data->GetBullet().GetMaxPowrBulletID(2), kLancer);
    // The old gun needs level 2 and the new one level 4, so at 3 the old one is the last.
    EXPECT_EQ(data->GetWeapon().GetLastAllowedID(3), kOldGun);
    EXPECT_EQ(data->GetSpecial().GetLastAllowedID(99), kLateHero);
}

TEST_F(GoodsTables, TheServersFirstOverrideHidesAHeroUntilItsOpenTime) {
    Start();
    // Open times are nine hours ahead of UTC: 12:00 there is 03:00 UTC, one hour after this
    // moment.
    Calendar::SetUtcNow({2026, 3, 1, 2});
    const DateTime inAnHour(2026, 3, 1, 12);
    // The second override has been open since 2020 and would show the hero at once at level 9,
    // were it not for the first.
    data->listDisplayKnightStatus = {{kHero, 2, 1, inAnHour}, {kHero, 9, 0, DateTime(2020, 1, 1)}};
    const QvCSVParserSpecial& heroes = data->GetSpecial();
    EXPECT_EQ(heroes.GetDisplayLevel(kHero), -1);
    // The override's new flag already counts while the hero is still hidden.
    EXPECT_TRUE(heroes.IsNewArrive(kHero));
    EXPECT_THAT(heroes.GetUnlockList(3), testing::IsEmpty());

    // One second past the opening. The level is now the override's 2 instead of the table's 3.
    Calendar::SetUtcNow({2026, 3, 1, 3, 0, 1});
    EXPECT_EQ(heroes.GetDisplayLevel(kHero), 2);
    EXPECT_THAT(heroes.GetUnlockList(3), testing::ElementsAre(kHero));
}

TEST_F(GoodsTables, TextsFollowTheSelectedLanguage) {
    WriteContent("Data/string.csv", "id,Korean,English\n7,웨이브 {0},Wave {0}/nof {1}\n");
    Start();
    // English is in use before any language is selected. The /n in the row is passed on as it
    // stands.
    EXPECT_EQ(data->GetString(7, 3, "ten"), "Wave 3/nof ten");
    EXPECT_EQ(data->GetString(8, 3), "");
    data->languageSelected = SystemLanguage::Korean;
    EXPECT_EQ(data->GetString(7, 3), "웨이브 3");
    data->languageSelected = SystemLanguage::Turkish;
    // The table has no column for this language, and FindString reports that as no value.
    EXPECT_EQ(data->FindString(7), std::nullopt);
}

} // namespace
} // namespace kv
