/*
 * Walks the player through buying knights and then combining two of them. Each step looks up its
 * kind of knight on creation and fills its texts on start. A click on a purchase step starts a
 * routine that locks the button, waits for the purchase, compares the stock before and after, and
 * plays an effect. The end of that effect calls NextStep, which unlocks the button and counts the
 * purchase or moves on.
 */
#include "director/tutorial/KnightSteps.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/motion/Playback.h"
#include "shop/Showcase.h"

namespace kv {

COMPONENT(KnightStep, FIELD(m_bullet_Slot))
COMPONENT(QvTutorial_Ammo_Click, FIELD(textAmmo))
COMPONENT(QvTutorial_Ammo_Buy, FIELD(m_textPower), FIELD(m_textTotal), FIELD(m_textInUsed), FIELD(m_textSurplus),
          FIELD(m_textPriceBuy), FIELD(m_textBuyTip), FIELD(m_effect_Buy), FIELD(m_NextBuyStrIndex))
COMPONENT(QvTutorial_Ammo_Goto_Upgrade, FIELD(m_textPower), FIELD(m_textTotal), FIELD(m_textInUsed),
          FIELD(m_textSurplus), FIELD(m_effect_Buy))
COMPONENT(QvTutorial_Ammo_Upgrade, FIELD(m_textSourcePower1), FIELD(m_textSourcePower2), FIELD(m_textDestPower),
          FIELD(m_textPriceUpgradeOne), FIELD(m_effect_Upgrade))

using namespace Showcase;

namespace {

constexpr int kKnightsToBuy = 2;

} // namespace

void KnightStep::OnCreate() {
    QvTutorial::OnCreate();
    // The id is looked up once here, so the slot has to be set before creation; the start methods
    // and purchases work with the id.
    m_bullet_Id = KnightInSlot(m_bullet_Slot);
}

int KnightStep::Stock() const {
    return QvInven::Static->GetUnusedAmmoQty(m_bullet_Id);
}

void QvTutorial_Ammo_Click::OnStart() {
    KnightStep::OnStart();
    if (textAmmo)
        textAmmo->SetText(std::to_string(Stock()));
}

// Buying

void QvTutorial_Ammo_Buy::OnStart() {
    KnightStep::OnStart();
    RefleshUI();
    // Kept still until a purchase has gone through, because the end of this effect is what calls
    // NextStep.
    SetEffectPlaying(m_effect_Buy, false);
    JxUITweener::AddListener(m_effect_Buy, callback, true);
}

void QvTutorial_Ammo_Buy::RefleshUI() {
    WriteCounts(m_bullet_Id);
    QvGameMaster::SetDigitWithScaling(QvData::Static->GetBullet().GetPriceGold(m_bullet_Id), m_textPriceBuy);
}

void QvTutorial_Ammo_Buy::ON_CLICK_BUTTON() {
    StartRoutine(&QvTutorial_Ammo_Buy::CO_ON_CLICK_AMMO_BUY_BUTTON);
}

Routine QvTutorial_Ammo_Buy::CO_ON_CLICK_AMMO_BUY_BUTTON() {
    // Locked until NextStep, so a second tap cannot start another purchase while this one or its
    // effect is running.
    nextStepButton->interactable = false;
    const int before = Stock();
    if (CanPurchase())
        co_await QvGameMaster::Static->BULLET_BUY(m_bullet_Id);
    // Success is read from the stock: 3 before and 4 after is a purchase, 3 and 3 is a failure.
    // Without a login nothing is bought, but GiveUpUnless answers false and the effect still
    // plays.
    if (GiveUpUnless(Stock() > before))
        co_return;
    RefleshUI();
    SetEffectPlaying(m_effect_Buy, true);
}

void QvTutorial_Ammo_Buy::NextStep() {
    nextStepButton->interactable = true;
    // The first effect raises the count to 1 and changes the tip; the second makes it 2 and leaves
    // the step.
    if (++m_buy_count >= kKnightsToBuy)
        ON_NEXT();
    else if (m_textBuyTip)
        m_textBuyTip->SetText(QvData::Static->GetString(m_NextBuyStrIndex));
}

// Combining

void QvTutorial_Ammo_Goto_Upgrade::OnStart() {
    KnightStep::OnStart();
    RefleshUI();
    // Nothing is bought in this step: the inherited click handler goes straight to ON_NEXT.
    SetEffectPlaying(m_effect_Buy, false);
}

void QvTutorial_Ammo_Upgrade::OnStart() {
    KnightStep::OnStart();
    RefleshUI();
    SetEffectPlaying(m_effect_Upgrade, false);
    JxUITweener::AddListener(m_effect_Upgrade, callback, true);
}

void QvTutorial_Ammo_Upgrade::RefleshUI() {
    const QvCSVParserSynthesis& synthesis = QvData::Static->GetSynthesis();
    // Both sources are the same kind, so they show the same line; the synthesis table gives the
    // kind that results.
    m_textSourcePower1->SetText(KnightPowerLine(m_bullet_Id));
    m_textSourcePower2->SetText(KnightPowerLine(m_bullet_Id));
    m_textDestPower->SetText(KnightPowerLine(synthesis.GetResultBullet(m_bullet_Id)));
    QvGameMaster::SetDigitWithScaling(synthesis.GetPriceGold(m_bullet_Id), m_textPriceUpgradeOne);
}

void QvTutorial_Ammo_Upgrade::ON_CLICK_BUTTON() {
    StartRoutine(&QvTutorial_Ammo_Upgrade::CO_ON_CLICK_AMMMO_UPGRADE_BUTTON);
}

Routine QvTutorial_Ammo_Upgrade::CO_ON_CLICK_AMMMO_UPGRADE_BUTTON() {
    nextStepButton->interactable = false;
    const int before = Stock();
    if (CanPurchase())
        co_await QvGameMaster::Static->BULLET_UPGRADE(m_bullet_Id, 1);
    // Combining uses knights up, so here success is a smaller stock: from 2 to 0 passes, an
    // unchanged 2 fails.
    if (GiveUpUnless(Stock() < before))
        co_return;
    RefleshUI();
    SetEffectPlaying(m_effect_Upgrade, true);
}

void QvTutorial_Ammo_Upgrade::NextStep() {
    nextStepButton->interactable = true;
    ON_NEXT();
}

} // namespace kv
