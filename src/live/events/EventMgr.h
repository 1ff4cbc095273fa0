#pragma once

#include "engine/Engine.h"

namespace kv {

enum class eEVENT : int32_t { SALE_GOLD, SALE_GEM, EXP_DOUBLE, GEM_DOUBLE, GOLD_DOUBLE, SALE_HERO, BOSS_MATCH, END };

// The registry of the timed events that the server has scheduled.
class EventMgr : public Component {
    DECLARE_COMPONENT(EventMgr, Component);

public:
    static Ref<EventMgr> Instance(); // made on first use, and kept across scenes

    bool IsEventOpen(eEVENT event) const;

    int32_t HeroSaleRate = 20; // percent
};

} // namespace kv
