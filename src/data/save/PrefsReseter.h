#pragma once

#include "engine/Engine.h"

namespace kv {

// For a developer's button. The preferences hold a guest's only key to the account, so no shipped scene carries it.
class PrefsReseter : public Component {
    DECLARE_COMPONENT(PrefsReseter, Component);

public:
    void DeleteAll();
};

} // namespace kv
