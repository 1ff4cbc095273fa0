/*
 * Caches a unit's node and components, then converts between its world place and screen points
 * through the main camera.
 */
#include "battle/QvUnit.h"

#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "framework/JxUtil.h"

namespace kv {

void UnitBody::CacheParts(Ref<Node> own) {
    transformCache = own;
    rigidBodyCache = own->Get<RigidBody>();
    animatorCache = own->GetInChildren<Animator>();
    // Whatever health the unit holds now becomes the full value that OnEnable restores.
    healthBackup = health;
}

void UnitBody::SetPosition(Vec2 screenPoint) {
    const Vec3 world = JxUtil::GetWorldFromScreen({screenPoint, 0}, Camera::Main());
    transformCache->SetPosition({world.x, world.y, transformCache->Position().z});
}

Vec2 UnitBody::GetPosition() const {
    return JxUtil::GetScreenFromWorld(transformCache->Position(), Camera::Main());
}

} // namespace kv
