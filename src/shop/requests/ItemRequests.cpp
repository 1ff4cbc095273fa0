/*
 * Words purchases as rows and passes them to ServerConfirmMgr, either at once or as a routine that
 * waits for the confirmation.
 */
#include "shop/requests/ItemRequests.h"

#include "framework/JxEventListener.h"
#include "server/ServerConfirmMgr.h"

#include <limits>

namespace kv::ItemRequests {

Rows PaidFor(const Rows& wanted, const UserItem& payment) {
    Rows rows = QvInven::Static->CreateItem(wanted);
    rows.push_back(payment);
    return rows;
}

std::optional<int32_t> Times(int32_t count, int32_t each) {
    // Widening first keeps the product exact: 3 times 1,000,000,000 is 3,000,000,000, which
    // exceeds 2,147,483,647 and gives none.
    const int64_t product = int64_t{count} * each;
    if (std::abs(product) > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(product);
}

bool AffordOrOpenStore(QvInven::Price price) {
    if (QvInven::Static->CanAfford(price))
        return true;
    JxEventListener::Broadcast(price.currency == ItemType::GOLD ? "EVENT_OPEN_STORE_GOLD" : "EVENT_OPEN_STORE_GEM");
    return false;
}

void Send(ItemActionType action, Rows rows) {
    // Without a manager the request is dropped, and the caller is not told.
    if (ServerConfirmMgr::Static)
        ServerConfirmMgr::Static->RequestServerConfirm(action, std::move(rows));
}

Routine SendAndWait(ItemActionType action, Rows rows) {
    // The local Ref holds on to one manager for the whole wait, even if Static changes meanwhile.
    if (const Ref<ServerConfirmMgr> confirmer = ServerConfirmMgr::Static)
        co_await confirmer->StartRoutine(&ServerConfirmMgr::CoRequestServerConfirm,
                                         UserItemAction{action, std::move(rows)});
}

} // namespace kv::ItemRequests
