// The princess's health. `princessHP` is always the true value; the bar and its number ease after it.

#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"

namespace kv {

// Turns damage and paid healing into one signed change of health, applied by a single coroutine
// that is restarted for each change, so that two eases do not write the bar at once. The damage
// handler counts on that coroutine having run up to its first wait before it tests for zero
// health.
COMPONENT_SECTION(QvGameMaster, Health, METHOD(EVENT_SET_DAMAGE), METHOD(EVENT_RECOVER_HP))

namespace {

constexpr float kEasingRate = 10;
constexpr float kCloseEnough = 0.01f;

} // namespace

void QvGameMaster::EVENT_SET_DAMAGE(int inDamage) {
    RestartRoutine(&QvGameMaster::CoroutineAddHp, -inDamage);
    JxEventListener::Broadcast("EVENT_PRINCESS_DAMAGE");
    if (m_State != State::END && princessHP == 0)
        JxEventListener::Broadcast("EVENT_END_OF_GAME");
    QvUIDigitEffect::Pop("DIGIT_EFFECT_RED", textPricessHP->node, "-" + SetDigitWithScaling(inDamage));
}

void QvGameMaster::EVENT_RECOVER_HP() {
    // Priced before the heal starts, since the price follows the missing health: 30 points missing
    // at 2 gold each cost 60, and once healed the same call gives 0.
    const int price = HealPrice();
    QvInven::Static->AddRunGold(-price);
    stageGoldSpend += price;
    RestartRoutine(&QvGameMaster::CoroutineAddHp, PlayerRecord::MaxHealth() - princessHP);
    EVENT_REFRESH_UI();
}

Routine QvGameMaster::CoroutineAddHp(int addHp) {
    // At least 1, so that the clamp has a valid range and the bar's division never meets a zero.
    const int maxHealth = std::max(PlayerRecord::MaxHealth(), 1);
    auto shown = float(princessHP);
    princessHP = std::clamp(princessHP + addHp, 0, maxHealth);
    ShowHealPrice();

    const auto target = float(princessHP);
    while (true) {
        shown = Lerp(shown, target, Time::Delta() * kEasingRate);
        // Lerp only covers a share of the gap each frame, so without this snap the equality that
        // ends the loop might not come.
        if (std::abs(shown - target) < kCloseEnough)
            shown = target;
        textPricessHP->SetText(std::to_string(ToInt(shown)));
        imagePricessHP->fillAmount = shown / float(maxHealth);
        if (shown == target)
            break;
        co_await NextFrame();
    }
}

int QvGameMaster::HealPrice() const {
    return (PlayerRecord::MaxHealth() - princessHP) * QvInven::Static->GetSpellCostHeal();
}

void QvGameMaster::ShowHealPrice() {
    SetDigitWithScaling(PlayerRecord::MaxHealth() - princessHP, textSkillPower3);
    SetDigitWithScaling(HealPrice(), textSkill3);
}

} // namespace kv
