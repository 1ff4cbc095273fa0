#pragma once

#include "engine/Engine.h"

namespace kv {

class Light;
class Model;

// The switch for real-time shadows: the high and low quality of the settings screen.
class QvLightControl : public Component, public Published<QvLightControl> {
    DECLARE_COMPONENT(QvLightControl, Component);

public:
    bool IsEnableRTShadow() const { return enableRTShadow; }
    // Remembers the choice across runs.
    void EnableRTShadow(bool inEnable);

private:
    void OnCreate() override;
    void OnStart() override;
    void ApplyToTiles();

    Ref<Light> lightMain;
    std::vector<Ref<Model>> arrayTiles;
    bool enableRTShadow = true;
};

// Shows decorations only while real-time shadows are on.
class GraphicQualityMgr : public Component {
    DECLARE_COMPONENT(GraphicQualityMgr, Component);

public:
    void ApplyOption();
    void EVENT_GRAPHIC_OPTION_CHANGED() { ApplyOption(); }

private:
    void OnCreate() override;
    void OnEnable() override { ApplyOption(); }
    void OnStart() override { ApplyOption(); }

    int32_t iCurGraphicQualitySetting = 0;
    std::vector<Ref<Node>> m_arrObject_OffWhenLow;
};

} // namespace kv
