#pragma once

// What the game and its server both count with. Nothing here includes another folder of the project, so that both
// ends add up a holding in the same way and stop at the same bounds.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace kv {

// `value` as a `Count`, or the bound of `Count` that it lies beyond.
template <std::signed_integral Count, std::integral Value>
constexpr Count Clamped(Value value) {
    using Bounds = std::numeric_limits<Count>;
    if (std::in_range<Count>(value))
        return Count(value);
    return std::cmp_less(value, 0) ? Bounds::min() : Bounds::max();
}

// A count that a change would carry past the bounds of its type stops at them, where a plain sum would wrap around
// and read as a debt.
template <std::signed_integral Count>
constexpr Count SaturatedSum(Count count, int64_t change) {
    int64_t sum = 0;
    if (__builtin_add_overflow(int64_t{count}, change, &sum))
        return change > 0 ? std::numeric_limits<Count>::max() : std::numeric_limits<Count>::min();
    return Clamped<Count>(sum);
}

// A count of the server's record once a change has been added up: never below 0, and stopped at the top of `Count`,
// which is what the game's record holds of it.
template <std::signed_integral Count>
constexpr int64_t Held(int64_t value) {
    return std::clamp<int64_t>(value, 0, std::numeric_limits<Count>::max());
}

} // namespace kv
