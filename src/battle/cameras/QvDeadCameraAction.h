#pragma once

#include "battle/blocks/QvUnitBlock.h"
#include "battle/cameras/OrbitCamera.h"

namespace kv {

enum class QvDeadCameraState { FLYTO, LOOK_AT, RETURN, END };

// A slow-motion close-up of a kill, for a block that is put into DEAD_CAMERA. The game puts none there.
class QvDeadCameraAction : public JxState<QvDeadCameraState> {
    DECLARE_COMPONENT(QvDeadCameraAction, JxState<QvDeadCameraState>);

public:
    using State = QvDeadCameraState;

    void EVENT_ACTION_DEAD_CAMERA(Ref<Node> inHitter, Ref<Node> inBlock, QvUnitBlock::DamagedBy by);

private:
    void OnCreate() override;
    Routine FLYTO_STATE();
    Routine LOOK_AT_STATE();
    Routine RETURN_STATE();
    Routine FlyTo(Vec3 position, Quat rotation);

    Ref<QvUnitMyBase> knight;
    Ref<Node> block;
    Vec3 homePosition = kZero;
    Quat homeRotation = kNoRotation;
    std::optional<OrbitHold> hold; // for as long as a close-up runs
};

} // namespace kv
