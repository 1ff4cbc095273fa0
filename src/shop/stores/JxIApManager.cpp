#include "shop/stores/JxIApManager.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/text/Format.h"
#include "framework/JxEventListener.h"
#include "framework/QvSceneManager.h"
#include "live/promotion/QvDataConfig.h"
#include "platform/QvNetManager.h"
#include "server/ServerConfirmMgr.h"

namespace kv {
namespace {

using sdk::Purchases::Purchase;

constexpr std::string_view kKeyPrefix = "gem-pack-";

int Known(int slot) {
    return slot >= 0 && slot < JxIApManager::kPacks ? slot : 0;
}

std::string Buyer(uint32_t account) {
    return std::to_string(account);
}

// The gems that the store showed when the pack was bought: the monthly extra may have ended since.
int GemsOf(const Purchase& purchase) {
    return ParseInt(purchase.note).value_or(JxIApManager::GetGiveGemFromGemStoreTotal(purchase.product));
}

// What the login has delivered, for the lobby to show.
struct DeliveredAtLogin {
    int gems = 0;
};

} // namespace

COMPONENT(JxIApManager, ROUTINE(ShowGemsDeliveredAtLogin))

void JxIApManager::OnStart() {
    sdk::Purchases::Initialize(Action(this, [] { JxEventListener::Broadcast("EVENT_STORE_INITIALIZED"); }));
    if (Engine::Get<DeliveredAtLogin>().gems > 0)
        StartRoutine(&JxIApManager::ShowGemsDeliveredAtLogin);
}

void JxIApManager::Buy(int slot) {
    const auto announce = [](std::optional<Purchase> bought) {
        if (bought)
            JxEventListener::Broadcast("EVENT_STORE_BUY_GEM", *bought);
        else
            JxEventListener::Broadcast("EVENT_STORE_BUY_GEM_FAIL");
    };
    sdk::Purchases::Buy(Known(slot), Buyer(QvNetManager::Static->accountIdx),
                        std::to_string(GetGiveGemFromGemStoreTotal(slot)),
                        Callback<std::optional<Purchase>>(this, announce));
}

void JxIApManager::Deliver(const Purchase& purchase, std::function<void(bool)> answered) {
    const Ref<ServerConfirmMgr> confirmer = ServerConfirmMgr::Static;
    if (!confirmer)
        return;
    const std::string key = std::string(kKeyPrefix) + purchase.order;
    confirmer->OnAnswer(key, [order = purchase.order, answered = std::move(answered)](bool confirmed) {
        if (confirmed)
            sdk::Purchases::Finish(order);
        if (answered)
            answered(confirmed);
    });
    confirmer->RequestServerConfirm(ItemActionType::SHOP_GEM_PURCHASE,
                                    {UserItem::Amount(ItemType::GEM, GemsOf(purchase))}, key);
}

Routine JxIApManager::DeliverUnfinished(uint32_t account) {
    for (const Purchase& purchase : sdk::Purchases::Unfinished()) {
        if (purchase.buyer != Buyer(account) || !ServerConfirmMgr::Static)
            continue;
        // A lost answer opens the network popup, whose retry sends the pack again under its key.
        const auto confirmed = std::make_shared<std::optional<bool>>();
        Deliver(purchase, [confirmed](bool yes) { *confirmed = yes; });
        co_await While([confirmed] { return !confirmed->has_value(); });
        if (**confirmed)
            Engine::Get<DeliveredAtLogin>().gems += GemsOf(purchase);
    }
}

// The record that the login read holds the gems already: the lobby only shows them arriving, once nothing covers it.
Routine JxIApManager::ShowGemsDeliveredAtLogin() {
    co_await While([] {
        return !QvGameMaster::Static || !QvGameMaster::Static->startRoot->IsActive() ||
               QvSceneManager::Static->PopupCount() > 0;
    });
    const int gems = std::exchange(Engine::Get<DeliveredAtLogin>().gems, 0);
    QvGameMaster::Static->StartRoutine(&QvGameMaster::CoruotineEffectAddGem, gems);
}

std::string JxIApManager::GetPriceText(int slot) {
    return sdk::Purchases::PriceText(Known(slot));
}

int JxIApManager::GetGiveGemFromGemStore(int slot) {
    return QvConfig::Static->GetGemPack(Known(slot)).gems;
}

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
