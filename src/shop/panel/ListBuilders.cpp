// Which guns and heroes the panel lists, in which order, and at what pace.

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "live/events/EventMgr.h"
#include "shop/heroes/QvUIListItemSpecial.h"
#include "shop/knights/QvUIListItemWeapon.h"

namespace kv {

// Fills the panel's two lists as routines that run over several frames, one for guns and one for
// heroes. Each routine picks ids or owned units from the data tables and QvInven, turns the terms
// of sale into an Offer, clones a row from a template and files it in the director's map for that
// kind. Pace reads the size of that map, so entries left from an earlier run would count towards
// the paced rows. The new-arrival labels are hidden at the start of a run and shown again when a
// row calls for them.
COMPONENT_SECTION(QvGameMaster, ListBuilders, FIELD(knightContents), FIELD(knightTemplate), FIELD(specialContents),
                  FIELD(knightTemplateSpecial), FIELD(textKnightDisplayNormalNewArrive),
                  FIELD(textKnightDisplaySpecialNewArrive))

namespace {

constexpr float kOpeningWait = 0.2f;
constexpr float kRowWait = 0.025f;
constexpr size_t kPacedRows = 8; // those in view; the rest come at once

int PrincessLevel() {
    return QvInven::Static->princessLevel;
}

// Goods that unlock below this level are shown ahead of time.
int Horizon() {
    // The window widens from level 21 on: level 20 gives 31, level 21 gives 37. Callers treat the
    // result as exclusive, so at level 20 goods of level 30 still fall inside and those of level
    // 31 do not.
    constexpr int kVeteranLevel = 21, kWindow = 11, kVeteranWindow = 16;
    return PrincessLevel() + (PrincessLevel() < kVeteranLevel ? kWindow : kVeteranWindow);
}

Routine Pace(size_t rowsMade) {
    // The count includes the row just added, so rows one to eight are each followed by a wait, 0.2
    // seconds in all, and the ninth is not.
    if (rowsMade <= kPacedRows)
        co_await RealSeconds(kRowWait);
}

// The terms on which an item is sold to the princess at her level.
struct Offer {
    // The two level checks are separate: one decides whether the item can be bought at all, the
    // other whether the table's gold price or its gem price applies.
    Offer(const ShopTable& table, int id, std::optional<int> salePrice = {})
        : satisfyLevel(PrincessLevel() >= table.GetReqLevelBuy(id)),
          satisfyLevelGold(PrincessLevel() >= table.GetReqLevelGoldBuy(id)),
          sellText(QvGameMaster::SetDigitWithScaling(table.GetSellPriceGold(id))) {
        // A sale price replaces the number from either table column, but satisfyLevelGold stays as
        // the table gives it.
        const int price = salePrice.value_or(satisfyLevelGold ? table.GetPriceGold(id) : table.GetPriceGem(id));
        // Below the buying level the text names that level instead of a price, for example LV.12.
        priceText =
            satisfyLevel ? QvGameMaster::SetDigitWithScaling(price) : Format("LV.{0}", table.GetReqLevelBuy(id));
    }

    bool satisfyLevel;
    bool satisfyLevelGold;
    std::string priceText;
    std::string sellText;
};

// The table's ids that pass the test, in file order and each once.
std::vector<int> IdsWhere(const ShopTable& table, const std::function<bool(int)>& test) {
    std::vector<int> ids;
    for (const int id : table.GetKeys()) {
        // The search through the ids kept so far drops repeated keys and leaves the first one in
        // its place.
        if (test(id) && std::ranges::count(ids, id) == 0)
            ids.push_back(id);
    }
    return ids;
}

// What is on show and not owned: new arrivals first, then by the level that unlocks it.
std::vector<int> InShopOrder(const ShopTable& table) {
    std::vector<int> ids =
        IdsWhere(table, [&](int id) { return table.GetDisplayLevel(id) >= 1 && !QvInven::Static->HaveWeapon(id); });
    // False sorts before true, so a new arrival of level 12, keyed (false, 12), comes ahead of an
    // older item of level 3, keyed (true, 3). Equal keys stay in file order because the sort is
    // stable.
    std::ranges::stable_sort(ids, {},
                             [&](int id) { return std::pair(!table.IsNewArrive(id), table.GetReqLevelBuy(id)); });
    return ids;
}

// True while the total is zero or one. It is asked again for each owned row, so it reflects the
// holdings at the moment that row is made.
bool CannotSell() {
    return QvGameMaster::GetTotalInKnightManager() < 2;
}

// Clones the pattern under the list and adds the id to the clone's name. The map keeps one entry
// per id, so a later row with the same id takes the entry over.
template <class Row>
Ref<Row> AddRow(std::map<int, Ref<Row>>& rows, int id, Ref<Node> pattern, Ref<Node> list) {
    const Ref<Node> node = Instantiate(pattern, list);
    node->Rename(node->name + Format("_{0}", id));
    node->Show();
    return rows[id] = node->Get<Row>();
}

// Guns

std::vector<QvInven::Unit> OwnedGuns(bool inPlay) {
    // The units are copied, so a display routine can pause between rows without walking the
    // inventory's own list while it may change.
    std::vector<QvInven::Unit> guns;
    for (const auto& [id, unit] : QvInven::Static->GetWeaponList()) {
        if (!unit->special && unit->condition() == inPlay)
            guns.push_back(*unit);
    }
    return guns;
}

std::vector<int> GunsForSale() {
    const QvCSVParserWeapon& table = QvData::Static->GetWeapon();
    std::vector<int> ids = InShopOrder(table);
    // The horizon applies to new arrivals too, so a gun too far above the princess's level stays
    // off the list even when it is new. Heroes are treated differently.
    std::erase_if(ids, [&](int id) {
        return id == ShopTable::kPlaceholderId || id == QvConfig::Static->defaultWeaponId ||
               table.GetReqLevelBuy(id) >= Horizon();
    });
    return ids;
}

Ref<QvUIListItemWeapon> AddGunRow(QvGameMaster& director, int id, const Offer& offer, bool isNew, bool equiped) {
    const auto row = AddRow(director.dicListItemWeapon, id, director.knightTemplate, director.knightContents);
    row->Initialize(id, &director, isNew, offer.satisfyLevel, offer.satisfyLevelGold, offer.priceText, offer.sellText,
                    equiped);
    return row;
}

void AddOwnedGun(QvGameMaster& director, const QvInven::Unit& gun, bool equiped) {
    // The row is filed under the gun's table id, but its terms come from the bullet table under
    // its ammo id: an owned gun offers ammunition, not another gun.
    AddGunRow(director, gun.tableID, Offer(QvData::Static->GetBullet(), gun.ammo), false, equiped)
        ->SetHave(gun.qty, 0, CannotSell());
}

void AddGunForSale(QvGameMaster& director, int id) {
    const QvCSVParserWeapon& table = QvData::Static->GetWeapon();
    const Offer offer(table, id);
    const Ref<QvUIListItemWeapon> row = AddGunRow(director, id, offer, !offer.satisfyLevel, true);
    row->SetHave(0, 0, false);
    // One listed new arrival is enough to bring up the label that the routine hid at its start.
    if (table.IsNewArrive(id)) {
        row->SetNewText();
        director.textKnightDisplayNormalNewArrive->node->Show();
    }
}

// Heroes

std::vector<int> OwnedHeroes() {
    const QvCSVParserSpecial& table = QvData::Static->GetSpecial();
    std::vector<int> ids = IdsWhere(table, [](int id) { return QvInven::Static->HaveWeapon(id); });
    // Highest display level first. Ownership is the sole test above, so an owned hero whose
    // display level is below 1 is still listed, near the end.
    std::ranges::stable_sort(ids, std::greater(), [&](int id) { return table.GetDisplayLevel(id); });
    return ids;
}

Ref<QvUIListItemSpecial> AddHeroRow(QvGameMaster& director, int id, const Offer& offer, bool isNew) {
    const auto row = AddRow(director.dicListItemSpecial, id, director.knightTemplateSpecial, director.specialContents);
    row->Initialize(id, &director, isNew, offer.satisfyLevel, offer.satisfyLevelGold, offer.priceText, offer.sellText);
    row->SetEnableBuy(offer.satisfyLevel);
    return row;
}

void AddHeroForSale(QvGameMaster& director, int id) {
    const QvCSVParserSpecial& table = QvData::Static->GetSpecial();
    // SPECIAL_BUY charges by GetSpecialPrice as well, so the amount shown and the amount asked for
    // come from one source.
    const Offer offer(table, id, QvInven::Static->GetSpecialPrice(id).amount);
    const Ref<QvUIListItemSpecial> row = AddHeroRow(director, id, offer, false);
    // Newly unlocked and newly arrived are independent marks, and a row can get both. The label
    // over the list follows the first alone.
    if (table.IsNewUnlocked(id, PrincessLevel())) {
        row->SetNewArrived();
        director.textKnightDisplaySpecialNewArrive->node->Show();
    }
    if (table.IsNewArrive(id))
        row->SetNewText();
}

void AddOwnedHero(QvGameMaster& director, int id) {
    const bool isNew = std::ranges::count(director.listNewKnightId, id) > 0;
    const Ref<QvUIListItemSpecial> row = AddHeroRow(director, id, Offer(QvData::Static->GetSpecial(), id), isNew);
    row->SetHave(QvInven::Static->GetWeapon(id)->qty, 0, CannotSell());
    // AddHeroRow has already called SetEnableBuy by level, so this has to follow it.
    row->SetDeactiveBuy();
    row->SetActiveUpgrade(true);
}

void ShowHeroSale(QvGameMaster& director) {
    const Ref<EventMgr> events = EventMgr::Instance();
    director.m_objBubble_SaleHero->SetActive(events->IsEventOpen(eEVENT::SALE_HERO));
    director.m_textSaleHeroRatio->SetText(Format("{0}%\nOFF", events->HeroSaleRate));
}

} // namespace

Routine QvGameMaster::CoroutineWeaponDisplay() {
    JxUtil::ActivateGameObject(std::array{tipCannonPurchase, tipCannonUpgrade, m_objBubble_SaleHero}, false);
    textKnightDisplayNormalNewArrive->node->Hide();
    buttonKnightManageDelete->interactable = PlayerRecord::IsOverKnightLimit();
    JxEventListener::Broadcast("INIT_UI_BULLET_PANNEL");
    co_await RealSeconds(kOpeningWait);

    // Guns in play come first, then those for sale, then the owned ones not in play. Each list is
    // taken when its loop begins, so a change during the waits of one loop shows up in the next
    // loop but not in the current one.
    for (const QvInven::Unit& gun : OwnedGuns(true)) {
        // Among the guns in play, an excluded one is not marked as equipped.
        AddOwnedGun(*this, gun, !gun.exclude);
        co_await Pace(dicListItemWeapon.size());
    }
    for (const int id : GunsForSale()) {
        AddGunForSale(*this, id);
        co_await Pace(dicListItemWeapon.size());
    }
    for (const QvInven::Unit& gun : OwnedGuns(false)) {
        AddOwnedGun(*this, gun, true);
        co_await Pace(dicListItemWeapon.size());
    }
    co_await NextFrame();
}

Routine QvGameMaster::CoroutineSpecialDisplay() {
    JxUtil::ActivateGameObject(std::array{tipBulletIcon, tipWeaponBuy, tipCannonPurchase, tipCannonUpgrade}, false);
    textKnightDisplaySpecialNewArrive->node->Hide();
    buttonKnightManageDelete->interactable = false;
    ShowHeroSale(*this);
    co_await RealSeconds(kOpeningWait);

    const QvCSVParserSpecial& table = QvData::Static->GetSpecial();
    // Heroes still locked are held back here, so that they follow the owned ones.
    std::vector<int> toCome;
    for (const int id : InShopOrder(table)) {
        if (table.GetReqLevelBuy(id) <= PrincessLevel()) {
            AddHeroForSale(*this, id);
            co_await Pace(dicListItemSpecial.size());
        } else if (table.IsNewArrive(id) || table.GetReqLevelBuy(id) < Horizon()) {
            toCome.push_back(id);
        }
    }
    for (const int id : OwnedHeroes()) {
        AddOwnedHero(*this, id);
        co_await Pace(dicListItemSpecial.size());
    }
    for (const int id : toCome) {
        AddHeroForSale(*this, id);
        co_await Pace(dicListItemSpecial.size());
    }
    co_await NextFrame();
}

} // namespace kv
