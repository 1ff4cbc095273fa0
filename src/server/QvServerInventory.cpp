/*
 * Carries the inventory between the device and the server as flat rows of type, id, sub id,
 * quantity and level. GetInven awaits an answer through the standard cycle, and ReadInven rebuilds
 * the weapons, cannons, coupons and bullet stock from it before the game reloads, saves and
 * refreshes its screens. UpdateInven goes the other way with the rows that InventoryRows builds. A
 * field that is to survive the round trip has to be written there and read back in
 * InventoryReader.
 */
#include "server/QvServer.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "framework/JxEventListener.h"
#include "framework/LogMgr.h"
#include "framework/QvApplication.h"

namespace kv {

using namespace QwSocket;

namespace {

// Refills the inventory from the server's rows, which may come in any order.
class InventoryReader {
public:
    // The roster must be empty before the first row, since ReadRosterEntry takes an id already in
    // it for a repeat. The old cannons stay until Finish.
    explicit InventoryReader(QvInven& inven) : inven(inven) {
        inven.ClearStock();
        inven.listWeapon.clear();
    }

    // False for a row that does not fit, which then changes nothing.
    bool Read(const UserItem& row) {
        switch (row.item_type) {
        case ItemType::BULLET: return ReadStock(row);
        case ItemType::WEAPON: return ReadRosterEntry(row, QvInven::Unit::EmptyGun(row.item_id));
        // Weapons and specials share listWeapon, so an id that arrives as both counts as repeated
        // and the first row wins.
        case ItemType::SPECIAL: return ReadRosterEntry(row, QvInven::Unit::Hero(row.item_id, row.item_qty));
        // The lookup creates the slot if it is new, so a ball's row may come before its cannon's.
        // A repeated cannon row overwrites the level.
        case ItemType::CANNON: cannons[row.item_id].cannonLevel = row.level; break;
        case ItemType::CANNONBALL:
            cannons[row.item_id].listBall.push_back(std::make_shared<QvInven::CannonBall>(row.item_sub_id, row.level));
            break;
        case ItemType::COUPON: coupons.push_back(row); break;
        default: break;
        }
        return true;
    }

    // Call it once, after the last row, as it moves the collected rows out. The map sorts by slot:
    // rows for slots 2, 0, 1 give the list 0, 1, 2.
    void Finish() {
        inven.SetUpgradeCoupon(std::move(coupons));
        inven.listCannon.clear();
        for (auto& [slot, cannon] : cannons) {
            // A slot that only ball rows have named has no number yet, so it is taken from the
            // map's key.
            cannon.cannonSlot = slot;
            inven.listCannon.push_back(std::make_shared<QvInven::Cannon>(std::move(cannon)));
        }
    }

private:
    static void Fill(QvInven::Unit& unit, const UserItem& row) {
        unit.qty = row.item_qty;
        unit.level = row.level;
        unit.exclude = row.IsExcluded();
    }

    // Updates only a bullet that the inventory already knows; an unknown id adds none.
    bool ReadStock(const UserItem& row) {
        const std::shared_ptr<QvInven::Unit> stock = inven.GetBullet(row.item_id);
        if (stock)
            Fill(*stock, row);
        return stock != nullptr;
    }

    bool ReadRosterEntry(const UserItem& row, QvInven::Unit unit) {
        Fill(unit, row);
        return inven.listWeapon.emplace(row.item_id, std::make_shared<QvInven::Unit>(unit)).second;
    }

    QvInven& inven;
    std::map<int32_t, QvInven::Cannon> cannons;
    std::vector<UserItem> coupons;
};

// Renumbers by position from 0 within each cannon, so three balls become 0, 1, 2. It has to run
// before InventoryRows, which sends subIndex as the sub id.
void NumberCannonballs(const CannonList& cannons) {
    for (const auto& cannon : cannons) {
        int32_t index = 0;
        for (const auto& ball : cannon->listBall)
            ball->subIndex = index++;
    }
}

} // namespace

Task<> QvServer::GetInven() {
    ReadInven(co_await Ask("GetInven", {}, [this] { return auth->GetInven(); }));
}

void QvServer::ReadInven(const UserInven& userInven) {
    // Tested before the reader exists, because its constructor already clears the stock and the
    // roster.
    if (userInven.items.empty()) {
        Log::Warning("The server sent an inventory without rows; the device's is kept");
    } else {
        InventoryReader reader(*QvInven::Static);
        for (const UserItem& row : userInven.items) {
            if (!reader.Read(row))
                Log::Warning("Skipped an unknown or repeated row of the server's inventory: {}", ToJson(row));
        }
        reader.Finish();
    }

    // Reached after an empty answer too, so the screens are refreshed either way.
    Guard([] {
        QvApplication::Static->Load();
        QvApplication::Static->Save();
        LogMgr::Instance()->Log("<QvServer> EVENT_REFRESH_UI 갱신");
        JxEventListener::Broadcast("EVENT_REFRESH_UI");
    });
}

Task<> QvServer::UpdateInven() {
    try {
        NumberCannonballs(QvInven::Static->listCannon);
        const std::optional<UserInven> answer = co_await auth->UpdateInven(InventoryRows());
        Log::Debug("UpdateInven");
        Log::Debug("{}", answer ? ToJson(*answer) : "");
    } catch (const std::exception& error) {
        Log::Warning("The inventory was not uploaded: {}", error.what());
    }
}

std::vector<UserItem> QvServer::InventoryRows() {
    const QvInven& inven = *QvInven::Static;
    std::vector<UserItem> rows;
    const auto addUnit = [&](ItemType type, const QvInven::Unit& unit) {
        rows.emplace_back(type, unit.tableID, 0, unit.qty, 0, unit.level, unit.exclude ? 1 : 0);
    };

    for (const auto& [id, unit] : inven.listBullet)
        addUnit(ItemType::BULLET, *unit);
    // One map holds both kinds, and the flag restores the type by which the reader tells a hero
    // from a gun.
    for (const auto& [id, unit] : inven.listWeapon)
        addUnit(unit->special ? ItemType::SPECIAL : ItemType::WEAPON, *unit);
    for (const auto& cannon : inven.listCannon) {
        // A ball's row carries its cannon's slot as id. Slot 2 with two balls gives a cannon row
        // with id 2, then ball rows with id 2 and sub ids 0 and 1.
        rows.emplace_back(ItemType::CANNON, cannon->cannonSlot, 0, 1, 0, cannon->cannonLevel, 0);
        for (const auto& ball : cannon->listBall)
            rows.emplace_back(ItemType::CANNONBALL, cannon->cannonSlot, ball->subIndex, 1, 0, ball->level, 0);
    }
    return rows;
}

} // namespace kv
