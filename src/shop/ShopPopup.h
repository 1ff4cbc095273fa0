#pragma once

#include "engine/Engine.h"

namespace kv {

// A popup whose close actions leave the back-key stack as soon as it is out of sight, whatever hid it.
class ShopPopup : public Component {
    DECLARE_COMPONENT(ShopPopup, Component);

public:
    void PushClose(const Action& close);

    virtual void RefreshUI(bool celebrate) = 0;
    Routine CoRefreshUI(); // redraws it calmly in the next frame
    Routine CoCloseUI();   // hides it after a second of game time

protected:
    void OnDisable() override;

private:
    std::vector<Action> closeActions;
};

} // namespace kv
