#pragma once

#include "director/tutorial/QvTutorial.h"
#include "shop/ShopTexts.h"
#include "shop/knights/KnightCounts.h"

// The tutorial's steps about buying and combining knights.
namespace kv {

// A step about the kind of knight at one place of the knight table.
class KnightStep : public QvTutorial {
    DECLARE_COMPONENT(KnightStep, QvTutorial);

protected:
    void OnCreate() override;
    int Stock() const;

    int m_bullet_Slot = 0;
    int m_bullet_Id = 0;
};

// Points at the kind's slot in the strip.
class QvTutorial_Ammo_Click : public KnightStep {
    DECLARE_COMPONENT(QvTutorial_Ammo_Click, KnightStep);

    void OnStart() override;

    Ref<Text> textAmmo;
};

// Has the player buy two knights. Each purchase counts when its effect has played.
class QvTutorial_Ammo_Buy : public KnightStep, private KnightCounts {
    DECLARE_COMPONENT(QvTutorial_Ammo_Buy, KnightStep);

public:
    void ON_CLICK_BUTTON() override;

private:
    void OnStart() override;
    void RefleshUI();
    Routine CO_ON_CLICK_AMMO_BUY_BUTTON();
    void NextStep();

    Ref<Text> m_textPriceBuy, m_textBuyTip;
    Ref<Node> m_effect_Buy;
    int m_NextBuyStrIndex = ShopText::BuyOneMore;
    int m_buy_count = 0;
    Action callback{this, &QvTutorial_Ammo_Buy::NextStep};
};

// Points at the way from the purchase to the synthesis.
class QvTutorial_Ammo_Goto_Upgrade : public KnightStep, private KnightCounts {
    DECLARE_COMPONENT(QvTutorial_Ammo_Goto_Upgrade, KnightStep);

    void OnStart() override;
    void RefleshUI() { WriteCounts(m_bullet_Id); }

    Ref<Node> m_effect_Buy;
};

// Has the player combine the two knights.
class QvTutorial_Ammo_Upgrade : public KnightStep {
    DECLARE_COMPONENT(QvTutorial_Ammo_Upgrade, KnightStep);

public:
    void ON_CLICK_BUTTON() override;

private:
    void OnStart() override;
    void RefleshUI();
    Routine CO_ON_CLICK_AMMMO_UPGRADE_BUTTON();
    void NextStep();

    Ref<Text> m_textSourcePower1, m_textSourcePower2, m_textDestPower, m_textPriceUpgradeOne;
    Ref<Node> m_effect_Upgrade;
    Action callback{this, &QvTutorial_Ammo_Upgrade::NextStep};
};

} // namespace kv
