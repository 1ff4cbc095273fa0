/*
 * Subscribes to the push service at start, keeps the token it delivers and broadcasts the body of
 * an incoming notification to the message list.
 */
#include "platform/services/PushMessagingMgr.h"

#include "framework/JxEventListener.h"
#include "framework/notices/NoticeKinds.h"

namespace kv {

COMPONENT(PushMessagingMgr)

void PushMessagingMgr::OnStart() {
    sdk::Push::Subscribe({this, &PushMessagingMgr::OnTokenReceived}, {this, &PushMessagingMgr::OnMessageReceived});
}

void PushMessagingMgr::OnMessageReceived(const sdk::Push::Message& message) {
    // A message without a notification body shows nothing.
    if (message.notificationBody)
        JxEventListener::Broadcast("EVENT_UI_SHOW_MSG_LIST", eNOTI_POSITION::TOP,
                                   std::vector{*message.notificationBody});
}

} // namespace kv
