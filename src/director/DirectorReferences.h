/*
 * Groups the scene objects, texts, images and sprites that the director works on into one struct
 * per panel, then joins them in DirectorReferences. QvGameMaster derives from that, so its methods
 * reach each member by its bare name, whichever struct declares it. The structs hold no logic of
 * their own: the director's methods show, hide and fill what is bound here. Several of these
 * members are used as early as OnCreate and OnStart without a null test, so their bindings must be
 * in place before the director starts.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

// What the play scene binds to the director, one struct to a panel. QvGameMaster inherits them all.
namespace kv {

// Forward declarations are enough for members held through Ref. Sprite is held by value in the
// grade lists, and a vector needs the full type to create or copy its elements, so its header is
// included.
class Button;
class Camera;
class Image;
class MainCameraCtrl;
class Node;
class Particles;
class Text;

// The field and its cameras.
struct WorldReferences {
    Ref<MainCameraCtrl> m_scriptCameraCtrl;
    // OnCreate looks for a PostEffect on this camera's node and switches it off when there is one.
    Ref<Camera> m_cameraUI;
    // ResetPlayer reads the position of transformSpawnPlayer when it takes a launcher from the
    // pool, so it must be bound by then.
    Ref<Node> transformSpawnPlayer, objectSmokeRoot, objectSpearMark, princessRoot;
    Ref<Particles> particleLevelup;
    std::vector<Ref<Node>> arrayLevelGrahpic;    // the scenery of each floor theme
    std::vector<std::string> arrayLevelFoothold; // the skin of the blocks' footholds in each theme
    std::vector<Ref<Node>> arrayTransformCannon; // by cannon slot
};

// What stays on screen in the lobby and in battle alike.
struct FrameReferences {
    Ref<Node> canvasRoot, topRoot, bottomRoot, imageGoldBG, canvasRestart;
};

struct LobbyReferences {
    // ShowLogos leaves one of the three logos shown: the Korean one, the Japanese one, or
    // imageGameLogo for every other language.
    Ref<Node> startRoot, imageGameLogo, imageGameLogoKorean, imageGameLogoJapan;
    Ref<Text> textVersion, textBest, textPrincessLevelStart, textHaveGold, textHaveGem, textHaveCoupon;
    Ref<Text> textLobbyKnightHave, textLobbyKnightHaveSlash, textLobbyKnightHaveMax, textLobbyKnightPower;
    Ref<Button> buttonContinue;
    Ref<Node> WeaponManageLobbyEnable, WeaponManageLobbyDisable;
};

// The commander's grade. Each list of sprites has one for every grade.
struct GradeReferences {
    Ref<Node> gradeUpgradeNormal, gradeUpgradeEnable, gradeUpgradeDisable;
    Ref<Text> m_textLockCommander;
    std::vector<Ref<Image>> imageCommanderGrades;
    Ref<Image> imageIngameGrade, imageIngameCommander;
    // The size of lobbyCommanderSprites also limits which launcher ResetPlayer can pick: with five
    // sprites, grades above 4 all get launcher 4. A new grade therefore needs its sprite here
    // before its launcher can appear.
    std::vector<Sprite> lobbyCommanderGradeSprites, lobbyCommanderSprites, ingameGradeSprites, ingameCommanderSprites;
};

// Pointers at the knight-management and grade buttons: _L in the lobby, _I in battle.
struct GuideReferences {
    // The grade tip has a lobby form only, while the other tips and the tutorial pointer come in
    // both forms.
    Ref<Node> tutWeaponManage_L, tipWeaponManage_L, tipCannonManage_L, tipSpecialWeapon_L, tipGradeUpgrade_L;
    Ref<Node> tutWeaponManage_I, tipWeaponManage_I, tipCannonManage_I, tipSpecialWeapon_I;
    Ref<Node> rootGuideSkillMetho, rootGuideSkillSpear, rootGuideKnightManageButton;
};

struct HudReferences {
    Ref<Node> gameRoot, scoreRoot, transformGold;
    // OnCreate stores the scale of textGold as the resting size for its pulses, so the scale bound
    // in the scene is the one it returns to. The same holds for textHave, textWave and
    // textAdWatchReward.
    Ref<Text> textGold, textHaveGoldInGame, textHaveGemInGame;
    Ref<Text> textHave, textHaveSlash, textHaveMax, textKnightManagePower, textKnightNew;
    Ref<Text> textPrincessLevel, textExpCurrent, textExpTarget, textPricessHP, textPricessHPMax;
    Ref<Image> imageGaugeExp, imagePricessHP;
    // The node of buttonPause does more than show a button: IsInBattle counts a battle as running
    // only while it is active. Hiding it also keeps the pause panel from opening when the app
    // loses the foreground.
    Ref<Button> buttonPause, buttonKnightManageIngame, buttonQuickChallengeRecall;
    Ref<Image> imageKnightManage0, imageKnightManage1, imageKnightManage2; // the steps of the weak-knights warning
    Ref<Image> imageAdWatchRewardBG;
    Ref<Text> textAdWatchReward, textWatchAdRewardInGame;
};

// The run's position and the turn timer.
struct WaveReferences {
    Ref<Node> rootWaveNormal, rootWaveQuick, rootTimeLineText;
    Ref<Text> textWave, textLine, textWaveLineCurrent, textWaveLineEnd, textStageQMode, textTimeLineRemain;
    // Its fillAmount is read directly by the turnLeft probe of QvGameMaster, so the probe needs
    // this image bound.
    Ref<Image> imageMobMoveTimer;
    Ref<Node> imageTimerMark, imageTimerMarkRed, objectTimerHurryUp;
};

// 1 is the meteor, 2 the spear trap, 3 the heal.
struct SkillReferences {
    Ref<Button> buttonSkill1, buttonSkill2, buttonSkill3;
    Ref<Text> textSkill1, textSkill2, textSkill3; // costs
    Ref<Text> textSkillPower1, textSkillPower2, textSkillPower3;
    Ref<Node> tipSkill1, tipSkill2, tipSkill3;
};

struct AlertReferences {
    Ref<Node> imageReady, imageGameStart, imageGameOver, imageMsgGood, imageMsgNice, imageWarningMobApproach;
    Ref<Node> bossAlertRoot, knightArriveTip;
    Ref<Image> imageBossAlert, knightArriveIcon;
    Ref<Text> knightArrivePower;
};

struct BattleTipReferences {
    Ref<Node> tipFull, tipShoot, tipRecall, tipNoWeapon, tipExtraBullet;
    Ref<Node> tipObject, imagetipFinger, imagetipTouch, imagetipDrag, imagetipFire; // the demonstration
};

// What hides the field while its theme changes.
struct ThemeCoverReferences {
    Ref<Node> imageTileChange, tileChangeBonus;
    // These follow the selected language together with the lobby logos. A language added to
    // ShowLogos needs an image here, in the lobby and among the clear titles.
    Ref<Node> imageGameLogoTileChange, imageGameLogoKoreanTileChange, imageGameLogoJapanTileChange;
};

struct ChallengeReferences {
    Ref<Node> rootChallenge, rootChallengeCost;
    Ref<Button> buttonQuickChallenge1, buttonQuickChallenge2, buttonQuickChallenge3, buttonQuickChallenge4,
        buttonQuickChallenge5;
    Ref<Text> textQuickReqRevel1, textQuickReqRevel2, textQuickReqRevel3, textQuickReqRevel4, textQuickReqRevel5;
    Ref<Text> textQuickKnightMax1, textQuickKnightMax2, textQuickKnightMax3, textQuickKnightMax4, textQuickKnightMax5;
    Ref<Button> buttonChallengeCostGem;
    Ref<Text> textChallengeCostGem, textChallengeCostTime;
};

struct ClearReferences {
    // One title is shown at a time, picked by ShowLogos under the same rule as the logos.
    Ref<Node> clearRoot, imageClearTitleEng, imageClearTitleKor, imageClearTitleJap;
    Ref<Node> imageClearNewRecord, imageClearShareIconGoogle, imageClearShareIconApple;
    Ref<Text> textClearStageNo, textClearBestScore, textClearMessage, textClearFailMessage;
    Ref<Text> textClearAdRewardGem, textClearReward;
    Ref<Button> buttonClearNext, buttonClearOK, buttonClearWatchAd;
    std::vector<Ref<Node>> arrayTipOnClear;
};

struct ResultReferences {
    Ref<Node> resultRoot, imageResultNewRecord, imageResultShareIconGoogle, imageResultShareIconApple;
    Ref<Text> textResultStageNo, textResultStageNoBest;
    // OnStart makes this button clickable only if the games service exists and the player is
    // signed in at that moment.
    Ref<Button> buttonLeaderboardResult;
};

struct LevelUpReferences {
    Ref<Node> levelupRoot, rootLevelupUnlock, imageLevelupValueSkill1Arrow, imageLevelupValueSkill2Arrow,
        imageNextGradeArrow;
    Ref<Text> textLevelupNext, textLevelupHave, textLevelupHaveMax, textLevelupHealth, textCurrentCannon;
    Ref<Text> textLevelupValueSkill1, textLevelupValueSkill1Next, textLevelupValueSkill2, textLevelupValueSkill2Next;
    Ref<Text> textLevelupDesc1, textLevelupDesc2, textLevelupDesc3, textLevelupDesc4;
    Ref<Image> imageLargePrincess, imageLobbyGrade, imageCurrentLobbyGrade, imageMiddleLobbyGrade, imageNextLobbyGrade;
    Ref<Image> imageLevelupUnlockBlack, imageLevelupUnlockKnight;
};

// Since all of these are bases of one class, a member name must be unique across them. If two
// structs both declared textGold, a plain textGold in a director method would be ambiguous and
// would not compile. The other reference structs that QvGameMaster inherits are bound by the same
// rule.
struct DirectorReferences : WorldReferences,
                            FrameReferences,
                            LobbyReferences,
                            GradeReferences,
                            GuideReferences,
                            HudReferences,
                            WaveReferences,
                            SkillReferences,
                            AlertReferences,
                            BattleTipReferences,
                            ThemeCoverReferences,
                            ChallengeReferences,
                            ClearReferences,
                            ResultReferences,
                            LevelUpReferences {};

} // namespace kv
