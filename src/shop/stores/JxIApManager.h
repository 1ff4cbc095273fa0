#pragma once

#include "engine/Engine.h"
#include "sdk/Purchases.h"

namespace kv {

// The game's front to the purchase service, and the contents of both stores' packs. Outcomes come as events:
// "EVENT_STORE_INITIALIZED", "EVENT_STORE_BUY_GEM" (sdk::Purchases::Purchase) and "EVENT_STORE_BUY_GEM_FAIL". A bought
// pack stays open on the device until GemPackDelivery has delivered it.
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

private:
    void OnCreate() override { Static = this; }
    void OnStart() override;
};

} // namespace kv
