#pragma once

#include "sdk/Purchases.h"
#include "server/ServerConfirmMgr.h"

namespace kv {

// The delivery of the gem packs that the phone's store has charged. Every delivery of a pack goes under the purchase's
// own idempotency key, so that however often it is sent, and from whichever launch, the server pays it once. The store
// is told that the pack is delivered once the server has confirmed it; until then the pack stays open on the device,
// and a player whose pack the server did not take is told that its gems are on their way.
//
// It lives beside the login manager, which it meets on the bus: "EVENT_LOGIN_DELIVER_GEM_PACKS" (uint32_t account,
// std::shared_ptr<void> hold) asks for that account's open packs before its record is read, and the login waits for
// as long as the hold is kept.
class GemPackDelivery : public Component, public Published<GemPackDelivery> {
    DECLARE_COMPONENT(GemPackDelivery, Component);

public:
    using Answer = ServerConfirmMgr::Answer;

    // Whom the store names as the buyer of a pack.
    static std::string BuyerOf(uint32_t account);
    // The gems that the store showed when the pack was bought: the monthly extra may have ended since.
    static int GemsOf(const sdk::Purchases::Purchase& purchase);

    // Sends the pack's gems. Once the server has confirmed them, the store is told that the pack is delivered; then
    // `answered` hears the server's answer.
    static void Deliver(const sdk::Purchases::Purchase& purchase, std::function<void(Answer)> answered = {});

    // A toast: the pack is paid for, and its gems come with a later delivery.
    static void TellGemsOnTheirWay();

    // Delivers the open packs that the account bought, one after the other, each to its answer, and keeps the hold
    // until they are all answered. The record read afterwards holds their gems once, whether the server pays them now
    // or had already paid them when the answer was lost. The packs of other accounts wait for their buyers.
    void EVENT_LOGIN_DELIVER_GEM_PACKS(uint32_t account, std::shared_ptr<void> hold);

private:
    void OnCreate() override;
    Routine DeliverOpenPacks(uint32_t account, std::shared_ptr<void> hold);
    Routine ShowInLobby();

    // What the login's delivery has to show in the lobby.
    int gemsDelivered = 0;
    bool gemsOnTheirWay = false;
};

} // namespace kv
