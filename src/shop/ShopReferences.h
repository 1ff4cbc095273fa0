/*
 * Groups the director's links to scene objects by panel and joins the groups by inheritance, so
 * that director code can name a widget directly, such as textCannonBuyPrice. The structs hold data
 * only; the panels' code shows, hides and fills what they refer to. A panel may draw on several
 * groups: the cannon tab takes its slots from CannonReferences, its row template from
 * KnightPanelReferences and its tips from KnightPanelTipReferences. The FIELD lists in
 * ShopReferences.cpp and CannonTab.cpp repeat the member names, so a rename has to reach them as
 * well.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

// What the play scene binds to the director for knight management and the stores, one struct to a panel.
namespace kv {

// Forward declarations are enough for the Ref members below; code that calls into one of these
// classes includes its header itself.
class Animator;
class Button;
class Image;
class Node;
class Popup_BulletBuy;
class Popup_BulletUpgrade;
class Popup_CannonBallUpgrade;
class Popup_CannonUpgrade;
class Popup_GradeUpgrade;
class QvUIBulletPannel;
class QvUIDialogUpgrade;
class ScrollView;
class Text;
class Toggle;

struct KnightPanelReferences {
    Ref<Node> knightObject, rootKnightView, rootSpecialView, rootCannonballView;
    // The cannon tab puts its ball rows under cannonBallContents, as copies of cannonBallTemplate.
    Ref<Node> knightContents, specialContents, cannonBallContents;
    Ref<Node> knightTemplate, knightTemplateSpecial, cannonBallTemplate;
    Ref<ScrollView> scrollRectKnightManage;
    Ref<Toggle> toggleKnightDisplayNormal, toggleKnightDisplaySpecial, toggleKnightDisplayCannon;
    Ref<Text> textKnightDisplayNormalNewArrive, textKnightDisplaySpecialNewArrive;
    Ref<Text> textKnightManageGoldHave, textKnightManageGemHave;
    Ref<Text> textKnightLock, textKnightPower, textKnightNumber, textKnightNumberTotal;
    Ref<Image> imageKnightManageHeroIcon, imageKnightManageCannonIcon;
    Ref<Button> buttonKnightManageDelete;
    Ref<QvUIBulletPannel> bulletPannel;
};

struct KnightPanelTipReferences {
    // Opening the cannon tab hides tipBulletIcon and tipWeaponBuy. While tipCannonPurchase is
    // active, the tab does not show it or count it again.
    Ref<Node> tipKnightManageRemove, tipBulletIcon, tipWeaponBuy, tipCannonPurchase, tipCannonUpgrade,
        tipSpecialUpgrade;
};

struct CannonReferences {
    // Parallel lists indexed by cannon slot. DrawSlot uses one index for the lock, plus, upgrade,
    // max and image lists, and MarkSelected one for the button and selected lists, so the lists
    // must agree in length and order.
    std::vector<Ref<Node>> arrayCannonSlot, arrayLockCannonSlot, arrayPlusCannonSlot, arrayUpgradeCannonSlot,
        arrayMaxCannonSlot, arraySelectedCannonSlot;
    std::vector<Ref<Image>> arrayImageCannonSlot;
    // spriteCannonIcon is indexed by cannon level minus one, so level 1 takes entry 0, and it
    // needs an entry for each level up to kTopCannonLevel.
    std::vector<Sprite> spriteCannonIcon, spriteCannonPopup;
    // Its active state is also read as a flag: while it is shown, the cannon tab does not go on to
    // select a cannon by itself.
    Ref<Node> cannonBuyConfirm;
    // ShowHints shows at most one of the first two, depending on whether the commander has a
    // grade, and neither for a slot that holds a cannon.
    Ref<Text> textCannonMustGrade, textCannonCanBuy, textCannonBuyPrice;
};

struct HeroCardReferences {
    Ref<Node> knightSpecialDetail, transformKnightSpecialDetail;
    Ref<Text> textKnightSpecialDetailName, textKnightSpecialDetail, textKnightSpecialDetail2;
    Ref<Text> textKnightSpecialDetailPower, textKnightSpecialDetailPowerUp;
    Ref<Image> imageKnightSpecialDetail, imageKnightSpecialDetailLevel, imageKnightSpecialDetailPowerup;
    Ref<Toggle> toggleJoinWar;
};

struct ShopPopupReferences {
    Ref<QvUIDialogUpgrade> dialogUpgrade;
    Ref<Popup_GradeUpgrade> m_scriptUpgradeCommander;
    Ref<Popup_BulletBuy> m_scriptBuyBullet;
    Ref<Popup_BulletUpgrade> m_scriptUpgradeBullet;
    Ref<Popup_CannonUpgrade> m_scriptUpgradeCannon;
    Ref<Popup_CannonBallUpgrade> m_scriptUpgradeCannonBall;
    Ref<Node> canvasCoupon, canvasAddClearRewardPopup;
};

struct PurchaseResultReferences {
    Ref<Node> rootGC;
    Ref<Animator> animGCStart, animGCEnd, animGetSpecial, animUpgradeDone;
    Ref<Image> imageGCKnight, imageGetSpecialKnightIcon, imageUpgradeDoneIcon, imageSecondArrow, imageStarBefore,
        imageStarAfter;
    Ref<Text> textGCKnightPower, textGCKnightCost;
    Ref<Text> textGetSpecialName, textGetSpecialAttack, textGetSpecialDesc, textGetSpecialDesc2;
    Ref<Text> textUpgradeDoneTitle, textUpgradeDoneAttackPrev, textUpgradeDoneAttack;
    Ref<Text> textUpgradeDoneDescPrev, textUpgradeDoneDesc, textUpgradeDoneDesc2Prev, textUpgradeDoneDesc2;
    Ref<Button> buttonCloseUpgradeDone;
};

struct GemStoreReferences {
    Ref<Node> storeGemRoot, objectStoreGemFrontLayer, objectStoreMessage;
    Ref<Button> buttonShopGem, buttonStoreGemWatchAd;
    Ref<Image> imageStoreGemWatchAd;
    Ref<Text> textStoreGemHaveGem, textStoreGemHaveGold, textStoreGemNumberFree, textStoreGemAdRemainTime;
    Ref<Text> textStoreGemNumber0, textStoreGemNumber1, textStoreGemNumber2, textStoreGemNumber3;
    Ref<Text> textStoreGemPrice0, textStoreGemPrice1, textStoreGemPrice2, textStoreGemPrice3;
    Ref<Node> objectMonthlySaleStartCenter, objectMonthlySaleStoreTop;
    std::vector<Ref<Node>> arrayObjectMonthlySaleAdd;
};

struct GoldStoreReferences {
    Ref<Node> storeGoldRoot;
    Ref<Button> buttonStoreGoldWatchAd;
    Ref<Image> imageStoreGoldWatchAd;
    Ref<Text> textStoreGoldHaveGem, textStoreGoldHaveGold, textStoreGoldNumberFree, textStoreGoldAdRemainTime;
    Ref<Text> textStoreGoldChangeGold0, textStoreGoldChangeGold1, textStoreGoldChangeGold2, textStoreGoldChangeGold3;
    Ref<Text> textStoreGoldUseGem0, textStoreGoldUseGem1, textStoreGoldUseGem2, textStoreGoldUseGem3;
    Ref<Button> buttonStoreGoldChangeGold0, buttonStoreGoldChangeGold1, buttonStoreGoldChangeGold2,
        buttonStoreGoldChangeGold3;
    Ref<Image> imageStoreGoldChangeGold0, imageStoreGoldChangeGold1, imageStoreGoldChangeGold2,
        imageStoreGoldChangeGold3;
};

struct AdOfferReferences {
    Ref<Button> buttonWatchAd, buttonMissionClearWatchAd;
    Ref<Text> textWatchAdReward;
};

// Because all the groups are bases of one struct, a member name may occur in only one of them; the
// same name in two would make its plain use in the director ambiguous.
struct ShopReferences : KnightPanelReferences,
                        KnightPanelTipReferences,
                        CannonReferences,
                        HeroCardReferences,
                        ShopPopupReferences,
                        PurchaseResultReferences,
                        GemStoreReferences,
                        GoldStoreReferences,
                        AdOfferReferences {};

} // namespace kv
