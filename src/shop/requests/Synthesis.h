#pragma once

#include "data/QvInven.h"

namespace kv {

// How knights of one kind combine into a stronger kind.
struct Synthesis {
    // Several steps, added up.
    struct Order {
        int32_t used;
        int32_t made;
        QvInven::Price price;
    };

    explicit Synthesis(int32_t knightId);

    int32_t StepsInStock() const;                     // 0 for a kind that combines into nothing
    std::optional<Order> Repeat(int32_t steps) const; // none without a step, or when a total does not fit a row

    int32_t source;
    int32_t result;
    int32_t need;
    int32_t yield;
    QvInven::Price price; // of one step
};

} // namespace kv
