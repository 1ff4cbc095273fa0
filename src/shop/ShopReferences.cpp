/*
 * Lists by name, one section to a panel, the widgets that QvGameMaster gets from the structs in
 * ShopReferences.h. The two files go together: a member renamed there must be renamed in its FIELD
 * entry here too. The cannon widgets are also listed in the CannonTab section of CannonTab.cpp,
 * next to the code that uses them, so a change to one of those touches three files. That header
 * only forward-declares the widget classes, while the includes here bring in the full types of the
 * members listed. There is no logic here, and nothing runs in an order that the panels depend on.
 */
#include "director/QvGameMaster.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shop/popups/Popup_GradeUpgrade.h"

namespace kv {

// Each section bears the name of the struct whose members it lists, which makes the two easy to
// compare. This one also holds cannonBallContents and cannonBallTemplate, which the cannon tab
// uses to build its rows, so they appear again in the CannonTab section. bulletPannel is a member
// of the struct without an entry in this section. In the same way, arraySelectedCannonSlot is not
// in the CannonReferences section below but in the CannonTab one.
COMPONENT_SECTION(QvGameMaster, KnightPanelReferences, FIELD(knightObject), FIELD(rootKnightView),
                  FIELD(rootSpecialView), FIELD(rootCannonballView), FIELD(knightContents), FIELD(specialContents),
                  FIELD(cannonBallContents), FIELD(knightTemplate), FIELD(knightTemplateSpecial),
                  FIELD(cannonBallTemplate), FIELD(scrollRectKnightManage), FIELD(toggleKnightDisplayNormal),
                  FIELD(toggleKnightDisplaySpecial), FIELD(toggleKnightDisplayCannon),
                  FIELD(textKnightDisplayNormalNewArrive), FIELD(textKnightDisplaySpecialNewArrive),
                  FIELD(textKnightManageGoldHave), FIELD(textKnightManageGemHave), FIELD(textKnightLock),
                  FIELD(textKnightPower), FIELD(textKnightNumber), FIELD(textKnightNumberTotal),
                  FIELD(imageKnightManageHeroIcon), FIELD(imageKnightManageCannonIcon), FIELD(buttonKnightManageDelete))

COMPONENT_SECTION(QvGameMaster, KnightPanelTipReferences, FIELD(tipKnightManageRemove), FIELD(tipBulletIcon),
                  FIELD(tipWeaponBuy), FIELD(tipCannonPurchase), FIELD(tipCannonUpgrade), FIELD(tipSpecialUpgrade))

COMPONENT_SECTION(QvGameMaster, CannonReferences, FIELD(arrayCannonSlot), FIELD(arrayLockCannonSlot),
                  FIELD(arrayPlusCannonSlot), FIELD(arrayUpgradeCannonSlot), FIELD(arrayMaxCannonSlot),
                  FIELD(arrayImageCannonSlot), FIELD(spriteCannonIcon), FIELD(spriteCannonPopup),
                  FIELD(cannonBuyConfirm), FIELD(textCannonMustGrade), FIELD(textCannonCanBuy),
                  FIELD(textCannonBuyPrice))

COMPONENT_SECTION(QvGameMaster, HeroCardReferences, FIELD(knightSpecialDetail), FIELD(transformKnightSpecialDetail),
                  FIELD(textKnightSpecialDetailName), FIELD(textKnightSpecialDetail), FIELD(textKnightSpecialDetail2),
                  FIELD(textKnightSpecialDetailPower), FIELD(textKnightSpecialDetailPowerUp),
                  FIELD(imageKnightSpecialDetail), FIELD(imageKnightSpecialDetailLevel),
                  FIELD(imageKnightSpecialDetailPowerup), FIELD(toggleJoinWar))

COMPONENT_SECTION(QvGameMaster, ShopPopupReferences, FIELD(m_scriptUpgradeCommander), FIELD(canvasCoupon),
                  FIELD(canvasAddClearRewardPopup))

COMPONENT_SECTION(QvGameMaster, PurchaseResultReferences, FIELD(rootGC), FIELD(animGCStart), FIELD(animGCEnd),
                  FIELD(animGetSpecial), FIELD(animUpgradeDone), FIELD(imageGCKnight), FIELD(imageGetSpecialKnightIcon),
                  FIELD(imageUpgradeDoneIcon), FIELD(imageSecondArrow), FIELD(imageStarBefore), FIELD(imageStarAfter),
                  FIELD(textGCKnightPower), FIELD(textGCKnightCost), FIELD(textGetSpecialName),
                  FIELD(textGetSpecialAttack), FIELD(textGetSpecialDesc), FIELD(textGetSpecialDesc2),
                  FIELD(textUpgradeDoneTitle), FIELD(textUpgradeDoneAttackPrev), FIELD(textUpgradeDoneAttack),
                  FIELD(textUpgradeDoneDescPrev), FIELD(textUpgradeDoneDesc), FIELD(textUpgradeDoneDesc2Prev),
                  FIELD(textUpgradeDoneDesc2), FIELD(buttonCloseUpgradeDone))

COMPONENT_SECTION(QvGameMaster, GemStoreReferences, FIELD(storeGemRoot), FIELD(objectStoreGemFrontLayer),
                  FIELD(objectStoreMessage), FIELD(buttonShopGem), FIELD(buttonStoreGemWatchAd),
                  FIELD(imageStoreGemWatchAd), FIELD(textStoreGemHaveGem), FIELD(textStoreGemHaveGold),
                  FIELD(textStoreGemNumberFree), FIELD(textStoreGemAdRemainTime), FIELD(textStoreGemNumber0),
                  FIELD(textStoreGemNumber1), FIELD(textStoreGemNumber2), FIELD(textStoreGemNumber3),
                  FIELD(textStoreGemPrice0), FIELD(textStoreGemPrice1), FIELD(textStoreGemPrice2),
                  FIELD(textStoreGemPrice3), FIELD(objectMonthlySaleStartCenter), FIELD(objectMonthlySaleStoreTop),
                  FIELD(arrayObjectMonthlySaleAdd))

COMPONENT_SECTION(QvGameMaster, GoldStoreReferences, FIELD(storeGoldRoot), FIELD(buttonStoreGoldWatchAd),
                  FIELD(imageStoreGoldWatchAd), FIELD(textStoreGoldHaveGem), FIELD(textStoreGoldHaveGold),
                  FIELD(textStoreGoldNumberFree), FIELD(textStoreGoldAdRemainTime), FIELD(textStoreGoldChangeGold0),
                  FIELD(textStoreGoldChangeGold1), FIELD(textStoreGoldChangeGold2), FIELD(textStoreGoldChangeGold3),
                  FIELD(textStoreGoldUseGem0), FIELD(textStoreGoldUseGem1), FIELD(textStoreGoldUseGem2),
                  FIELD(textStoreGoldUseGem3), FIELD(buttonStoreGoldChangeGold0), FIELD(buttonStoreGoldChangeGold1),
                  FIELD(buttonStoreGoldChangeGold2), FIELD(buttonStoreGoldChangeGold3),
                  FIELD(imageStoreGoldChangeGold0), FIELD(imageStoreGoldChangeGold1), FIELD(imageStoreGoldChangeGold2),
                  FIELD(imageStoreGoldChangeGold3))

COMPONENT_SECTION(QvGameMaster, AdOfferReferences, FIELD(buttonWatchAd), FIELD(buttonMissionClearWatchAd),
                  FIELD(textWatchAdReward))

} // namespace kv
