#pragma once

#include "engine/Engine.h"

namespace kv {

class Text;

// Writes the average frame rate into its node's text.
class JxHUDFPS : public Component {
    DECLARE_COMPONENT(JxHUDFPS, Component);

public:
    float updateInterval = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    double lastFrameAt = 0;
    Ref<Text> fpsText;
};

// Keeps the frame-rate display hidden.
class FPSCtrl : public Component {
    DECLARE_COMPONENT(FPSCtrl, Component);

    void OnStart() override;
};

} // namespace kv
