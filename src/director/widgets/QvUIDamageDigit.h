#pragma once

#include "engine/Engine.h"

namespace kv {

class Text;

// One of the numbers that a block keeps for showing the hits it takes. Its node carries a Text.
class QvUIDamageDigit : public Component {
    DECLARE_COMPONENT(QvUIDamageDigit, Component);

public:
    static constexpr Color kCriticalColor{1, 0.25f, 0, 1};

    void PlayTween(int damage, Vec3 contactPoint, float time, bool isCritical);

    bool onActive = false; // busy with a hit

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine CoroutineDisable(float delay);

    Ref<Text> textDamage;
    Vec3 scaleTextDamage = kOne;
    Color colorNormal;
};

} // namespace kv
