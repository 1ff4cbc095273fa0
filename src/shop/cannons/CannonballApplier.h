#pragma once

#include "engine/Engine.h"
#include "server/protocol/Items.h"

namespace kv {

// Enters confirmed cannonball purchases and upgrades into the inventory. It lives as long as the scene, so an echo is
// applied once even when the row that asked for it is gone; and it listens before any row does.
class CannonballApplier : public Component {
    DECLARE_COMPONENT(CannonballApplier, Component);

public:
    void EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items);

private:
    void OnCreate() override;
};

} // namespace kv
