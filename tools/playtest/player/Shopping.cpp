#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/net/Http.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widgets.h"
#include "playtest/player/Player.h"
#include "shop/knights/QvUIListItemWeapon.h"

namespace kv::playtest::Player {
namespace {

constexpr float kPatienceSeconds = 10;
constexpr float kSettleSeconds = 0.5f;

// One more knight in a gun: bought with the gun, bought for it, or loaded from the stock.
struct Purchase {
    int32_t gun = 0;
    int32_t power = 0;
    Ref<Button> QvUIListItemWeapon::* button = nullptr;
};

bool IsAffordableInGold(QvInven::Price price) {
    return price.currency == ItemType::GOLD && QvInven::Static->CanAfford(price);
}

std::optional<Purchase> PurchaseFor(int32_t id) {
    const QvInven& inventory = *QvInven::Static;
    const QvCSVParserWeapon& guns = QvData::Static->GetWeapon();
    if (inventory.waveCurrent < guns.GetMinStage(id) || inventory.waveCurrent > guns.GetMaxStage(id))
        return std::nullopt;

    const int32_t knight = guns.GetAmmoID(id);
    Purchase purchase{id, QvData::Static->GetAmmo().GetPower(knight)};
    const auto gun = inventory.GetWeapon(id);
    if (!gun && guns.GetDisplayLevel(id) > 0 && IsAffordableInGold(inventory.GetWeaponPrice(id)))
        purchase.button = &QvUIListItemWeapon::buttonWeaponBuy;
    else if (!gun || gun->exclude || gun->qty >= gun->max_qty)
        return std::nullopt;
    else if (inventory.GetUnusedAmmoQty(knight) > 0)
        purchase.button = &QvUIListItemWeapon::buttonAmmoRoad;
    else if (IsAffordableInGold(inventory.GetBulletPrice(knight)))
        purchase.button = &QvUIListItemWeapon::buttonAmmoBuy;
    return purchase.button ? std::optional(purchase) : std::nullopt;
}

// The strongest knight that gold can buy. Gems are kept for spells.
std::optional<Purchase> BestPurchase() {
    std::optional<Purchase> best;
    for (const int32_t id : QvData::Static->GetWeapon().GetKeys()) {
        if (const std::optional<Purchase> purchase = PurchaseFor(id);
            purchase && (!best || purchase->power > best->power))
            best = purchase;
    }
    return best;
}

bool TapInList(Session& session, const Ref<Button>& button) {
    button->node->GetInParents<ScrollView>()->Reveal(*button->node);
    session.Wait(kSettleSeconds);
    for (const Pointer::Target& target : Pointer::Targets()) {
        if (target.control == button && target.CanBePressed()) {
            session.Touch({target.point});
            return true;
        }
    }
    return false;
}

// False when the list does not offer it, or the server does not confirm it.
bool Make(Session& session, const Purchase& purchase) {
    const auto& rows = QvGameMaster::Static->dicListItemWeapon;
    const auto row = std::ranges::find_if(rows, [&](const auto& entry) { return entry.first == purchase.gun; });
    const int32_t knights = QvInven::Static->GetNormalCount();
    return row != rows.end() && TapInList(session, *row->second.*purchase.button) &&
           session.WaitUntil([&] { return QvInven::Static->GetNormalCount() > knights; }, kPatienceSeconds);
}

} // namespace

void Shop(Session& session) {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    const auto isAtRest = [&] { return !director->onArrangeKnightItem && Http::InFlight() == 0; };
    if (!BestPurchase() || !TryTap(session, "ON_CLICK_KNIGHT_MANAGE"))
        return;
    session.Wait(kSettleSeconds);
    session.WaitUntil(isAtRest, kPatienceSeconds);
    if (director->inven_tab != QvGameMaster::INVEN_TAB::WEAPON) {
        TryTap(session, director->toggleKnightDisplayNormal->node->Path());
        session.Wait(kSettleSeconds);
        session.WaitUntil(isAtRest, kPatienceSeconds);
    }

    std::optional<Purchase> purchase = BestPurchase();
    while (purchase && Make(session, *purchase))
        purchase = BestPurchase();
    Dismiss(session);
}

} // namespace kv::playtest::Player
