/*
 * Turns server confirmations of ball purchases and upgrades into inventory changes. The items are
 * read into an Echo, its cannon and sub id are checked, and one of two helpers then takes the
 * payment and changes the ball. The UI events are broadcast after a helper reports success, so
 * their listeners find the inventory already changed.
 */
#include "shop/cannons/CannonballApplier.h"

#include "framework/JxEventListener.h"
#include "shop/cannons/Cannonballs.h"
#include "shop/requests/ItemRequests.h"

namespace kv {
namespace {

using Cannonballs::Echo;

bool PayGold(const Echo& echo) {
    // The echoed gold is negative: -500 is tested as a price of 500, then added as it stands.
    if (!ItemRequests::AffordOrOpenStore({ItemType::GOLD, -echo.gold}))
        return false;
    QvInven::Static->AddGold(echo.gold);
    return true;
}

bool ApplyPurchase(const InvenCannon& cannon, const Echo& echo) {
    // The duplicate test comes before the payment, so a sub id the cannon already holds takes no
    // gold.
    if (Cannonballs::Find(cannon, echo.subId) || !PayGold(echo))
        return false;
    QvInven::Static->AddCannonballWithSubId(echo.slot, echo.subId);
    return true;
}

bool ApplyUpgrade(const InvenCannon& cannon, const Echo& echo) {
    const auto ball = Cannonballs::Find(cannon, echo.subId);
    if (!ball)
        return false;
    // A coupon is named by the level it leads to, so this runs before the level is raised: a ball
    // at 3 spends the coupon for 4.
    if (echo.couponUsed)
        JxEventListener::Broadcast("EVENT_COUPON_AMOUNT_CHANGED", CouponType::CANNON_BALL, ball->level + 1, -1);
    else if (!PayGold(echo))
        return false;
    ball->level = SaturatedSum(ball->level, 1);
    return true;
}

} // namespace

COMPONENT(CannonballApplier, METHOD(EVENT_RECEIVE_SERVER_CONFIRM))

void CannonballApplier::OnCreate() {
    JxEventListener::AddListener("EVENT_RECEIVE_SERVER_CONFIRM", this);
}

void CannonballApplier::EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items) {
    const bool purchase = action == ItemActionType::CANNON_BALL_PURCHASE;
    if (!purchase && action != ItemActionType::CANNON_BALL_UPGRADE)
        return;
    const Echo echo(items);
    const auto cannon = QvInven::Static->GetCannonFromSlot(echo.slot);
    // An echo without a ball item keeps the sub id -1 and ends here.
    if (!cannon || echo.subId < 0 || echo.subId >= Cannonballs::kSubIds) {
        Log::Warning("The server confirmed ball {} of cannon {}, which cannot exist", echo.subId, echo.slot);
        return;
    }
    if (purchase ? ApplyPurchase(*cannon, echo) : ApplyUpgrade(*cannon, echo)) {
        JxEventListener::Broadcast("EVENT_REFRESH_UI");
        JxEventListener::Broadcast("EVENT_UI_KNIGHT_MANAGE_POWER", echo.slot);
    }
}

} // namespace kv
