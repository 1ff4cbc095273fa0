/*
 * Forecasts the item rows that a batch of requests would lead to, while the real inventory stays
 * as it is. CreateItem copies the stock and the roster, plays the requests in order and compares
 * the copies with the real lists. A later request sees what the earlier ones did, so their order
 * can change the result. The rows carry differences, not totals.
 */
#include "data/QvInven.h"

namespace kv {
namespace {

// Counts stop at their bounds as the real ones do, so that the rows tell the change that the inventory will take.
void AddTo(int32_t& count, int32_t change) {
    count = SaturatedSum(count, change);
}

// Plays requests out on copies of the stock and the roster, and tells how the copies then differ from the real ones.
class ItemSimulation {
public:
    // The real lists are held by reference and must outlive the simulation. Units are copied by
    // value, since copies of the shared pointers would let a request change the real records.
    ItemSimulation(const UnitList& realStock, const UnitList& realRoster)
        : realStock(realStock), realRoster(realRoster) {
        for (const auto& [id, unit] : realStock)
            stock.emplace(id, unit->qty);
        for (const auto& [id, unit] : realRoster)
            roster.emplace(id, *unit);
    }

    void Apply(const UserItem& request) {
        switch (request.item_type) {
        // The index creates a count of 0 for a knight not yet in stock, so even a change of 0
        // yields a row for it.
        case ItemType::BULLET: AddTo(stock[request.item_id], request.item_qty); break;
        case ItemType::WEAPON: ChangeGun(request); break;
        case ItemType::SPECIAL: ChangeHero(request); break;
        case ItemType::BULLET_AUTO_EQUIP: LoadKnights(request.item_id, request.item_qty); break;
        default: break;
        }
    }

    std::vector<UserItem> Differences() const {
        std::vector<UserItem> rows;
        AppendStockRows(rows);
        AppendRosterRows(rows);
        return rows;
    }

private:
    void ChangeGun(const UserItem& request) {
        InvenUnit& gun = roster.try_emplace(request.item_id, InvenUnit::EmptyGun(request.item_id)).first->second;
        AddTo(gun.qty, request.item_qty);
        gun.exclude = request.IsExcluded();
        // Knights beyond the gun's limit move to the stock: a gun with a limit of 10 that holds 8
        // and gains 5 ends at 10, and 3 go to the stock of its knight.
        if (const int32_t over = gun.qty - gun.max_qty; over >= 1) {
            gun.qty = gun.max_qty;
            AddTo(stock[gun.ammo], over);
        }
    }

    void ChangeHero(const UserItem& request) {
        // A hero seen for the first time starts with quantity 1 and level 0, and the request then
        // adds its levels. A hero already in the roster keeps its quantity.
        InvenUnit& hero = roster.try_emplace(request.item_id, InvenUnit::Hero(request.item_id, 1)).first->second;
        AddTo(hero.level, request.level);
        hero.exclude = request.IsExcluded();
    }

    // The newest gun is filled first; knights for whom no gun has room go to the stock.
    void LoadKnights(int32_t knightId, int32_t remaining) {
        for (auto entry = roster.rbegin(); entry != roster.rend() && remaining >= 1; ++entry) {
            InvenUnit& gun = entry->second;
            // A hero's ammo is its own id, which might equal a knight's, so heroes are skipped
            // explicitly.
            if (gun.ammo != knightId || gun.special || gun.exclude)
                continue;
            // The loop condition keeps `remaining` at 1 or more, as the clamp needs its upper
            // bound not below 0. With 8 knights and guns that have room for 3 and 10, the first
            // takes 3 and the second 5.
            const int32_t loaded = std::clamp(gun.max_qty - gun.qty, 0, remaining);
            gun.qty += loaded;
            remaining -= loaded;
        }
        // A negative request skips the loop and is taken from the stock here.
        AddTo(stock[knightId], remaining);
    }

    void AppendStockRows(std::vector<UserItem>& rows) const {
        for (const auto& [id, qty] : stock) {
            const auto real = realStock.find(id);
            const bool isNew = real == realStock.end();
            const int32_t gain = isNew ? qty : qty - real->second->qty;
            if (isNew || gain != 0)
                rows.emplace_back(ItemType::BULLET, id, 0, gain, 0, 0, 0);
        }
    }

    void AppendRosterRows(std::vector<UserItem>& rows) const {
        for (const auto& [id, unit] : roster) {
            const auto real = realRoster.find(id);
            const bool isNew = real == realRoster.end();
            // A new unit is compared with a blank record, so its row carries the whole quantity
            // and level.
            const InvenUnit before = isNew ? InvenUnit(id) : *real->second;
            // The comparison covers the full record, so a changed exclude flag alone yields a row,
            // with differences of 0.
            if (isNew || unit != before) {
                rows.emplace_back(unit.special ? ItemType::SPECIAL : ItemType::WEAPON, id, 0, unit.qty - before.qty, 0,
                                  unit.level - before.level, unit.exclude ? 1 : 0);
            }
        }
    }

    const UnitList& realStock;
    const UnitList& realRoster;
    std::map<int32_t, int32_t> stock;
    std::map<int32_t, InvenUnit> roster;
};

} // namespace

std::vector<UserItem> QvInven::CreateItem(const UserItem& req) const {
    return CreateItem(std::vector{req});
}

std::vector<UserItem> QvInven::CreateItem(const std::vector<UserItem>& reqs) const {
    ItemSimulation simulation(listBullet, listWeapon);
    for (const UserItem& request : reqs)
        simulation.Apply(request);
    return simulation.Differences();
}

} // namespace kv
