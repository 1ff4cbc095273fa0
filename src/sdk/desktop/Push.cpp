/*
 * Holds one message callback, which each new subscription replaces, and posts the stored token and
 * any delivered message to the subscriber.
 */
#include "sdk/Push.h"

#include "sdk/desktop/PhoneStore.h"

namespace kv::sdk {
namespace {

struct Subscription {
    Callback<Push::Message> messageReceived;
};

} // namespace

void Push::Subscribe(Callback<std::string> tokenReceived, Callback<Message> messageReceived) {
    Engine::Get<Subscription>().messageReceived = messageReceived;
    Simulation::Answer(tokenReceived, PhoneStore::Token("push.token"));
}

void Simulation::DeliverPush(Push::Message message) {
    Answer(Engine::Get<Subscription>().messageReceived, message);
}

} // namespace kv::sdk
