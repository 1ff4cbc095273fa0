#pragma once

#include "engine/Engine.h"

namespace kv {

class Text;

// A gun's row of the knight-management panel.
class QvUIListItemWeapon : public Component {
    DECLARE_COMPONENT(QvUIListItemWeapon, Component);

public:
    void SetHave(int have, int reserve, bool forceDeactive);
    void UpdateCondition();
    void EffectKnightIconScale();

    int ammoId = 0;
    Ref<Text> textHave;
};

} // namespace kv
