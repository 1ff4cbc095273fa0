#pragma once

#include "engine/Engine.h"
#include "server/protocol/Records.h"

namespace kv {

// The box in the lobby that fills with gold and gems as time passes.
class MagicBoxMgr : public Component, public Published<MagicBoxMgr> {
    DECLARE_COMPONENT(MagicBoxMgr, Component);

public:
    void SetMagicBoxStatus(const QwSocket::RewardTreasureResponse& response);
    void RequestConfirm_ApplyReward();
};

} // namespace kv
