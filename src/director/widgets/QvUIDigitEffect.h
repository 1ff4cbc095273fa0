#pragma once

#include "engine/Engine.h"

namespace kv {

class AlphaTween;
class PositionTween;
class Text;

// A pooled number that pops beside a counter, drifts away and returns itself to the pool. It runs in real time.
class QvUIDigitEffect : public Component {
    DECLARE_COMPONENT(QvUIDigitEffect, Component);

public:
    // A pop that waits its turn under the gold counter.
    struct AddGoldData {
        bool isBig = false;
        int goldAmount = 0;
    };

    // Takes a pop of that template from the pool and starts it below `counter`.
    static Ref<QvUIDigitEffect> Pop(const std::string& templateName, Ref<Node> counter, std::string text,
                                    bool isBig = false);

    void StartEffect(bool isBig);

    Ref<Text> textDigit;
    Ref<AlphaTween> tweenAlpha;
    Ref<PositionTween> tweenPosition;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine CoroutineTween(float delay);

    Vec3 localScale = kOne;
    bool onCoroutine = false;
};

} // namespace kv
