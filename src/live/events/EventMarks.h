#pragma once

#include "live/events/EventMgr.h"

namespace kv {

// The lobby's mark of the running event. Several take turns.
class EventMarkCtrl : public Component {
    DECLARE_COMPONENT(EventMarkCtrl, Component);

public:
    void EVENT_EVENT_OPEN(eEVENT) { Refresh(); }
    void EVENT_EVENT_CLOSE(eEVENT) { Refresh(); }
    void DropClosedEvents();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void Refresh();
    Routine Rotate();
    void ShowMark(size_t index);

    std::vector<Ref<Node>> m_arrEventMark; // double experience, gems and gold; optionally the gem sale
    float m_fSwapDelay = 2;
    int32_t m_iEventCount = 0;
    std::vector<Ref<Node>> m_ListEventMark;
    std::vector<eEVENT> m_ListEventType;
};

// Shows a bubble while heroes are on sale.
class SaleBubbleCtrl : public Component {
    DECLARE_COMPONENT(SaleBubbleCtrl, Component);

public:
    void EVENT_EVENT_OPEN(eEVENT event) { Follow(event, true); }
    void EVENT_EVENT_CLOSE(eEVENT event) { Follow(event, false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Follow(eEVENT event, bool open);

    Ref<Node> m_objbubble_SaleHero;
};

} // namespace kv
