/*
 * Adds one unit of speed along z, in the direction already taken, to a body that touches the wall
 * too slowly; an event switches to a scaled threshold.
 */
#include "battle/knights/QvCollideWall.h"

#include "data/QvConfig.h"
#include "engine/physics/Physics.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT(QvCollideWall, METHOD(EVENT_UNIT_SPEEDUP))
COMPONENT(QvCollideWallNear)

void QvCollideWall::OnCreate() {
    JxEventListener::AddListener("EVENT_UNIT_SPEEDUP", this);
    checkValueSpeedup = QvConfig::Static->speedIncreaseRatio * checkValue;
}

void QvCollideWall::OnContactBegin(const Contact& contact) {
    if (!contact.body)
        return;
    Vec3 velocity = contact.body->Velocity();
    // At the plain threshold of 3.25, -2 becomes -3.
    if (std::abs(velocity.z) < (speedup ? checkValueSpeedup : checkValue)) {
        velocity.z += glm::sign(velocity.z);
        contact.body->SetVelocity(velocity);
    }
}

} // namespace kv
