#pragma once

#include "engine/Engine.h"

namespace kv {

// Combines knights into a better one.
class Popup_BulletUpgrade : public Component {
    DECLARE_COMPONENT(Popup_BulletUpgrade, Component);

public:
    void RefreshUI(bool bUpgraded);
};

} // namespace kv
