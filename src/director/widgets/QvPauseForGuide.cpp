#include "engine/Engine.h"

namespace kv {

// Freezes game time for as long as its guide is shown.
class QvPauseForGuide : public Component {
    DECLARE_COMPONENT(QvPauseForGuide, Component);

    void OnEnable() override {
        oldTimeScale = Time::Scale();
        Time::SetScale(0);
    }

    void OnDisable() override { Time::SetScale(std::max(oldTimeScale, 1.0f)); }

    float oldTimeScale = 1;
};

COMPONENT(QvPauseForGuide)

} // namespace kv
