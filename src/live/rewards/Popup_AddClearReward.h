#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;

// Shows the extra reward of every fifth wave.
class Popup_AddClearReward : public Component {
    DECLARE_COMPONENT(Popup_AddClearReward, Component);

public:
    void PopupOpen(int waveNum, bool bOnlyExplain);

    Ref<Button> m_buttonAd;
    bool m_bOnlyExplain = false;
};

} // namespace kv
