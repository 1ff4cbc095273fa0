/*
 * Turns nodes every frame, either to match the main camera's rotation or to face a point offset
 * from a target.
 */
#include "battle/cameras/Facing.h"

#include "engine/render/Camera.h"

namespace kv {

COMPONENT(Billboard)
COMPONENT(LookAtCamera, FIELD(target), FIELD(offset))

void Billboard::OnFrame() {
    // Fetched anew each frame, so a change of main camera is followed; without one the node keeps
    // its rotation.
    m_Camera = Camera::Main();
    if (m_Camera)
        node->SetRotation(m_Camera->node->Rotation());
}

void LookAtCamera::OnFrame() {
    node->LookAt(target->Position() + offset);
}

} // namespace kv
