// The panel's purchases: a check against the holdings, then a request. The applier changes the inventory on its echo.

#include "data/QvConfig.h"
#include "director/QvGameMaster.h"
#include "shop/requests/ItemRequests.h"
#include "shop/requests/Synthesis.h"

namespace kv {

using namespace ItemRequests;

namespace {

// A player who is short leaves the panel for the store, and comes back when that closes.
bool AffordOrDetour(QvGameMaster& director, QvInven::Price price) {
    if (QvInven::Static->CanAfford(price))
        return true;
    // The panel is closed before the store opens, and the flag that asks for the return is set
    // after both calls.
    director.ON_CLICK_KNIGHT_CONFIRM();
    if (price.currency == ItemType::GOLD)
        director.ON_CLICK_STORE_GOLD();
    else
        director.ON_CLICK_STORE_GEM();
    director.needGobackStore = true;
    return false;
}

// The server takes a gun's exclude flag from the row, so the row has to carry the one that the gun has.
UserItem OneMoreInGun(int weaponID) {
    UserItem row = Goods(ItemType::WEAPON, weaponID, 1);
    const auto gun = QvInven::Static->GetWeapon(weaponID);
    // A gun not yet owned has no flag to carry over, so its row says false.
    row.exclude = gun && gun->exclude;
    return row;
}

} // namespace

// The purchase routines here share one shape: if the price is not covered, the detour starts and
// the routine ends without a request.
Routine QvGameMaster::BULLET_BUY(int bulletID) {
    if (AffordOrDetour(*this, QvInven::Static->GetBulletPrice(bulletID)))
        co_await RequestConfirm_BulletBuy(bulletID);
}

Routine QvGameMaster::BULLET_UPGRADE(int bulletID, int qty) {
    const std::optional<Synthesis::Order> order = Synthesis(bulletID).Repeat(qty);
    // The order is tested first because its price exists only when the repeat is possible. The
    // request works the order out again from the same id and quantity.
    if (order && AffordOrDetour(*this, order->price))
        co_await RequestConfirm_BulletUpgrade(bulletID, qty);
}

Routine QvGameMaster::WEAPON_BUY(int weaponID) {
    if (AffordOrDetour(*this, QvInven::Static->GetWeaponPrice(weaponID)))
        co_await RequestConfirm_WeaponBuy(weaponID);
}

Routine QvGameMaster::WEAPON_AMMO_BUY(int weaponID, int bulletID) {
    if (AffordOrDetour(*this, QvInven::Static->GetBulletPrice(bulletID)))
        co_await RequestConfirm_WeaponAmmoBuy(weaponID, bulletID);
}

Routine QvGameMaster::WEAPON_RELOAD(int weaponID, int bulletID) {
    const auto gun = QvInven::Static->GetWeapon(weaponID);
    // Reloading costs no money, but it needs an owned gun with room and at least one unused
    // knight. A gun holding 5 of 6 passes, one holding 6 of 6 does not.
    if (gun && gun->qty < gun->max_qty && QvInven::Static->GetUnusedAmmoQty(bulletID) > 0)
        co_await RequestConfirm_WeaponAmmoReload(weaponID, bulletID);
}

Routine QvGameMaster::SPECIAL_BUY(int specialID) {
    if (AffordOrDetour(*this, QvInven::Static->GetSpecialPrice(specialID)))
        co_await RequestConfirm_SpecialBuy(specialID);
}

Routine QvGameMaster::RequestConfirm_BulletBuy(int bulletID) {
    // The price is read again for the request instead of being passed on from the check. Cost
    // turns it into a negative amount.
    const UserItem cost = Cost(QvInven::Static->GetBulletPrice(bulletID));
    co_await SendAndWait(ItemActionType::BULLET_PURCHASE, PaidFor({Goods(ItemType::BULLET, bulletID, 1)}, cost));
}

Routine QvGameMaster::RequestConfirm_BulletUpgrade(int bulletID, int qty) {
    const Synthesis synthesis(bulletID);
    const std::optional<Synthesis::Order> order = synthesis.Repeat(qty);
    if (!order)
        co_return;
    // What is used up goes in as a negative quantity. With 3 needed and 1 made per step, two steps
    // give rows of -6 and +2, and a step price of 50 gives a payment of -100.
    const Rows wanted{Goods(ItemType::BULLET, bulletID, -order->used),
                      Goods(ItemType::BULLET, synthesis.result, order->made)};
    co_await SendAndWait(ItemActionType::BULLET_UPGRADE, PaidFor(wanted, Cost(order->price)));
}

Routine QvGameMaster::RequestConfirm_WeaponBuy(int weaponID) {
    const UserItem cost = Cost(QvInven::Static->GetWeaponPrice(weaponID));
    co_await SendAndWait(ItemActionType::WEAPON_PURCHASE, PaidFor({OneMoreInGun(weaponID)}, cost));
}

Routine QvGameMaster::RequestConfirm_WeaponAmmoBuy(int weaponID, int bulletID) {
    const UserItem cost = Cost(QvInven::Static->GetBulletPrice(bulletID));
    // The action is the same as for a loose knight, but the row adds one to the gun. The bullet id
    // serves only to find the price.
    co_await SendAndWait(ItemActionType::BULLET_PURCHASE, PaidFor({OneMoreInGun(weaponID)}, cost));
}

Routine QvGameMaster::RequestConfirm_WeaponAmmoReload(int weaponID, int bulletID) {
    // Moves one knight from the stock into the gun, so the two rows go together in a single
    // request. With no payment to append, CreateItem is called directly instead of PaidFor.
    const Rows wanted{Goods(ItemType::BULLET, bulletID, -1), OneMoreInGun(weaponID)};
    co_await SendAndWait(ItemActionType::WEAPON_RELOAD, QvInven::Static->CreateItem(wanted));
}

Routine QvGameMaster::RequestConfirm_SpecialBuy(int specialID) {
    const UserItem cost = Cost(QvInven::Static->GetSpecialPrice(specialID));
    co_await SendAndWait(ItemActionType::SPECIAL_PURCHASE, PaidFor({Goods(ItemType::SPECIAL, specialID, 1)}, cost));
}

int QvGameMaster::CalcCannonBuyPrice() {
    const std::vector<int32_t>& prices = QvConfig::Static->arrayCannonArrangePrice;
    // The price depends on how many cannons are owned, and the last entry covers all further ones.
    // With prices 100, 200 and 400, the first cannon costs 100 and the sixth, at index min(5, 2),
    // costs 400. The list must not be empty: its size minus one would wrap around, and at() would
    // throw.
    return prices.at(std::min(QvInven::Static->GetCannonList().size(), prices.size() - 1));
}

void QvGameMaster::TryBuyCannon() {
    const QvInven::Price price{ItemType::GOLD, CalcCannonBuyPrice()};
    // This store opens over the current view, so there is no panel to close and no return to
    // remember.
    if (!AffordOrOpenStore(price))
        return;
    UserItem cannon = Goods(ItemType::CANNON, cannonRecentSelected, 1);
    // Goods leaves the level at 0, and a bought cannon starts at 1. The cannon, its first
    // cannonball and the payment travel in one request, the first two under the same id.
    cannon.level = 1;
    Send(ItemActionType::CANNON_PURCHASE, {cannon, Goods(ItemType::CANNONBALL, cannonRecentSelected, 1), Cost(price)});
}

} // namespace kv
