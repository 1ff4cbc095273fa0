#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;
class Image;
class QvGameMaster;
class Text;
class Toggle;

// One gun in the panel's list: what it holds, and the one thing that can be done with it next. The row only reads the
// inventory, and is redrawn when a change has been confirmed.
class QvUIListItemWeapon : public Component {
    DECLARE_COMPONENT(QvUIListItemWeapon, Component);

public:
    // The row works out its prices itself: only the id, `isNew` and `equiped` count.
    void Initialize(int inId, Ref<QvGameMaster> inGM, bool isNew, bool satisfyLevel, bool satisfyLevelGold,
                    const std::string& inPriceText, const std::string& inPriceSell, bool equiped);
    void SetHave(int inHave, int inHaveReserve, bool forceDeactive);
    void SetEquip(bool bEquip);
    void UpdateCondition();
    void SetNewText();
    void EffectKnightIconScale();

    void ON_CLICK_BUY_BUTTON();
    void ON_CLICK_REROAD_BUTTON();
    void ON_TOGGLE_EQUIP_BUTTON(bool bOn);
    static Routine TryExclude(int weaponId, bool IsExclude);

    // The game calls none of these.
    void SetNewArrived();
    void SetDeactiveBuy();
    void SetActiveUpgrade(bool isActive);
    void ON_CLICK_KNIGHT_SPECIAL_DETAIL() {}

    int weaponId = 0;
    int ammoId = 0;   // the kind of knight that it carries
    int haveUnit = 0; // how many are loaded
    int haveUnitMax = 0;

    Ref<Toggle> toggleEquip;
    Ref<Button> buttonAmmoBuy, buttonAmmoRoad, buttonWeaponBuy, buttonLock;
    Ref<Node> BuyEffect;
    Ref<Text> textHave;

private:
    void WriteFigures();
    void DecideConditions(bool owned);
    void ShowParts(bool owned);
    void SetPriceIcon();
    std::string LockLabel() const;

    Routine CO_ON_CLICK_WEAPON_BUY_BUTTON();
    Routine CO_ON_CLICK_WEAPON_AMMO_BUY_BUTTON();
    Routine CO_ON_CLICK_REROAD_BUTTON();
    Routine CO_ON_TOGGLE_EQUIP_BUTTON(bool bOn);
    Routine CoroutineEffectKnightIcon(float inDelay);

    Ref<Node> normalBg, buyBg, lockBg, HaveOutline;
    Ref<Node> buttonGroup, fullAmmo, buySurggestion, outOfPlay;
    Ref<Node> ammoPowerLine; // each knight's power, where the suggestion stands while it is shown
    Ref<Node> weaponStatusDisable, weaponStatusEnable, bullletStatusDisable, bullletStatusEnable;
    std::vector<Ref<Node>> equipedGroup, noEquipedGroup;
    std::vector<Ref<Image>> weaponIcon, weaponIconTemp, imageBullet;
    std::vector<Ref<Image>> imagePriceIconGem, imagePriceIconGold, imagePriceIconLock;
    Ref<Image> imageNewArrived, imageBack;
    Ref<Text> textName, textNew, textPower;
    std::vector<Ref<Text>> textBulletPower, textMaxHave, textMaxPower, textPriceBuy;

    int minStage = 0; // the waves in which it fires
    int maxStage = 0;
    bool stagecondition = false;
    bool equipcondition = false;
    bool fullcondition = false;
    bool reloadcondition = false;

    // For sale at all, and for gold: the gun while it is not owned, and then its knights.
    bool weaponbuylevelcondition = false, weaponbuygoldcondition = false, weaponbuycondition = false;
    bool ammobuylevelcondition = false, ammobuygoldcondition = false, ammobuycondition = false;
};

} // namespace kv
