#pragma once

#include "engine/Engine.h"
#include "sdk/Push.h"

namespace kv {

// Shows the text of a push notification as a toast.
class PushMessagingMgr : public Component, public Published<PushMessagingMgr> {
    DECLARE_COMPONENT(PushMessagingMgr, Component);

public:
    std::string pushMessageToken;

private:
    void OnCreate() override { Static = this; }
    void OnStart() override;
    void OnTokenReceived(const std::string& token) { pushMessageToken = token; }
    void OnMessageReceived(const sdk::Push::Message& message);
};

} // namespace kv
