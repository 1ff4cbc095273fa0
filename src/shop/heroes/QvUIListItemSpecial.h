#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;
class Image;
class QvGameMaster;
class Text;

// One hero in the panel's list: locked, for sale, or owned and waiting to be upgraded.
class QvUIListItemSpecial : public Component {
    DECLARE_COMPONENT(QvUIListItemSpecial, Component);

public:
    void Initialize(int inId, Ref<QvGameMaster> inGM, bool isNew, bool satisfyLevel, bool satisfyLevelGold,
                    const std::string& inPriceText, const std::string& inPriceSell);
    void SetHave(int inHave, int inHaveReserve, bool forceDeactive);
    void SetEnableBuy(bool inEnable);
    void SetDeactiveBuy();
    void SetActiveUpgrade(bool isActive);
    void SetNewText();
    void SetNewArrived();

    // The guide shows the count one too low, and then lets it rise.
    void SetIncreaseKnightPrev();
    void EffectIncreaseKnight();

    void ON_CLICK_SPECIAL_BUY();
    void ON_CLICK_KNIGHT_UPGRADE();
    void ON_CLICK_KNIGHT_SPECIAL_DETAIL();

    // The game calls neither.
    void ON_CLICK_KNIGHT_DELETE() {}
    void EffectKnightIconScale();

    int knightId = 0;

private:
    void ShowSkills();
    void ShowLevel();
    void WriteCounts(int have, int reserve);
    Routine CO_ON_CLICK_SPECIAL_BUY();
    Routine CoroutineDelayIncreaseKnight(float inDelay);
    Routine CoroutineStop(float inDelay);

    Ref<Image> knightIcon, knightIconTemp, imageStar, imageSkill0, imageSkill1, imageBack, imageNewArrived;
    Ref<Image> imagePriceIconGem, imagePriceIconGold, imagePriceIconLock;
    Ref<Button> buttonBuy, buttonUpgrade, buttonDelete, buttonAbility;
    Ref<Text> textName, textPower, textNew, textPriceBuy, textUnitLevel, textUpgradeButton;
    Ref<Text> textXPrefix, textHave, textHaveReserve;

    int haveUnit = 0;
    int haveUnitReserve = 0;
};

} // namespace kv
