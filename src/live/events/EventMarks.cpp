/*
 * Shows in the lobby which events are running, as marks that take turns and as a bubble for the
 * hero sale. Both components listen for the announcements of EventMgr and also ask it when they
 * are enabled, because a change is announced only once. Refresh rebuilds the two parallel lists of
 * open events, and Rotate walks them for as long as more than one is open.
 */
#include "live/events/EventMarks.h"

#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"

namespace kv {
namespace {

// The order is that of m_arrEventMark. With only three marks assigned, the loop in Refresh ends
// after three kinds and SALE_GEM is not asked about.
constexpr std::array kMarkedEvents = {eEVENT::EXP_DOUBLE, eEVENT::GEM_DOUBLE, eEVENT::GOLD_DOUBLE, eEVENT::SALE_GEM};

} // namespace

COMPONENT(EventMarkCtrl, FIELD(m_arrEventMark), FIELD(m_fSwapDelay), METHOD(EVENT_EVENT_OPEN),
          METHOD(EVENT_EVENT_CLOSE))

COMPONENT(SaleBubbleCtrl, FIELD(m_objbubble_SaleHero), METHOD(EVENT_EVENT_OPEN), METHOD(EVENT_EVENT_CLOSE))

void EventMarkCtrl::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_EVENT_OPEN", "EVENT_EVENT_CLOSE"});
}

void EventMarkCtrl::OnDisable() {
    m_ListEventMark.clear();
    StopRoutine(&EventMarkCtrl::Rotate);
}

// Asking for an event may announce it, and so run this again from within: hence the test for kinds already listed.
void EventMarkCtrl::Refresh() {
    StopRoutine(&EventMarkCtrl::Rotate);
    JxUtil::ActivateGameObject(m_arrEventMark, false);
    m_ListEventMark.clear();
    m_ListEventType.clear();
    m_iEventCount = 0;

    for (size_t i = 0; i < std::min(kMarkedEvents.size(), m_arrEventMark.size()); ++i) {
        const eEVENT event = kMarkedEvents[i];
        if (!EventMgr::Instance()->IsEventOpen(event) || std::ranges::count(m_ListEventType, event) > 0)
            continue;
        if (++m_iEventCount == 1)
            m_arrEventMark[i]->Show();
        m_ListEventMark.push_back(m_arrEventMark[i]);
        m_ListEventType.push_back(event);
    }
    // A single mark needs no rotation. An inactive node starts none either, as OnEnable refreshes
    // again.
    if (m_iEventCount > 1 && node->IsActiveInHierarchy())
        RestartRoutine(&EventMarkCtrl::Rotate);
}

Routine EventMarkCtrl::Rotate() {
    JxUtil::ActivateGameObject(m_arrEventMark, false);
    for (size_t index = 0;;) {
        co_await Seconds(m_fSwapDelay);
        // Worked out after the wait, from the size at that moment, since DropClosedEvents may have
        // shortened the lists meanwhile. Three marks give 1, 2, 0, 1.
        index = index + 1 < m_ListEventMark.size() ? index + 1 : 0;
        Guard([&] { ShowMark(index); });
    }
}

void EventMarkCtrl::ShowMark(size_t index) {
    JxUtil::ActivateGameObject(m_arrEventMark, false);
    // Held in a reference of its own, because the question below may announce a closing, and
    // Refresh then rebuilds the lists.
    const Ref<Node> mark = m_ListEventMark.at(index);
    if (EventMgr::Instance()->IsEventOpen(m_ListEventType.at(index)))
        mark->Show();
}

void EventMarkCtrl::DropClosedEvents() {
    for (size_t i = m_ListEventMark.size(); i-- > 0;) {
        // An announced closing has refreshed the lists by the time the question returns.
        const bool open = i >= m_ListEventMark.size() || EventMgr::Instance()->IsEventOpen(m_ListEventType[i]);
        if (open || i >= m_ListEventMark.size())
            continue;
        m_ListEventMark.erase(m_ListEventMark.begin() + ptrdiff_t(i));
        m_ListEventType.erase(m_ListEventType.begin() + ptrdiff_t(i));
    }
}

void SaleBubbleCtrl::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_EVENT_OPEN", "EVENT_EVENT_CLOSE"});
}

void SaleBubbleCtrl::OnEnable() {
    Follow(eEVENT::SALE_HERO, EventMgr::Instance()->IsEventOpen(eEVENT::SALE_HERO));
}

void SaleBubbleCtrl::Follow(eEVENT event, bool open) {
    if (event == eEVENT::SALE_HERO && m_objbubble_SaleHero)
        m_objbubble_SaleHero->SetActive(open);
}

} // namespace kv
