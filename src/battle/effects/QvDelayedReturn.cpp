/*
 * Starts its wait afresh whenever the node is enabled, so a reused node gets its full delay again.
 */
#include "battle/effects/QvDelayedReturn.h"

#include "battle/Pooled.h"

namespace kv {

COMPONENT(QvDelayedReturn, FIELD(delay))

void QvDelayedReturn::OnEnable() {
    RestartRoutine(&QvDelayedReturn::ReturnLater);
}

Routine QvDelayedReturn::ReturnLater() {
    co_await Seconds(delay);
    Pooled::Return(node);
}

} // namespace kv
