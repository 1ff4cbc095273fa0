#pragma once

#include "engine/time/Time.h"

#include <optional>

namespace kv {

// Thins out the sounds and effects of a volley's many hits.
class Throttle {
public:
    // True when more than `interval` of real time has passed since it was last true.
    bool Passes(float interval) {
        const double now = Time::PreciseReal();
        if (last && now >= *last && now - *last <= interval)
            return false;
        last = now;
        return true;
    }

private:
    std::optional<double> last;
};

} // namespace kv
