#pragma once

#include "engine/Engine.h"
#include "sdk/Purchases.h"

namespace kv {

// The game's front to the purchase service, and the contents of both stores' packs. Outcomes come as events:
// "EVENT_STORE_INITIALIZED", "EVENT_STORE_BUY_GEM" (sdk::Purchases::Purchase) and "EVENT_STORE_BUY_GEM_FAIL".
//
// The store keeps a bought pack open on the device until the server has confirmed its gems. Every delivery of a pack
// goes under the purchase's own idempotency key, so that however often it is sent, and from whichever launch, the
// server pays it once.
class JxIApManager : public Component, public Published<JxIApManager> {
    DECLARE_COMPONENT(JxIApManager, Component);

public:
    static constexpr int kPacks = 4;

    // A slot that does not exist reads as slot 0.
    static int GetGiveGemFromGemStore(int slot);
    static int GetGiveGemFromGemStoreTotal(int slot); // with the monthly event's extra gems
    static int GetGiveGoldFromGoldStore(int slot);
    static int GetUseGemFromGoldStore(int slot);

    static std::string GetPriceText(int slot); // in the buyer's own currency
    void Buy(int slot);

    // Sends the pack's gems. Once the server has confirmed them, the store is told that the pack is delivered; then
    // `answered` hears whether it was confirmed.
    static void Deliver(const sdk::Purchases::Purchase& purchase, std::function<void(bool confirmed)> answered = {});

    // At the login, before the player's record is read: delivers the open packs that the account bought, one after
    // the other, each to its answer. The record read afterwards holds their gems once, whether the server pays them
    // now or had already paid them when the answer was lost. The packs of other accounts wait for their buyers.
    static Routine DeliverUnfinished(uint32_t account);

private:
    void OnCreate() override { Static = this; }
    void OnStart() override;
    Routine ShowGemsDeliveredAtLogin();
};

} // namespace kv
