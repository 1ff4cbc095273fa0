/*
 * Groups the reference fields of QvGameMaster into named sections, one for each area of the game:
 * the world, the screen frame, the lobby, the battle display, the challenge, and the clear, result
 * and level-up screens. There is no game logic here, only lists of members, and the code that uses
 * those members belongs elsewhere. The sections do not depend on one another and can be read in
 * any order.
 */
#include "battle/cameras/MainCameraCtrl.h"
#include "director/QvGameMaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kv {

// Each section names the component, then the section, then its fields. The fields are spelled as
// the members are, odd spellings such as arrayLevelGrahpic included, so a renamed member has to be
// renamed here as well. Some sets, such as buttonQuickChallenge1 to buttonQuickChallenge5, are
// separate members and need an entry each, while others, such as arrayLevelFoothold, take a single
// entry. When adding a field, put it in the section of the screen it belongs to, and list it in
// one section only, as the present fields are.
COMPONENT_SECTION(QvGameMaster, WorldReferences, FIELD(m_scriptCameraCtrl), FIELD(m_cameraUI),
                  FIELD(transformSpawnPlayer), FIELD(objectSmokeRoot), FIELD(objectSpearMark), FIELD(princessRoot),
                  FIELD(particleLevelup), FIELD(arrayLevelGrahpic), FIELD(arrayLevelFoothold),
                  FIELD(arrayTransformCannon))

COMPONENT_SECTION(QvGameMaster, FrameReferences, FIELD(canvasRoot), FIELD(topRoot), FIELD(bottomRoot),
                  FIELD(imageGoldBG), FIELD(canvasRestart))

COMPONENT_SECTION(QvGameMaster, LobbyReferences, FIELD(startRoot), FIELD(imageGameLogo), FIELD(imageGameLogoKorean),
                  FIELD(imageGameLogoJapan), FIELD(textVersion), FIELD(textBest), FIELD(textPrincessLevelStart),
                  FIELD(textHaveGold), FIELD(textHaveGem), FIELD(textHaveCoupon), FIELD(textLobbyKnightHave),
                  FIELD(textLobbyKnightHaveSlash), FIELD(textLobbyKnightHaveMax), FIELD(textLobbyKnightPower),
                  FIELD(buttonContinue), FIELD(WeaponManageLobbyEnable), FIELD(WeaponManageLobbyDisable))

COMPONENT_SECTION(QvGameMaster, GradeReferences, FIELD(gradeUpgradeNormal), FIELD(gradeUpgradeEnable),
                  FIELD(gradeUpgradeDisable), FIELD(m_textLockCommander), FIELD(imageCommanderGrades),
                  FIELD(imageIngameGrade), FIELD(imageIngameCommander), FIELD(lobbyCommanderGradeSprites),
                  FIELD(lobbyCommanderSprites), FIELD(ingameGradeSprites), FIELD(ingameCommanderSprites))

COMPONENT_SECTION(QvGameMaster, GuideReferences, FIELD(tutWeaponManage_L), FIELD(tipWeaponManage_L),
                  FIELD(tipCannonManage_L), FIELD(tipSpecialWeapon_L), FIELD(tipGradeUpgrade_L),
                  FIELD(tutWeaponManage_I), FIELD(tipWeaponManage_I), FIELD(tipCannonManage_I),
                  FIELD(tipSpecialWeapon_I), FIELD(rootGuideSkillMetho), FIELD(rootGuideSkillSpear),
                  FIELD(rootGuideKnightManageButton))

COMPONENT_SECTION(QvGameMaster, HudReferences, FIELD(gameRoot), FIELD(scoreRoot), FIELD(transformGold), FIELD(textGold),
                  FIELD(textHaveGoldInGame), FIELD(textHaveGemInGame), FIELD(textHave), FIELD(textHaveSlash),
                  FIELD(textHaveMax), FIELD(textKnightManagePower), FIELD(textKnightNew), FIELD(textPrincessLevel),
                  FIELD(textExpCurrent), FIELD(textExpTarget), FIELD(textPricessHP), FIELD(textPricessHPMax),
                  FIELD(imageGaugeExp), FIELD(imagePricessHP), FIELD(buttonPause), FIELD(buttonKnightManageIngame),
                  FIELD(buttonQuickChallengeRecall), FIELD(imageKnightManage0), FIELD(imageKnightManage1),
                  FIELD(imageKnightManage2), FIELD(imageAdWatchRewardBG), FIELD(textAdWatchReward),
                  FIELD(textWatchAdRewardInGame))

COMPONENT_SECTION(QvGameMaster, WaveReferences, FIELD(rootWaveNormal), FIELD(rootWaveQuick), FIELD(rootTimeLineText),
                  FIELD(textWave), FIELD(textLine), FIELD(textWaveLineCurrent), FIELD(textWaveLineEnd),
                  FIELD(textStageQMode), FIELD(textTimeLineRemain), FIELD(imageMobMoveTimer), FIELD(imageTimerMark),
                  FIELD(imageTimerMarkRed), FIELD(objectTimerHurryUp))

COMPONENT_SECTION(QvGameMaster, SkillReferences, FIELD(buttonSkill1), FIELD(buttonSkill2), FIELD(buttonSkill3),
                  FIELD(textSkill1), FIELD(textSkill2), FIELD(textSkill3), FIELD(textSkillPower1),
                  FIELD(textSkillPower2), FIELD(textSkillPower3), FIELD(tipSkill1), FIELD(tipSkill2), FIELD(tipSkill3))

COMPONENT_SECTION(QvGameMaster, AlertReferences, FIELD(imageReady), FIELD(imageGameStart), FIELD(imageGameOver),
                  FIELD(imageMsgGood), FIELD(imageMsgNice), FIELD(imageWarningMobApproach), FIELD(bossAlertRoot),
                  FIELD(knightArriveTip), FIELD(imageBossAlert), FIELD(knightArriveIcon), FIELD(knightArrivePower))

COMPONENT_SECTION(QvGameMaster, BattleTipReferences, FIELD(tipFull), FIELD(tipShoot), FIELD(tipRecall),
                  FIELD(tipNoWeapon), FIELD(tipExtraBullet), FIELD(tipObject), FIELD(imagetipFinger),
                  FIELD(imagetipTouch), FIELD(imagetipDrag), FIELD(imagetipFire))

COMPONENT_SECTION(QvGameMaster, ThemeCoverReferences, FIELD(imageTileChange), FIELD(tileChangeBonus),
                  FIELD(imageGameLogoTileChange), FIELD(imageGameLogoKoreanTileChange),
                  FIELD(imageGameLogoJapanTileChange))

COMPONENT_SECTION(QvGameMaster, ChallengeReferences, FIELD(rootChallenge), FIELD(rootChallengeCost),
                  FIELD(buttonQuickChallenge1), FIELD(buttonQuickChallenge2), FIELD(buttonQuickChallenge3),
                  FIELD(buttonQuickChallenge4), FIELD(buttonQuickChallenge5), FIELD(textQuickReqRevel1),
                  FIELD(textQuickReqRevel2), FIELD(textQuickReqRevel3), FIELD(textQuickReqRevel4),
                  FIELD(textQuickReqRevel5), FIELD(textQuickKnightMax1), FIELD(textQuickKnightMax2),
                  FIELD(textQuickKnightMax3), FIELD(textQuickKnightMax4), FIELD(textQuickKnightMax5),
                  FIELD(buttonChallengeCostGem), FIELD(textChallengeCostGem), FIELD(textChallengeCostTime))

COMPONENT_SECTION(QvGameMaster, ClearReferences, FIELD(clearRoot), FIELD(imageClearTitleEng), FIELD(imageClearTitleKor),
                  FIELD(imageClearTitleJap), FIELD(imageClearNewRecord), FIELD(imageClearShareIconGoogle),
                  FIELD(imageClearShareIconApple), FIELD(textClearStageNo), FIELD(textClearBestScore),
                  FIELD(textClearMessage), FIELD(textClearFailMessage), FIELD(textClearAdRewardGem),
                  FIELD(textClearReward), FIELD(buttonClearNext), FIELD(buttonClearOK), FIELD(buttonClearWatchAd),
                  FIELD(arrayTipOnClear))

COMPONENT_SECTION(QvGameMaster, ResultReferences, FIELD(resultRoot), FIELD(imageResultNewRecord),
                  FIELD(imageResultShareIconGoogle), FIELD(imageResultShareIconApple), FIELD(textResultStageNo),
                  FIELD(textResultStageNoBest), FIELD(buttonLeaderboardResult))

COMPONENT_SECTION(QvGameMaster, LevelUpReferences, FIELD(levelupRoot), FIELD(rootLevelupUnlock),
                  FIELD(imageLevelupValueSkill1Arrow), FIELD(imageLevelupValueSkill2Arrow), FIELD(imageNextGradeArrow),
                  FIELD(textLevelupNext), FIELD(textLevelupHave), FIELD(textLevelupHaveMax), FIELD(textLevelupHealth),
                  FIELD(textCurrentCannon), FIELD(textLevelupValueSkill1), FIELD(textLevelupValueSkill1Next),
                  FIELD(textLevelupValueSkill2), FIELD(textLevelupValueSkill2Next), FIELD(textLevelupDesc1),
                  FIELD(textLevelupDesc2), FIELD(textLevelupDesc3), FIELD(textLevelupDesc4), FIELD(imageLargePrincess),
                  FIELD(imageLobbyGrade), FIELD(imageCurrentLobbyGrade), FIELD(imageMiddleLobbyGrade),
                  FIELD(imageNextLobbyGrade), FIELD(imageLevelupUnlockBlack), FIELD(imageLevelupUnlockKnight))

} // namespace kv
