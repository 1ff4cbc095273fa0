#pragma once

#include "engine/scene/Component.h"

namespace kv {

// Of the open panels that carry it, only those of the highest canvas order are seen. The others fade out, with their
// node's `CanvasGroup`, until they are on top again. To the game they stay open.
class StackedPanel : public Component {
    DECLARE_COMPONENT(StackedPanel, Component);

public:
    bool Fades() const { return presence < 1; }                   // out under a panel above, or back in
    bool FadesOut() const { return presence < 1 && IsCovered(); } // out under a panel above

private:
    void OnEnable() override;
    void OnLateFrame() override;

    int Order() const;
    bool IsCovered() const;

    float presence = 1;
};

} // namespace kv
