#pragma once

#include "base/Saturating.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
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

    // The report of the stretch: `change` is what it takes back out of the holding until its echo brings the sum, and
    // `unlanded` is what the report carries that has yet to reach the holding. The server's sum stops at the top at
    // once, so the holding gives up here what the top takes of the two, and neither the echo nor a landing has to stop
    // there later: a cost that comes between them lowers game and server alike.
    template <std::signed_integral Count>
    void Settle(Count& holding, int64_t change, int64_t unlanded = 0) {
        const int64_t room = holding < 0 ? INT64_MAX : int64_t{std::numeric_limits<Count>::max()} - holding;
        const int64_t past = std::exchange(carried, 0);
        const int64_t taken = std::max<int64_t>(0, SaturatedSum(past, unlanded) - room);
        holding = SaturatedSum(holding, SaturatedSum(past - taken, change));
    }

    void Forget() { carried = 0; } // a new stretch starts from nothing held back

private:
    int64_t carried = 0;
};

} // namespace kv
