/*
 * Sends the gems of charged packs to the server and closes a purchase with the store only when the
 * server confirms it. Both the login's round here and the gem store's purchase go through Deliver.
 * The round takes one account's unfinished purchases in turn, waiting for each answer while the
 * hold keeps the login back. Its results gather in two members, which ShowInLobby empties once the
 * lobby is in view.
 */
#include "shop/stores/GemPackDelivery.h"

#include "base/GemPack.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/text/Format.h"
#include "framework/JxEventListener.h"
#include "framework/QvSceneManager.h"
#include "framework/notices/NoticeKinds.h"
#include "shop/ShopTexts.h"
#include "shop/stores/JxIApManager.h"

namespace kv {
namespace {

using sdk::Purchases::Purchase;

} // namespace

COMPONENT(GemPackDelivery, METHOD(EVENT_LOGIN_DELIVER_GEM_PACKS), ROUTINE(ShowInLobby))

void GemPackDelivery::OnCreate() {
    Static = this;
    JxEventListener::AddListeners(this, {"EVENT_LOGIN_DELIVER_GEM_PACKS"});
}

// Buy hands this string to the store and the login's round compares it, so a changed format would
// leave packs that are already open without a buyer.
std::string GemPackDelivery::BuyerOf(uint32_t account) {
    return std::to_string(account);
}

int GemPackDelivery::GemsOf(const Purchase& purchase) {
    return ParseInt(purchase.note).value_or(JxIApManager::GetGiveGemFromGemStoreTotal(purchase.product));
}

void GemPackDelivery::Deliver(const Purchase& purchase, std::function<void(Answer)> answered) {
    const Ref<ServerConfirmMgr> confirmer = ServerConfirmMgr::Static;
    // `answered` is not called on this path, so a caller that waits for it must check for the
    // confirmer first, as DeliverOpenPacks does.
    if (!confirmer)
        return;
    const std::string key = GemPackKey(purchase.order);
    // The handler is set before the request goes out, so that no answer is missed. It copies the
    // order, since the purchase may be gone by then.
    confirmer->OnAnswer(key, [order = purchase.order, answered = std::move(answered)](Answer answer) {
        if (answer == Answer::Confirmed)
            sdk::Purchases::Finish(order);
        if (answered)
            answered(answer);
    });
    confirmer->RequestServerConfirm({.action = ItemActionType::SHOP_GEM_PURCHASE,
                                     .items = {UserItem::Amount(ItemType::GEM, GemsOf(purchase))},
                                     .idempotencyKey = key,
                                     .order = purchase.order});
}

void GemPackDelivery::TellGemsOnTheirWay() {
    JxEventListener::Broadcast("EVENT_UI_SHOW_MSG_LIST", eNOTI_POSITION::TOP,
                               std::vector{QvData::Static->GetString(ShopText::GemsOnTheirWay)});
}

void GemPackDelivery::EVENT_LOGIN_DELIVER_GEM_PACKS(uint32_t account, std::shared_ptr<void> hold) {
    RestartRoutine(&GemPackDelivery::DeliverOpenPacks, account, std::move(hold));
}

Routine GemPackDelivery::DeliverOpenPacks(uint32_t account, std::shared_ptr<void> hold) {
    for (const Purchase& purchase : sdk::Purchases::Unfinished()) {
        if (purchase.buyer != BuyerOf(account) || !ServerConfirmMgr::Static)
            continue;
        // A lost answer opens the network popup, whose retry sends the pack again under its key.
        const auto heard = std::make_shared<std::optional<Answer>>();
        // The answer is shared with the handler, which may outlive this turn of the loop.
        Deliver(purchase, [heard](Answer answer) { *heard = answer; });
        co_await While([heard] { return !heard->has_value(); });
        if (**heard == Answer::LoggedInElsewhere) // whose box ends the game: the packs stay open for the next launch
            co_return;
        if (**heard == Answer::Confirmed)
            gemsDelivered += GemsOf(purchase);
        else
            gemsOnTheirWay = true;
    }
    // The login may go on from here; ShowInLobby waits for a lobby that should not depend on the
    // hold.
    hold.reset();
    if (gemsDelivered > 0 || gemsOnTheirWay)
        RestartRoutine(&GemPackDelivery::ShowInLobby);
}

// The record that the login read holds the gems already: the lobby only shows them arriving, once nothing covers it.
Routine GemPackDelivery::ShowInLobby() {
    co_await While([] {
        return !QvGameMaster::Static || !QvGameMaster::Static->startRoot->IsActive() ||
               QvSceneManager::Static->PopupCount() > 0;
    });
    // The exchange empties the sum, so it is shown once: packs of 100 and 300 gems arrive as one
    // effect of 400.
    if (const int gems = std::exchange(gemsDelivered, 0); gems > 0)
        QvGameMaster::Static->StartRoutine(&QvGameMaster::CoruotineEffectAddGem, gems);
    if (std::exchange(gemsOnTheirWay, false))
        TellGemsOnTheirWay();
}

} // namespace kv
