/*
 * Passes purchases to the store's service and reads the packs' contents from the game's
 * configuration. Buy sends along the buyer and the gem total of that moment, which GemPackDelivery
 * later reads back from the purchase, and announces the outcome as an event.
 */
#include "shop/stores/JxIApManager.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "framework/JxEventListener.h"
#include "live/promotion/QvDataConfig.h"
#include "platform/QvNetManager.h"
#include "shop/stores/GemPackDelivery.h"

namespace kv {
namespace {

using sdk::Purchases::Purchase;

// Keeps an index within the packs: 3 stays 3, while 4 and -1 both become 0.
int Known(int slot) {
    return slot >= 0 && slot < JxIApManager::kPacks ? slot : 0;
}

} // namespace

COMPONENT(JxIApManager)

void JxIApManager::OnStart() {
    sdk::Purchases::Initialize(Action(this, [] { JxEventListener::Broadcast("EVENT_STORE_INITIALIZED"); }));
}

void JxIApManager::Buy(int slot) {
    // An empty result means that nothing was bought, whatever the cause, and is announced as a
    // failure.
    const auto announce = [](std::optional<Purchase> bought) {
        if (bought)
            JxEventListener::Broadcast("EVENT_STORE_BUY_GEM", *bought);
        else
            JxEventListener::Broadcast("EVENT_STORE_BUY_GEM_FAIL");
    };
    sdk::Purchases::Buy(Known(slot), GemPackDelivery::BuyerOf(QvNetManager::Static->accountIdx),
                        std::to_string(GetGiveGemFromGemStoreTotal(slot)),
                        Callback<std::optional<Purchase>>(this, announce));
}

std::string JxIApManager::GetPriceText(int slot) {
    return sdk::Purchases::PriceText(Known(slot));
}

int JxIApManager::GetGiveGemFromGemStore(int slot) {
    return QvConfig::Static->GetGemPack(Known(slot)).gems;
}

// Buy records this sum, and GemsOf falls back on it when a purchase's note is no number. A pack of
// 100 gems with a monthly extra of 20 gives 120 during the event and 100 outside it.
int JxIApManager::GetGiveGemFromGemStoreTotal(int slot) {
    const QvConfig::GemPack pack = QvConfig::Static->GetGemPack(Known(slot));
    return pack.gems + (QvData::Static->GetConfig().isActiveMonthlyEvent ? pack.monthlyAdd : 0);
}

int JxIApManager::GetGiveGoldFromGoldStore(int slot) {
    return QvConfig::Static->GetGoldPack(Known(slot)).gold;
}

int JxIApManager::GetUseGemFromGoldStore(int slot) {
    return QvConfig::Static->GetGoldPack(Known(slot)).priceGems;
}

} // namespace kv
