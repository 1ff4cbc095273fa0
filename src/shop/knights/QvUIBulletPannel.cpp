/*
 * Fills a strip of slots from the stock in QvInven, matching the slot at each index with the
 * knight at the same index of the table. OnCreate gathers the slots and then listens for two
 * events: one fills the strip quietly, the other also pops the figures that changed. Both go
 * through Fill, which switches between a slot's two looks.
 */
#include "shop/knights/QvUIBulletPannel.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "live/rewards/Goods.h"

namespace kv {

COMPONENT(QvUIBulletPannel, FIELD(tween_method), FIELD(tweeen_scale), METHOD(INIT_UI_BULLET_PANNEL),
          METHOD(UPDATE_UI_BULLET_PANNEL))
COMPONENT(KnightStripSlot, FIELD(normal), FIELD(surplus))

void QvUIBulletPannel::OnCreate() {
    for (const Ref<KnightStripSlot>& slot : node->GetAllInChildren<KnightStripSlot>(Search::All))
        m_bullets.push_back({slot->normal, slot->surplus});
    JxEventListener::AddListeners(this, {"INIT_UI_BULLET_PANNEL", "UPDATE_UI_BULLET_PANNEL"});
}

void QvUIBulletPannel::Fill(bool popChanges) {
    const std::vector<int32_t>& knights = QvData::Static->GetBullet().GetKeys();
    // The shorter list sets the limit: with 7 knights and 5 slots, the first 5 knights are drawn.
    for (size_t slot = 0; slot < std::min(knights.size(), m_bullets.size()); ++slot) {
        const auto& [normal, surplus] = m_bullets[slot];
        const int stock = QvInven::Static->GetUnusedAmmoQty(knights[slot]);
        normal.root->SetActive(stock == 0);
        surplus.root->SetActive(stock != 0);

        const QvUIBulletStatus& look = stock == 0 ? normal : surplus;
        const std::string count = QvGameMaster::SetDigitWithScaling(stock);
        // The old text has to be compared before it is overwritten below. Since scaled texts are
        // compared, a change that scaling hides causes no pop.
        if (popChanges && count != look.qty->GetText()) {
            PlayEffectTextScaleByTween(kOne, look.icon->node, tweeen_scale, 0);
            PlayEffectTextScaleByTween(kOne, look.qty->node, tweeen_scale, 0);
        }
        look.icon->sprite = Goods::IconOfKnight(knights[slot]);
        look.qty->SetText(count);
    }
}

void QvUIBulletPannel::PlayEffectTextScaleByTween(Vec3 originScale, Ref<Node> target, float targetScale,
                                                  float inDelay) {
    // The tween runs from targetScale back to originScale, so 1.35 starts large and shrinks to
    // normal size.
    ScaleTween::Begin(
        target,
        {.from = kOne * targetScale, .to = originScale, .duration = 0.35f, .ease = Ease::BounceIn, .delay = inDelay});
}

} // namespace kv
