#pragma once

#include "engine/core/Object.h"

namespace kv {

class Text;

// The figures of one kind of knight, as the purchase popup and the tutorial's copies of it show them.
struct KnightCounts {
    void WriteCounts(int knightId) const;

    Ref<Text> m_textPower;
    Ref<Text> m_textTotal, m_textInUsed, m_textSurplus; // in all, in guns, in stock
};

} // namespace kv
