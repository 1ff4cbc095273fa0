#pragma once

#include "engine/Engine.h"

namespace kv {

class SkeletalEffect;

// An animated flourish of the interface, played and stopped by the "EVENT_FXGUI_" events that carry its key.
class QvSkeletonAnimator : public Component {
    DECLARE_COMPONENT(QvSkeletonAnimator, Component);

public:
    enum class EVENT {
        GAIN_GOLD,
        LEVEL_UP,
        ADD_KNIGHT,
        ENABLE_BUTTON_BUY,
        ENABLE_BUTTON_UPGRADE,
        ENABLE_BUTTON_THUNDER,
        ENABLE_BUTTON_SPEAR_TRAP,
        ENABLE_BUTTON_HEAL,
        NEW_RECORD,
        NEW_RECORD_RESULT,
        KNIGHT_UPGRADE,
        DAILY_MISSION_GOLD,
        DAILY_MISSION_GEM,
        END
    };

    void EVENT_FXGUI_PLAY(EVENT key);
    void EVENT_FXGUI_STOP(EVENT key);
    void EVENT_FXGUI_RESERVE(EVENT key);
    void EVENT_FXGUI_PLAY_RESERVED(EVENT key);

private:
    void OnCreate() override;
    Routine HideAfter(float seconds);

    EVENT eventSelected = EVENT::END;
    std::vector<Ref<SkeletalEffect>> arrayAnimation;
    float playTime = -1; // not above 0: as long as the longest animation
    bool isReserved = false;
};

} // namespace kv
