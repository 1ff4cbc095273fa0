#pragma once

#include "engine/Engine.h"

namespace kv {

class RigidBody;

// The debris of one cell of a destroyed block. It goes back to the pool a second after its burst.
class QvCrash : public Component {
    DECLARE_COMPONENT(QvCrash, Component);

public:
    void Crash(const Vec3& inImpactVector);

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Ref<RigidBody>> arrayRigidBody;
    std::vector<Quat> arrayOriginLocalRotate;
    std::vector<Vec3> arrayOriginLocalPosition;
    float elapsedTime = 0;
};

} // namespace kv
