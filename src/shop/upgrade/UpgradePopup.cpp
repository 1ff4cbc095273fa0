/*
 * Drives the widgets common to the upgrade popups: the two ways to pay, the price and the success
 * effect. It keeps no state of its own, so a popup calls these methods again whenever its data
 * changes.
 */
#include "shop/upgrade/UpgradePopup.h"

#include "director/QvGameMaster.h"
#include "engine/anim/SkeletalEffect.h"
#include "engine/ui/Widgets.h"
#include "framework/motion/Playback.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(UpgradePopup, FIELD(m_textCurLevel), FIELD(m_textCurPower), FIELD(m_textNextPower),
          FIELD(m_imgCannonBallIcon), FIELD(m_textUpgradePrice_Gold), FIELD(m_textUpgradePrice_Gold_Disabled),
          FIELD(m_btnUpgrade_Gold), FIELD(m_btnUpgrade_Coupon), FIELD(m_objDisabledBtn_UpgradeGold),
          FIELD(m_objDisabledBtn_UpgradeCoupon), FIELD(m_objBtnEffect_Gold), FIELD(m_objBtnEffect_Coupon),
          FIELD(scriptSkeletorAnim_Gold), FIELD(scriptSkeletorAnim_Coupon), FIELD(scriptSkeletorAnim_NextLevel),
          FIELD(m_objEffectUpgradeSuccess), FIELD(m_objGlitter), FIELD(buttonRow))

void UpgradePopup::ShowButtons(Look paid, Look coupon) {
    // The UpgradeButton is only a temporary grouping of this popup's widgets; nothing of it is
    // kept after the call.
    UpgradeButton{m_btnUpgrade_Gold, m_objDisabledBtn_UpgradeGold, m_objBtnEffect_Gold, scriptSkeletorAnim_Gold}.Show(
        paid);
    UpgradeButton{m_btnUpgrade_Coupon, m_objDisabledBtn_UpgradeCoupon, m_objBtnEffect_Coupon, scriptSkeletorAnim_Coupon}
        .Show(coupon);
    // The row goes only when both ways are absent; a grey copy still needs it.
    buttonRow->SetActive(paid != Look::Absent || coupon != Look::Absent);
    scriptSkeletorAnim_NextLevel->Rewind();
}

// The greyed copy has its own label, so both are written and the price is right whichever of them
// shows.
void UpgradePopup::WritePrice(int price) {
    QvGameMaster::SetDigitWithScaling(price, m_textUpgradePrice_Gold);
    QvGameMaster::SetDigitWithScaling(price, m_textUpgradePrice_Gold_Disabled);
}

void UpgradePopup::ShowSuccess(bool upgraded) {
    // Hidden first in either case, so an earlier success does not linger and a new one starts its
    // effect afresh.
    m_objEffectUpgradeSuccess->Hide();
    if (!upgraded)
        return;
    PlaySoundFx(SOUND_FX::GACHA_SUCCESS);
    m_objEffectUpgradeSuccess->Show();
    JxUITweener::Play(m_objGlitter, false);
}

} // namespace kv
