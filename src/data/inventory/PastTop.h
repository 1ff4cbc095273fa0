#pragma once

#include "base/Saturating.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <utility>

namespace kv {

// What the gains of a stretch of play carried past the top of a holding. The stretch reaches the server as one sum,
// which stops at the top only once its gains and costs are added up; a holding that stops at each step would end the
// stretch lower. So a gain keeps here what the top held back, a later cost of the stretch takes from that first, and
// the report of the stretch lets go of the rest.
class PastTop {
public:
    // A gain or a cost of the stretch.
    template <std::signed_integral Count>
    void Add(Count& holding, int64_t change) {
        if (change < 0) {
            const int64_t taken = std::min(carried, change == INT64_MIN ? INT64_MAX : -change);
            carried -= taken;
            change += taken;
        }
        const Count before = std::exchange(holding, SaturatedSum(holding, change));
        if (change > 0)
            carried = SaturatedSum(carried, change - (int64_t{holding} - before));
    }

    // The report of the stretch: `change` is what it takes back out of the holding until its echo brings the sum.
    template <std::signed_integral Count>
    void Settle(Count& holding, int64_t change) {
        holding = SaturatedSum(holding, SaturatedSum(std::exchange(carried, 0), change));
    }

    void Forget() { carried = 0; } // a new stretch starts from nothing held back

private:
    int64_t carried = 0;
};

} // namespace kv
