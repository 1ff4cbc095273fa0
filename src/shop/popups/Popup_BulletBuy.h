#pragma once

#include "engine/Engine.h"

namespace kv {

// Sells one kind of knight.
class Popup_BulletBuy : public Component {
    DECLARE_COMPONENT(Popup_BulletBuy, Component);

public:
    void RefreshUI(bool bBuy);
};

} // namespace kv
