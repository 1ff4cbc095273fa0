/*
 * Answers questions about the tuning numbers that a plain field read cannot: numbered fields by
 * index, list entries by level, and rampart damage by wave. The small tables are rebuilt from the
 * fields on each call, so they follow the values the scene has set. The damage getters also depend
 * on the game master, whose current wave they read, and so belong to a running battle.
 */
#include "data/QvConfig.h"

#include "director/QvGameMaster.h"
#include "sdk/Device.h"

namespace kv {
namespace {

// The last wave with the plain base damage; the rise counts from here.
constexpr int32_t kLastEvenWave = 1000;
// From this wave on the damage is the cap, whatever the base and the step are.
constexpr int32_t kHardestWave = 1100;

// Over the last hundred waves the damage rises by `step` every ten waves.
int32_t LateGameDamage(int32_t base, int32_t step, int32_t cap) {
    const int32_t wave = QvGameMaster::Static->GetCurrentWave();
    // Stays as it is up to wave 1000, where the cap is not applied either.
    int32_t damage = base;
    // This test has to come first. At wave 1100 the remainder by 100 is 0, so the formula below
    // would drop the damage back to the base. Within the range, wave 1057 gives 57 / 10 = 5 steps:
    // with base 2, step 3 and cap 32 that is 17.
    if (wave >= kHardestWave)
        damage = cap;
    else if (wave > kLastEvenWave)
        damage = std::min(cap, base + step * (wave % 100 / 10));
    Log::Warning("{} - {}", wave, damage);
    return damage;
}

} // namespace

// The fields are listed by name, so a new tuning number needs an entry here as well as its
// declaration before the scene can override it.
COMPONENT(QvConfig, FIELD(startWave), FIELD(quickModeSkipStage), FIELD(quickModeStartStage1),
          FIELD(quickModeStartStage2), FIELD(quickModeStartStage3), FIELD(quickModeStartStage4),
          FIELD(quickModeStartStage5), FIELD(quickModeRequireLevel1), FIELD(quickModeRequireLevel2),
          FIELD(quickModeRequireLevel3), FIELD(quickModeRequireLevel4), FIELD(quickModeRequireLevel5),
          FIELD(quickModeMaxKnight1), FIELD(quickModeMaxKnight2), FIELD(quickModeMaxKnight3),
          FIELD(quickModeMaxKnight4), FIELD(quickModeMaxKnight5), FIELD(quickModeMonsterMoveIntervalMax),
          FIELD(quickModeMonsterMoveIntervalDecreaseRatio), FIELD(quickModeMonsterMoveIntervalMin),
          FIELD(quickModeFreeChallengeTry), FIELD(quickModeFreeChallengeTryIncreasGemRatio),
          FIELD(quickModeFreeChallengeTryIncreasGemLimit), FIELD(quickModeFreeChallengeResetPeriodSecond),
          FIELD(damageMobMiniboss), FIELD(damageMobBoss), FIELD(baseKillPoint), FIELD(defaultWeaponId),
          FIELD(displayTouchDragTipStage), FIELD(displaySkillTipCount1), FIELD(displaySkillTipCount2),
          FIELD(displaySkillTipCount3), FIELD(displayKnightManageTipCount), FIELD(displayKnightManageGuideCount),
          FIELD(displayMethoUseGuideCount), FIELD(displaySpearUseGuideCount), FIELD(displayKnightManageUseGuideCount),
          FIELD(displayKnightUpgradeGuideCount), FIELD(displayGradeUpgradeGuideCount), FIELD(displayTipWeaponCount),
          FIELD(displayTipCannonCount), FIELD(displayTipWeaponBuyCount), FIELD(displayCannonPurchaseGuideCount),
          FIELD(displayCannonUpgradeGuideCount), FIELD(unitRadius), FIELD(spellCostGemMetho),
          FIELD(spellCostGemSpearTrap), FIELD(spellCostGoldHeal), FIELD(knightGCCost), FIELD(stageIntervalPlayWithAd),
          FIELD(stageMaxJump), FIELD(gotoReviewWaveTime), FIELD(reviewRewardGem), FIELD(gotoShareWaveTime),
          FIELD(adDisplayInterval), FIELD(maxGuideAngle), FIELD(maxPlayOnceEffect), FIELD(speedIncreaseTime),
          FIELD(speedIncreaseRatio), FIELD(recallTipDisplayTime), FIELD(fireDelayDefault), FIELD(fireDelayMin),
          FIELD(criticalDamagePercentMin), FIELD(criticalDamagePercentMax), FIELD(criticalDamageBasePercent),
          FIELD(monsterMoveDuration), FIELD(allClearRewardForGoldSum), FIELD(startCameraAngleSpeed),
          FIELD(startCameraIdleZoom), FIELD(startCameraGameZoom), FIELD(startCameraIdleAngle),
          FIELD(startCameraGameAngle), FIELD(startUITransitionTime), FIELD(startUIIdlePositionTop),
          FIELD(startUIGamePositionTop), FIELD(startUIIdlePositionBottom), FIELD(startUIGamePositionBottom),
          FIELD(arrayFont), FIELD(storeGemNumberProductFree), FIELD(storeGemNumberProduct0),
          FIELD(storeGemNumberProduct1), FIELD(storeGemNumberProduct2), FIELD(storeGemNumberProduct3),
          FIELD(storeGemNumberProduct0_MonthlyAdd), FIELD(storeGemNumberProduct1_MonthlyAdd),
          FIELD(storeGemNumberProduct2_MonthlyAdd), FIELD(storeGemNumberProduct3_MonthlyAdd),
          FIELD(storeGoldUseGemForGold0), FIELD(storeGoldUseGemForGold1), FIELD(storeGoldUseGemForGold2),
          FIELD(storeGoldUseGemForGold3), FIELD(storeGoldGiveGoldForGold0), FIELD(storeGoldGiveGoldForGold1),
          FIELD(storeGoldGiveGoldForGold2), FIELD(storeGoldGiveGoldForGold3), FIELD(percentKnightManageImage0),
          FIELD(percentKnightManageImage1), FIELD(percentKnightManageImage2), FIELD(bombDamageRatio),
          FIELD(bombHpRatio), FIELD(cannonAttackSpeed), FIELD(cannonFireAngle), FIELD(arrayCannonArrangePrice),
          FIELD(cannonCannonballBuyPrice), FIELD(cannonCannonballHaveMax), FIELD(arrayCannonBallUpgradeCost),
          FIELD(arrayCannonBallDamageFromLevel), FIELD(tileSetTotalCount), FIELD(tileSetChangeWave), FIELD(princessHP),
          FIELD(damageMobNormal), FIELD(unitBasePriceBuy), FIELD(unitPriceUpgrade), FIELD(displayRecallTipStage),
          FIELD(displayTipBulletCount), FIELD(shareRewardGem), FIELD(cannonActiveLevel))

std::string QvConfig::constAppId() {
    return sdk::Device::PackageId();
}

void QvConfig::OnCreate() {
    Static = this;
    // The largest int32_t, which no wave counter of that type can exceed. It replaces the 5 of the
    // declaration.
    gotoReviewWaveTime = std::numeric_limits<int32_t>::max();
}

// Each row follows the member order of ChallengeTier. All three are int32_t, so swapped values
// would still compile. With the defaults, tier 1 gives stage 261, level 20 and 35 knights.
QvConfig::ChallengeTier QvConfig::GetChallengeTier(int32_t tier) const {
    const std::array<ChallengeTier, 5> tiers{{
        {quickModeStartStage1, quickModeRequireLevel1, quickModeMaxKnight1},
        {quickModeStartStage2, quickModeRequireLevel2, quickModeMaxKnight2},
        {quickModeStartStage3, quickModeRequireLevel3, quickModeMaxKnight3},
        {quickModeStartStage4, quickModeRequireLevel4, quickModeMaxKnight4},
        {quickModeStartStage5, quickModeRequireLevel5, quickModeMaxKnight5},
    }};
    // Tiers count from 1 and the array from 0. Tier 0 becomes -1, which the cast turns into a huge
    // index, so at() throws std::out_of_range for it just as for tier 6.
    return tiers.at(size_t(tier - 1));
}

// Counts from 0, unlike the tiers: by default pack 0 holds 20 gems and a monthly addition of 6.
QvConfig::GemPack QvConfig::GetGemPack(int32_t index) const {
    const std::array<GemPack, 4> packs{{
        {storeGemNumberProduct0, storeGemNumberProduct0_MonthlyAdd},
        {storeGemNumberProduct1, storeGemNumberProduct1_MonthlyAdd},
        {storeGemNumberProduct2, storeGemNumberProduct2_MonthlyAdd},
        {storeGemNumberProduct3, storeGemNumberProduct3_MonthlyAdd},
    }};
    // An index outside 0 to 3, negative ones included, throws std::out_of_range.
    return packs.at(size_t(index));
}

// The price in gems comes first, then the gold. By default pack 0 trades 5 gems for 1000 gold, or
// 200 a gem, and pack 3 trades 100 for 300000, or 3000 a gem.
QvConfig::GoldPack QvConfig::GetGoldPack(int32_t index) const {
    const std::array<GoldPack, 4> packs{{
        {storeGoldUseGemForGold0, storeGoldGiveGoldForGold0},
        {storeGoldUseGemForGold1, storeGoldGiveGoldForGold1},
        {storeGoldUseGemForGold2, storeGoldGiveGoldForGold2},
        {storeGoldUseGemForGold3, storeGoldGiveGoldForGold3},
    }};
    return packs.at(size_t(index));
}

int32_t QvConfig::GetCannonballDamage(int32_t level) const {
    // Level 0 is a cannonball without upgrades and has an entry of its own, so the damage list
    // needs one entry more than the cost list: 11 against 10 by default. If only the costs grow,
    // the new top level deals 0.
    const bool listed = level >= 0 && level < std::ssize(arrayCannonBallDamageFromLevel);
    return listed ? arrayCannonBallDamageFromLevel[size_t(level)] : 0;
}

// The scene can change the base, while the step and the cap are fixed here. With a base of 2 the
// damage is 2 up to wave 1009, 5 from 1010, 29 from 1090 and 32 from 1100.
int32_t QvConfig::GetDamageMobMiniboss() const {
    constexpr int32_t kStep = 3;
    constexpr int32_t kCap = 32;
    return LateGameDamage(damageMobMiniboss, kStep, kCap);
}

// With a base of 1 the last step, from wave 1090, already reaches the cap of 10, so nothing jumps
// at 1100.
int32_t QvConfig::GetDamageMobNormal() const {
    constexpr int32_t kStep = 1;
    constexpr int32_t kCap = 10;
    return LateGameDamage(damageMobNormal, kStep, kCap);
}

} // namespace kv
