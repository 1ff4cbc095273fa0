#pragma once

#include "framework/JxState.h"

namespace kv {

enum class QvGuideLineState { DISABLE, AIMMING, END };

// The dots that stream along the aim, up to a marker where a knight would first touch a wall or a block.
class QvGuideLine : public JxState<QvGuideLineState> {
    DECLARE_COMPONENT(QvGuideLine, JxState<QvGuideLineState>);

public:
    using State = QvGuideLineState;

    void Aiming();
    // Degrees from straight ahead, positive to the right.
    void UpdateAimDirection(float inDegree);
    Vec3 GetCurrentAimDirection() const { return aimDirection; }

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine DISABLE_STATE();
    Routine AIMMING_STATE();
    void FollowAim(float radius);

    Ref<Node> transformArrow;
    Ref<Node> dotTemplate;
    Ref<Node> endTemplate;
    int32_t numberOfDot = 10;
    float lineLength = 20;
    float dotSpeedPerSecond = 5;
    float minScale = 0.5f;
    float maxScale = 1;

    Ref<Node> endObject;
    std::vector<Ref<Node>> arrayTransformDot;
    std::vector<float> arrayDistanceDot;
    float dotDistanceBetweein = 0;
    LayerMask layerMask;
    Vec3 startPosition = kZero;
    Vec3 aimDirection = kForward;
};

} // namespace kv
