// The director's side of the timed events.

#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "live/events/EventMgr.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, Events, FIELD(canvasEvent_SALE_GEM), FIELD(canvasEvent_SALE_HERO),
                  FIELD(canvasEvent_EXP_DOUBLE), FIELD(canvasEvent_GEM_DOUBLE), FIELD(canvasEvent_GOLD_DOUBLE),
                  FIELD(m_objBubble_SaleHero), FIELD(m_textSaleHeroRatio), METHOD(EVENT_EVENT_OPEN),
                  METHOD(EVENT_EVENT_CLOSE))

void QvGameMaster::EVENT_EVENT_OPEN(eEVENT event) {
    if (event == eEVENT::SALE_HERO)
        TryRefreshKnightDisplay();
}

void QvGameMaster::EVENT_EVENT_CLOSE(eEVENT event) {
    if (event == eEVENT::SALE_HERO)
        TryRefreshKnightDisplay();
}

// The list is rebuilt when its tab turns on, which a tab that is on already would not do.
void QvGameMaster::TryRefreshKnightDisplay() {
    if (!knightObject->IsActive() || inven_tab == INVEN_TAB::CANNON)
        return;
    const Ref<Toggle> tab = inven_tab == INVEN_TAB::SPECIAL ? toggleKnightDisplaySpecial : toggleKnightDisplayNormal;
    tab->SetOn(false);
    tab->SetOn(true);
}

} // namespace kv
