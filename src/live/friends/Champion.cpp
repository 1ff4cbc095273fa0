/*
 * Looks up the icon, power and name of a hero or a gun's knight and writes them into widgets. Hero
 * and Gun both go through FromTable, which reads icon and name from the given table and power from
 * the ammo table.
 */
#include "live/friends/Champion.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/ui/Widgets.h"
#include "live/rewards/Goods.h"

namespace kv {
namespace {

Champion FromTable(const ShopTable& table, int32_t id, int32_t ammoId, int32_t level) {
    const QvData& data = *QvData::Static;
    return {Goods::Icon(table.GetIcon(id)), data.GetAmmo().GetPower(ammoId, level), data.GetString(table.GetName(id))};
}

} // namespace

Champion Champion::Hero(int32_t heroId, int32_t level) {
    return FromTable(QvData::Static->GetSpecial(), heroId, heroId, level);
}

Champion Champion::Gun(int32_t weaponId, int32_t level) {
    const QvCSVParserWeapon& guns = QvData::Static->GetWeapon();
    // A gun's power is listed under its ammo's id, whereas a hero's own id serves as both.
    return FromTable(guns, weaponId, guns.GetAmmoID(weaponId), level);
}

Champion Champion::OwnHero(int32_t heroId) {
    return Hero(heroId, QvInven::Static->GetWeaponLevel(heroId));
}

void Champion::ShowIn(Ref<Image> iconImage, Ref<Text> powerText, Ref<Text> nameText) const {
    iconImage->sprite = icon;
    powerText->SetText(std::to_string(power));
    nameText->SetText(name);
}

void DiscardRows(std::vector<Ref<Node>>& rows) {
    // The caller's list is emptied before the first row is hidden, so code that the hiding sets
    // off finds no half-destroyed rows in it.
    for (const Ref<Node>& row : std::exchange(rows, {})) {
        row->Hide();
        row->Destroy();
    }
}

} // namespace kv
