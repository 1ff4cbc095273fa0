#pragma once

#include "engine/Engine.h"

namespace kv {

class CanvasGroup;

// Fades in everything under its node whenever that is shown, in game time.
class JxUIFadein : public Component {
    DECLARE_COMPONENT(JxUIFadein, Component);

public:
    void FadeoutDeactive();

    float fadeTime = 0.25f;
    bool reset_alpha = true;

private:
    void OnEnable() override;
    void OnComplete();
};

// Fades in its node's canvas group whenever that is shown, in real time and ever faster.
class JxUICanvasFadein : public Component {
    DECLARE_COMPONENT(JxUICanvasFadein, Component);

public:
    float fadeSpeed = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine FadeIn(Ref<CanvasGroup> group);
};

} // namespace kv
