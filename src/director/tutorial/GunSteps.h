#pragma once

#include "director/tutorial/QvTutorial.h"

// The tutorial's steps about a gun.
namespace kv {

class QvUIListItemWeapon;
class Text;

// A step about the gun at one place of the gun table.
class GunStep : public QvTutorial {
    DECLARE_COMPONENT(GunStep, QvTutorial);

protected:
    void OnCreate() override;
    void ShowRow();   // the gun as the player holds it
    void EnsureGun(); // lends it on the device alone, so the chain has to buy it first
    void FreezeRow(); // its controls stay drawn, but ignore the finger

    Ref<QvUIListItemWeapon> m_weapon_item;
    int m_weapon_Slot = 0;
    int weaponId = 0;
};

// Shows the row of a gun that the player owns.
class QvTutorial_Weapon : public GunStep {
    DECLARE_COMPONENT(QvTutorial_Weapon, GunStep);

    void OnStart() override;
};

// The same with a row that cannot be used.
class QvTutorial_Weapon_Click : public GunStep {
    DECLARE_COMPONENT(QvTutorial_Weapon_Click, GunStep);

    void OnStart() override;
};

// Has the player buy the gun.
class QvTutorial_Weapon_Buy : public GunStep {
    DECLARE_COMPONENT(QvTutorial_Weapon_Buy, GunStep);

public:
    void ON_CLICK_BUTTON() override;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CO_ON_CLICK_WEAPON_BUY_BUTTON();

    Ref<Text> textAmmo, textPriceBuy;
    int m_bullet_Slot = 0;
    int m_bullet_Id = 0;
};

// Has the player load a knight from the stock, and hands on when the row's effect has played.
class QvTutorial_Weapon_Road : public GunStep {
    DECLARE_COMPONENT(QvTutorial_Weapon_Road, GunStep);

public:
    void ON_CLICK_REROAD_BUTTON();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CO_ON_CLICK_REROAD_BUTTON();
    void NextStep();

    int ammoId = 0;
    Action callback;
};

} // namespace kv
