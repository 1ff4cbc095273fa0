/*
 * Dresses the gem store each time it is enabled and forwards its buttons to QvGameMaster. Whether
 * the gem sale is open decides which of two sets of nodes is shown, and during a sale the term's
 * text is filled with its start and end. The purchases themselves are left to the director.
 */
#include "shop/stores/CanvasShopGemCtrl.h"

#include "director/QvGameMaster.h"
#include "framework/JxUtil.h"
#include "framework/localization/QvUITextFromTable.h"
#include "live/events/EventMgr.h"

namespace kv {
namespace {

QvUITextFromTable::Values SaleTerm() {
    const Ref<EventMgr> events = EventMgr::Instance();
    QvUITextFromTable::Values fields;
    // Gives eight values in a fixed order that the text's placeholders must match: month, day,
    // hour and minute of the start at 0 to 3, then those of the end at 4 to 7. Case matters in the
    // patterns, as MM is the month and mm the minute.
    for (const DateTime time : {events->GetStartTime(eEVENT::SALE_GEM), events->GetEndTime(eEVENT::SALE_GEM)}) {
        for (const char* pattern : {"MM", "dd", "HH", "mm"})
            fields.emplace_back(time.ToString(pattern));
    }
    return fields;
}

} // namespace

COMPONENT(CanvasShopGemCtrl, FIELD(m_arrObjEventUIs), FIELD(m_arrObjNormalUIs), FIELD(m_textEventTerm),
          FIELD(m_objGuestWarningMsg), METHOD(OnClick_Store_Gold), METHOD(OnClick_Free_Gem),
          METHOD(OnClick_Purchase_Gem1), METHOD(OnClick_Purchase_Gem2), METHOD(OnClick_Purchase_Gem3),
          METHOD(OnClick_Purchase_Gem4), METHOD(OnClick_Close))

void CanvasShopGemCtrl::OnEnable() {
    // Asked once, so that the two sets of nodes and the term's text cannot disagree.
    const bool onSale = EventMgr::Instance()->IsEventOpen(eEVENT::SALE_GEM);
    JxUtil::ActivateGameObject(m_arrObjEventUIs, onSale);
    JxUtil::ActivateGameObject(m_arrObjNormalUIs, !onSale);
    if (onSale)
        m_textEventTerm->SetStringFormat(SaleTerm());
    m_objGuestWarningMsg->Hide();
}

void CanvasShopGemCtrl::OnClick_Store_Gold() {
    QvGameMaster::Static->ON_CLICK_STORE_GOLD();
}

void CanvasShopGemCtrl::OnClick_Free_Gem() {
    QvGameMaster::Static->ON_CLICK_STORE_GEM_FREE();
}

void CanvasShopGemCtrl::OnClick_Purchase_Gem1() {
    // The buttons count from 1 and the director's handlers from 0, so the pairs below are each one
    // apart.
    QvGameMaster::Static->ON_CLICK_STORE_GEM_BUY0();
}

void CanvasShopGemCtrl::OnClick_Purchase_Gem2() {
    QvGameMaster::Static->ON_CLICK_STORE_GEM_BUY1();
}

void CanvasShopGemCtrl::OnClick_Purchase_Gem3() {
    QvGameMaster::Static->ON_CLICK_STORE_GEM_BUY2();
}

void CanvasShopGemCtrl::OnClick_Purchase_Gem4() {
    QvGameMaster::Static->ON_CLICK_STORE_GEM_BUY3();
}

void CanvasShopGemCtrl::OnClick_Close() {
    QvGameMaster::Static->ON_CLICK_STORE_GEM_CLOSE();
}

} // namespace kv
