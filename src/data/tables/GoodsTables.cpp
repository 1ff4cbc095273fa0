/*
 * Answers questions about prices, shop listing, unlocks and upgraded values by reading table cells
 * afresh on each call, so nothing here caches a result. The shop tables let a server override take
 * the place of an item's own "display" and "new" cells. The ammo table follows an item's "Upgrade"
 * cell to a row of the upgrade table, reads a percentage there and adds that share to the base
 * value. Both the overrides and the upgrade table are held by pointer, so they must outlive the
 * tables that use them, and the upgrade table must be loaded before upgraded values are asked for.
 */
#include "data/tables/GoodsTables.h"

#include "engine/text/Format.h"
#include "engine/time/Calendar.h"
#include "framework/JxUtil.h"

namespace kv {
namespace {

constexpr int32_t kFirstWeaponId = 810001;
constexpr int32_t kFirstHeroId = 50001;
constexpr float kSellRatio = 0.1f;

// Sends the halves of a hero's first skill up, where rounding alone sends them to the even neighbour.
constexpr float kFirstSkillBias = 0.001f;

// The floor of 1 keeps cheap items from selling for nothing: 240 sells for 24, while 3 gives 0.3,
// rounds to 0 and is lifted to 1.
int32_t SellPrice(int32_t price) {
    return std::max(RoundToInt(float(price) * kSellRatio), 1);
}

// Only the gain is rounded, never the sum: 12 raised by 25 percent is 12 + 3 = 15. The bias
// matters at exact halves: 10 raised by 25 percent gains 2.5, which rounds to 2 without it and to
// 3 with it.
int32_t Raised(int32_t base, int32_t percent, float bias = 0) {
    return base + RoundToInt(float(base) * float(percent) * 0.01f + bias);
}

// Base 12 and raised 15 give "12(+3)"; with no gain, or a loss, the base stands alone.
std::string WithGain(int32_t base, int32_t raised) {
    return raised > base ? Format("{0}(+{1})", base, raised - base) : Format("{0}", base);
}

} // namespace

// The open time is brought into local time first, so that both sides of the comparison are in one
// zone. At the exact moment of opening the answer is still -1, which is below the 1 that a listing
// needs.
int32_t KnightDisplayStatusFromWeb::GetDisplayLevel() const {
    return Calendar::Now() > JxUtil::GetLocalTimeFromKoreanTime(m_dtOpenTime) ? m_iDisplayLevel : -1;
}

int32_t PricedTable::GetSellPriceGold(int32_t inID) const {
    return SellPrice(GetPriceGold(inID));
}

int32_t PricedTable::GetSellPriceGem(int32_t inID) const {
    return SellPrice(GetPriceGem(inID));
}

// The first entry with the id wins if there are several. The pointer leads into the shared vector,
// so use it at once and don't keep it: a change to the overrides can invalidate it.
const KnightDisplayStatusFromWeb* ShopTable::FindOverride(int32_t inID) const {
    const auto found = std::ranges::find(*overrides, inID, &KnightDisplayStatusFromWeb::m_iKnightID);
    return found == overrides->end() ? nullptr : &*found;
}

// An override replaces the table's value outright, so one that is not yet open hides an item even
// if its own row would list it.
int32_t ShopTable::GetDisplayLevel(int32_t inID) const {
    const KnightDisplayStatusFromWeb* status = FindOverride(inID);
    return status ? status->GetDisplayLevel() : GetDataInt(inID, "display");
}

// Only an exact 1 counts as new, so a missing cell (-1) does not. The override's flag is read
// without regard to its open time.
bool ShopTable::IsNewArrive(int32_t inID) const {
    const KnightDisplayStatusFromWeb* status = FindOverride(inID);
    return (status ? status->m_iNew : GetDataInt(inID, "new")) == 1;
}

// The level must match exactly: an item that needs level 5 is newly unlocked at 5 and no longer at
// 6.
bool ShopTable::IsNewUnlocked(int32_t inID, int32_t inLevelCurrent) const {
    return GetDisplayLevel(inID) >= 1 && GetReqLevelBuy(inID) == inLevelCurrent;
}

// Works on a copy of the keys, so the table keeps its own, and the result stays in key order.
std::vector<int32_t> ShopTable::GetUnlockList(int32_t inLevelCurrent) const {
    std::vector<int32_t> unlocked = GetKeys();
    std::erase_if(unlocked, [&](int32_t id) { return !IsNewUnlocked(id, inLevelCurrent); });
    return unlocked;
}

// Takes the row just before the first locked one, which relies on requirements that never fall
// along the key order. With requirements 1, 3, 5 and 8, level 6 stops at the 8 and gives the third
// id. If no row is locked, the last id is returned.
int32_t ShopTable::LastAllowedID(int32_t level, int32_t fallback) const {
    // Without the column each requirement would read as -1, no row would look locked, and the last
    // id would be returned.
    if (GetColumnIndex("req_level") < 0)
        return fallback;
    const auto firstLocked = std::ranges::find_if(GetKeys(), [&](int32_t id) { return GetReqLevelBuy(id) > level; });
    // Nothing precedes the first row, so stepping back from it is not allowed. An empty table also
    // ends up here, since its end is its beginning.
    return firstLocked == GetKeys().begin() ? fallback : *std::prev(firstLocked);
}

// The comparison is strict, so of two equally strong knights the first in key order stays.
// Starting from 0 also keeps out rows whose power is 0 or missing.
int32_t QvCSVParserBullet::GetMaxPowrBulletID(int32_t inLevelCurrent) const {
    int32_t best = 0;
    int32_t bestPower = 0;
    for (const int32_t id : GetKeys()) {
        const bool onOffer = id != kPlaceholderId && GetReqLevelBuy(id) <= inLevelCurrent && GetDisplayLevel(id) >= 1;
        if (onOffer && GetPower(id) > bestPower) {
            best = id;
            bestPower = GetPower(id);
        }
    }
    return best;
}

int32_t QvCSVParserWeapon::GetLastAllowedID(int32_t level) const {
    return LastAllowedID(level, kFirstWeaponId);
}

int32_t QvCSVParserSpecial::GetLastAllowedID(int32_t level) const {
    return LastAllowedID(level, kFirstHeroId);
}

// Level 0 stands for the item without upgrades: it adds 0 percent and reads no cell, which is how
// callers get the base value out of the levelled methods.
int32_t QvCSVParserUpgrade::Percent(int32_t inId, std::string_view columnPattern, int32_t inLevel) const {
    return inLevel <= 0 ? 0 : GetDataInt(inId, Format(columnPattern, inLevel));
}

// The level is padded to two digits here, so level 3 reads "p_03"; the skill columns are not
// padded and read "s1_p1_l3".
int32_t QvCSVParserUpgrade::GetUpgradePower(int32_t inId, int32_t inLevel) const {
    return Percent(inId, "p_{0:D2}", inLevel);
}

int32_t QvCSVParserUpgrade::GetUpgradeSkillValue_P1(int32_t inId, int32_t inLevel) const {
    return Percent(inId, "s1_p1_l{0}", inLevel);
}

int32_t QvCSVParserUpgrade::GetUpgradeSkillValue_P2(int32_t inId, int32_t inLevel) const {
    return Percent(inId, "s1_p2_l{0}", inLevel);
}

int32_t QvCSVParserUpgrade::GetUpgradeSkillValue_P1_2(int32_t inId, int32_t inLevel) const {
    return Percent(inId, "s2_p1_l{0}", inLevel);
}

int32_t QvCSVParserUpgrade::GetUpgradeSkillValue_P2_2(int32_t inId, int32_t inLevel) const {
    return Percent(inId, "s2_p2_l{0}", inLevel);
}

// Unlike the percentages, this has no shortcut for level 0 and looks up whatever column the level
// names: 7 reads "cost_07".
int32_t QvCSVParserUpgrade::GetUpgradeCost(int32_t inId, int32_t inLevel) const {
    return GetDataInt(inId, Format("cost_{0:D2}", inLevel));
}

// Two files fill one table, so an id can be looked up without knowing whether it is a knight or a
// hero. Ids must therefore not overlap between the files.
void QvCSVParserAmmo::Load() {
    JxCSVLoader::Load("Data/bullet");
    JxCSVLoader::Load("Data/special", 0, true);
}

// The percentage is found by the item's upgrade id, not by its own id. A base power of 200 with 15
// percent at this level gives 230.
int32_t QvCSVParserAmmo::GetPower(int32_t inID, int32_t inLevel) const {
    return Raised(GetPower(inID), upgrades->GetUpgradePower(GetUpgradeID(inID), inLevel));
}

int32_t QvCSVParserAmmo::GetDeltaPower(int32_t inID, int32_t inLevel) const {
    return GetPower(inID, inLevel) - GetPower(inID, 0);
}

int32_t QvCSVParserAmmo::GetSkillValue1(int32_t inID, int32_t inLevel) const {
    const int32_t percent = upgrades->GetUpgradeSkillValue_P1(GetUpgradeID(inID), inLevel);
    return Raised(GetSkillValue(inID, "skill_value1"), percent, kFirstSkillBias);
}

int32_t QvCSVParserAmmo::GetSkillValue2(int32_t inID, int32_t inLevel) const {
    const int32_t percent = upgrades->GetUpgradeSkillValue_P2(GetUpgradeID(inID), inLevel);
    return Raised(GetSkillValue(inID, "skill_value2"), percent, kFirstSkillBias);
}

// Second-skill values are rounded without the bias, so an exact half goes to the even neighbour: a
// gain of 2.5 adds 2.
int32_t QvCSVParserAmmo::GetSkillValue1_2(int32_t inID, int32_t inLevel) const {
    const int32_t percent = upgrades->GetUpgradeSkillValue_P1_2(GetUpgradeID(inID), inLevel);
    return Raised(GetSkillValue(inID, "skill_value1_2"), percent);
}

int32_t QvCSVParserAmmo::GetSkillValue2_2(int32_t inID, int32_t inLevel) const {
    const int32_t percent = upgrades->GetUpgradeSkillValue_P2_2(GetUpgradeID(inID), inLevel);
    return Raised(GetSkillValue(inID, "skill_value2_2"), percent);
}

// Asking for level 0 yields the base, so the bracket shows just what the level adds.
std::string QvCSVParserAmmo::GetStringWithSkillValue1(int32_t knightId, int32_t inLevel) const {
    return WithGain(GetSkillValue1(knightId, 0), GetSkillValue1(knightId, inLevel));
}

std::string QvCSVParserAmmo::GetStringWithSkillValue2(int32_t knightId, int32_t inLevel) const {
    return WithGain(GetSkillValue2(knightId, 0), GetSkillValue2(knightId, inLevel));
}

std::string QvCSVParserAmmo::GetStringWithSkillValue1_2(int32_t knightId, int32_t inLevel) const {
    return WithGain(GetSkillValue1_2(knightId, 0), GetSkillValue1_2(knightId, inLevel));
}

std::string QvCSVParserAmmo::GetStringWithSkillValue2_2(int32_t knightId, int32_t inLevel) const {
    return WithGain(GetSkillValue2_2(knightId, 0), GetSkillValue2_2(knightId, inLevel));
}

} // namespace kv
