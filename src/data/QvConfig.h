#pragma once

#include "engine/Engine.h"
#include "engine/text/Font.h"

namespace kv {

// The numbers that tune the battle and the economy. The scene overrides the defaults; the game only reads them.
// Times are in seconds.
class QvConfig : public Component, public Published<QvConfig> {
    DECLARE_COMPONENT(QvConfig, Component);

public:
    struct ChallengeTier {
        int32_t startStage;
        int32_t requireLevel;
        int32_t maxKnight;
    };
    struct GemPack {
        int32_t gems;
        int32_t monthlyAdd;
    };
    struct GoldPack {
        int32_t priceGems;
        int32_t gold;
    };

    static std::string constAppId(); // the app's package id, a setting

    void OnCreate() override;

    // The numbered fields, by their number.
    ChallengeTier GetChallengeTier(int32_t tier) const; // 1 to 5
    GemPack GetGemPack(int32_t index) const;            // 0 to 3
    GoldPack GetGoldPack(int32_t index) const;          // 0 to 3

    int32_t GetCannonballMaxUpgrade() const { return int32_t(arrayCannonBallUpgradeCost.size()); }
    int32_t GetCannonballDamage(int32_t level) const; // 0 for a level that has no entry

    // Rampart damage in the wave that is being played.
    int32_t GetDamageMobMiniboss() const;
    int32_t GetDamageMobNormal() const;

    // Waves and the challenge mode
    int32_t startWave = 1;          // 2 or more overrides the player's wave
    int32_t quickModeSkipStage = 3; // the challenge plays every n-th stage
    int32_t quickModeStartStage1 = 261;
    int32_t quickModeStartStage2 = 811;
    int32_t quickModeStartStage3 = 1265;
    int32_t quickModeStartStage4 = 3712;
    int32_t quickModeStartStage5 = 8304;
    int32_t quickModeRequireLevel1 = 20;
    int32_t quickModeRequireLevel2 = 40;
    int32_t quickModeRequireLevel3 = 52;
    int32_t quickModeRequireLevel4 = 65;
    int32_t quickModeRequireLevel5 = 75;
    int32_t quickModeMaxKnight1 = 35;
    int32_t quickModeMaxKnight2 = 40;
    int32_t quickModeMaxKnight3 = 45;
    int32_t quickModeMaxKnight4 = 50;
    int32_t quickModeMaxKnight5 = 75;
    float quickModeMonsterMoveIntervalMax = 15.0f;
    float quickModeMonsterMoveIntervalDecreaseRatio = 0.9925f;
    float quickModeMonsterMoveIntervalMin = 2.0f;
    int32_t quickModeFreeChallengeTry = 1;
    int32_t quickModeFreeChallengeTryIncreasGemRatio = 2;
    int32_t quickModeFreeChallengeTryIncreasGemLimit = 10;
    int32_t quickModeFreeChallengeResetPeriodSecond = 60; // counted from local midnight

    // Enemies and gold
    int32_t damageMobMiniboss = 2;
    int32_t damageMobBoss = 3;
    int32_t baseKillPoint = 10; // gold for an ordinary kill, per wave number
    int32_t defaultWeaponId = 10001;

    // Tips and guides: how often each is shown
    int32_t displayTouchDragTipStage = 10; // volleys
    int32_t displaySkillTipCount1 = 1;
    int32_t displaySkillTipCount2 = 5;
    int32_t displaySkillTipCount3 = 5;
    int32_t displayKnightManageTipCount = 5;
    int32_t displayKnightManageGuideCount = 1;
    int32_t displayMethoUseGuideCount = 1;
    int32_t displaySpearUseGuideCount = 1;
    int32_t displayKnightManageUseGuideCount = 1;
    int32_t displayKnightUpgradeGuideCount = 1;
    int32_t displayGradeUpgradeGuideCount = 1;
    int32_t displayTipWeaponCount = 1;
    int32_t displayTipCannonCount = 1;
    int32_t displayTipWeaponBuyCount = 1;
    int32_t displayCannonPurchaseGuideCount = 1;
    int32_t displayCannonUpgradeGuideCount = 1;

    // The battle
    float unitRadius = 1.0f;
    int32_t spellCostGemMetho = 5;
    int32_t spellCostGemSpearTrap = 5;
    int32_t spellCostGoldHeal = 1000; // per point of health
    int32_t knightGCCost = 30;
    int32_t stageIntervalPlayWithAd = 20;
    int32_t stageMaxJump = 101;
    int32_t gotoReviewWaveTime = 5; // creation raises it out of reach, which turns the prompt off
    int32_t reviewRewardGem = 5;
    int32_t gotoShareWaveTime = 5;
    int32_t adDisplayInterval = 120;
    float maxGuideAngle = 82.5f;
    int32_t maxPlayOnceEffect = 3;
    float speedIncreaseTime = 6.0f; // of flight, after which the knights speed up
    float speedIncreaseRatio = 3.0f;
    float recallTipDisplayTime = 15.0f;
    float fireDelayDefault = 0.15f;
    float fireDelayMin = 0.01f;
    int32_t criticalDamagePercentMin = 150;
    int32_t criticalDamagePercentMax = 250;  // excluded
    float criticalDamageBasePercent = 0.05f; // the chance, as a fraction
    float monsterMoveDuration = 20.0f;       // the player's turn in the normal mode
    float allClearRewardForGoldSum = 1.0f;

    // The camera and the interface, in the lobby (Idle) and in battle (Game)
    float startCameraAngleSpeed = 35.0f;
    float startCameraIdleZoom = 92.7f;
    float startCameraGameZoom = 117.0f;
    float startCameraIdleAngle = 28.0f;
    float startCameraGameAngle = 80.0f;
    float startUITransitionTime = 1.5f;
    float startUIIdlePositionTop = 100.0f;
    float startUIGamePositionTop = 0.0f;
    float startUIIdlePositionBottom = -235.0f;
    float startUIGamePositionBottom = 0.0f;
    std::vector<Font> arrayFont; // the default font, then the Korean one

    // Stores
    int32_t storeGemNumberProductFree = 2; // for watching an ad
    int32_t storeGemNumberProduct0 = 20;
    int32_t storeGemNumberProduct1 = 65;
    int32_t storeGemNumberProduct2 = 230;
    int32_t storeGemNumberProduct3 = 800;
    int32_t storeGemNumberProduct0_MonthlyAdd = 6;
    int32_t storeGemNumberProduct1_MonthlyAdd = 20;
    int32_t storeGemNumberProduct2_MonthlyAdd = 69;
    int32_t storeGemNumberProduct3_MonthlyAdd = 240;
    int32_t storeGoldUseGemForGold0 = 5;
    int32_t storeGoldUseGemForGold1 = 20;
    int32_t storeGoldUseGemForGold2 = 50;
    int32_t storeGoldUseGemForGold3 = 100;
    int32_t storeGoldGiveGoldForGold0 = 1000;
    int32_t storeGoldGiveGoldForGold1 = 10000;
    int32_t storeGoldGiveGoldForGold2 = 100000;
    int32_t storeGoldGiveGoldForGold3 = 300000;

    // By how many percent the stage number may exceed the volley's power before each image of the knight button
    int32_t percentKnightManageImage0 = 10;
    int32_t percentKnightManageImage1 = 20;
    int32_t percentKnightManageImage2 = 30;

    // Bombs and cannons
    float bombDamageRatio = 0.5f; // of the stage number, as is the health
    float bombHpRatio = 1.5f;
    float cannonAttackSpeed = 0.5f;
    float cannonFireAngle = 60.0f;
    std::vector<int32_t> arrayCannonArrangePrice{100, 200, 300, 400, 500, 600}; // by cannons owned
    int32_t cannonCannonballBuyPrice = 1000;
    int32_t cannonCannonballHaveMax = 10;
    std::vector<int32_t> arrayCannonBallUpgradeCost{100, 210, 310, 410, 510, 610, 710, 810, 910, 1010};
    std::vector<int32_t> arrayCannonBallDamageFromLevel{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

    // The game reads none of these
    int32_t tileSetTotalCount = 5;
    int32_t tileSetChangeWave = 20;
    int32_t princessHP = 10;
    int32_t damageMobNormal = 1;
    int32_t unitBasePriceBuy = 8;
    int32_t unitPriceUpgrade = 2600;
    int32_t displayRecallTipStage = 5;
    int32_t displayTipBulletCount = 1;
    int32_t shareRewardGem = 5;
    int32_t cannonActiveLevel = 20;
};

} // namespace kv
