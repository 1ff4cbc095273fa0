#pragma once

#include "engine/Engine.h"

namespace kv {

// Offers the commander's next grade.
class Popup_GradeUpgrade : public Component {
    DECLARE_COMPONENT(Popup_GradeUpgrade, Component);

public:
    void RefreshUI(bool upgradeSuccess);
};

} // namespace kv
