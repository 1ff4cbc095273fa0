#pragma once

#include "engine/Engine.h"
#include "engine/tween/Ease.h"

// Small behaviours that scenes and templates put on a node. No code has to call them.
namespace kv {

class Particles;
class Tween;

// Shakes its node whenever that is shown.
class JxTweenShake : public Component {
    DECLARE_COMPONENT(JxTweenShake, Component);

    void OnEnable() override;
};

// Hides its node again some game time after it was shown.
class JxDeactivateObject : public Component {
    DECLARE_COMPONENT(JxDeactivateObject, Component);

public:
    float deactivateDelay = 1;

private:
    void OnEnable() override;
    Routine Deactivate();
};

// Holds a list of tweens back and starts them together, with a style and an easing of its own.
class JxTweenTrigger : public Component {
    DECLARE_COMPONENT(JxTweenTrigger, Component);

public:
    enum class Trigger { ON_ENABLE, ON_START, END };

    float delay = 0;
    LoopStyle style = LoopStyle::Once;
    Ease method = Ease::In;
    Trigger trigger = Trigger::ON_ENABLE;
    std::vector<Ref<Tween>> arrayTweener;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    Routine PlayTweens();
};

// Keeps its node's particles moving while the game is paused.
class JxUnscaledParticle : public Component {
    DECLARE_COMPONENT(JxUnscaledParticle, Component);

    void OnCreate() override;
    void OnFrame() override;

    Ref<Particles> particleSystemCache;
};

// Only marks a sprite that differs between languages.
class JxUILangauageSprite : public Component {
    DECLARE_COMPONENT(JxUILangauageSprite, Component);
};

} // namespace kv
