#pragma once

// The tables of what the player can own: knights ("bullets"), the guns that carry them, and heroes ("specials").
// A number that is missing reads as -1, and a name as empty.

#include "engine/time/DateTime.h"
#include "framework/tables/JxCSVLoader.h"

namespace kv {

// The server's word on whether an item is on show. It overrides the item's table.
struct KnightDisplayStatusFromWeb {
    KnightDisplayStatusFromWeb(int32_t iID, int32_t iDisplayLevel, int32_t iNew, DateTime openTime)
        : m_iKnightID(iID), m_iDisplayLevel(iDisplayLevel), m_iNew(iNew), m_dtOpenTime(openTime) {}

    int32_t GetDisplayLevel() const; // -1 until the open time has passed

    int32_t m_iKnightID;
    int32_t m_iDisplayLevel;
    int32_t m_iNew;
    DateTime m_dtOpenTime; // in the server's zone
};

using DisplayOverrides = std::vector<KnightDisplayStatusFromWeb>;

// Items with a picture and a price.
class PricedTable : public JxCSVLoader {
public:
    std::string GetIcon(int32_t inID) const { return TextOrEmpty(inID, "icon"); }
    int32_t GetPriceType(int32_t inID) const { return GetDataInt(inID, "Price_Type"); }
    int32_t GetPriceGold(int32_t inID) const { return GetDataInt(inID, "Price_Gold"); }
    int32_t GetPriceGem(int32_t inID) const { return GetDataInt(inID, "Price_Gem"); }
    int32_t GetSellPriceGold(int32_t inID) const;
    int32_t GetSellPriceGem(int32_t inID) const;
};

// Items that the shop lists: for gems from one princess level on, and for gold from a second.
class ShopTable : public PricedTable {
public:
    // A row that holds a place in its table and is never offered.
    static constexpr int32_t kPlaceholderId = 99999;

    explicit ShopTable(const DisplayOverrides& overrides) : overrides(&overrides) {}

    int32_t GetName(int32_t inID) const { return GetDataInt(inID, "name"); } // a text id
    int32_t GetReqLevelBuy(int32_t inID) const { return GetDataInt(inID, "req_level"); }
    int32_t GetReqLevelGoldBuy(int32_t inID) const { return GetDataInt(inID, "req_level2"); }

    int32_t GetDisplayLevel(int32_t inID) const; // an item is listed at 1 or more
    bool IsNewArrive(int32_t inID) const;
    bool IsNewUnlocked(int32_t inID, int32_t inLevelCurrent) const;
    std::vector<int32_t> GetUnlockList(int32_t inLevelCurrent) const;

protected:
    int32_t LastAllowedID(int32_t level, int32_t fallback) const;

private:
    const KnightDisplayStatusFromWeb* FindOverride(int32_t inID) const;

    const DisplayOverrides* overrides;
};

class QvCSVParserBullet : public ShopTable {
public:
    using ShopTable::ShopTable;
    void Load() { JxCSVLoader::Load("Data/bullet"); }

    int32_t GetPower(int32_t inID) const { return GetDataInt(inID, "Power"); }
    int32_t GetMaxPowrBulletID(int32_t inLevelCurrent) const; // the strongest knight on offer; 0 for none
};

class QvCSVParserWeapon : public ShopTable {
public:
    using ShopTable::ShopTable;
    void Load() { JxCSVLoader::Load("Data/weapon"); }

    int32_t GetAmmoID(int32_t inID) const { return GetDataInt(inID, "use_armo_index"); }
    int32_t GetMaxAmmo(int32_t inID) const { return GetDataInt(inID, "max_armo"); }

    // The first and the last wave in which the gun fires.
    int32_t GetMinStage(int32_t inID) const { return GetDataInt(inID, "Using_stage_min"); }
    int32_t GetMaxStage(int32_t inID) const { return GetDataInt(inID, "Using_stage_max"); }

    int32_t GetLastAllowedID(int32_t level) const;
};

class QvCSVParserSpecial : public ShopTable {
public:
    using ShopTable::ShopTable;
    void Load() { JxCSVLoader::Load("Data/special"); }

    int32_t GetUpgradeID(int32_t inID) const { return GetDataInt(inID, "Upgrade"); }

    // Ids of texts that take the skill's two values.
    int32_t GetSkillDesc(int32_t inID) const { return GetDataInt(inID, "skill_text"); }
    int32_t GetSkillDesc2(int32_t inID) const { return GetDataInt(inID, "skill_text2"); }

    int32_t GetLastAllowedID(int32_t level) const;
};

// What each level of a hero adds, in percent of the base value, and what it costs in gems.
class QvCSVParserUpgrade : public JxCSVLoader {
public:
    void Load() { JxCSVLoader::Load("Data/upgrade"); }

    int32_t GetUpgradePower(int32_t inId, int32_t inLevel) const;
    int32_t GetUpgradeSkillValue_P1(int32_t inId, int32_t inLevel) const;
    int32_t GetUpgradeSkillValue_P2(int32_t inId, int32_t inLevel) const;
    int32_t GetUpgradeSkillValue_P1_2(int32_t inId, int32_t inLevel) const;
    int32_t GetUpgradeSkillValue_P2_2(int32_t inId, int32_t inLevel) const;
    int32_t GetUpgradeCost(int32_t inId, int32_t inLevel) const; // of reaching that level
    int32_t GetMaxUpgrade(int32_t inId) const { return GetDataInt(inId, "max_upgrade"); }

private:
    int32_t Percent(int32_t inId, std::string_view columnPattern, int32_t inLevel) const;
};

// Knights and heroes in one id space, as the battle sees them. A name that ends in "_2" is of the second skill.
class QvCSVParserAmmo : public PricedTable {
public:
    explicit QvCSVParserAmmo(const QvCSVParserUpgrade& upgrades) : upgrades(&upgrades) {}
    void Load();

    std::string GetPrefab(int32_t inID) const { return TextOrEmpty(inID, "Prefabs"); }
    int32_t GetColorID(int32_t inID) const { return GetDataInt(inID, "Color"); }
    int32_t GetUpgradeID(int32_t inID) const { return GetDataInt(inID, "Upgrade"); }

    int32_t GetPower(int32_t inID) const { return GetDataInt(inID, "Power"); }
    int32_t GetPower(int32_t inID, int32_t inLevel) const;
    int32_t GetDeltaPower(int32_t inID, int32_t inLevel) const;

    int32_t GetSkillType(int32_t inID) const { return GetDataInt(inID, "skill_type"); }
    int32_t GetSkillType_2(int32_t inID) const { return GetDataInt(inID, "skill_type_2"); }
    int32_t GetSkillValue(int32_t inID, std::string_view column) const { return GetDataInt(inID, column); }
    int32_t GetSkillValue1(int32_t inID, int32_t inLevel) const;
    int32_t GetSkillValue2(int32_t inID, int32_t inLevel) const;
    int32_t GetSkillValue1_2(int32_t inID, int32_t inLevel) const;
    int32_t GetSkillValue2_2(int32_t inID, int32_t inLevel) const;

    // The base value with what the level adds: "12(+3)".
    std::string GetStringWithSkillValue1(int32_t knightId, int32_t inLevel) const;
    std::string GetStringWithSkillValue2(int32_t knightId, int32_t inLevel) const;
    std::string GetStringWithSkillValue1_2(int32_t knightId, int32_t inLevel) const;
    std::string GetStringWithSkillValue2_2(int32_t knightId, int32_t inLevel) const;

private:
    const QvCSVParserUpgrade* upgrades;
};

// How knights combine into a better one, by the id of the kind that is used up.
class QvCSVParserSynthesis : public JxCSVLoader {
public:
    void Load() { JxCSVLoader::Load("Data/synthesis"); }

    int32_t GetNeedQty(int32_t inID) const { return GetDataInt(inID, "need_qty"); }
    int32_t GetResultQty(int32_t inID) const { return GetDataInt(inID, "result_qty"); }
    int32_t GetResultBullet(int32_t inID) const { return GetDataInt(inID, "result"); }
    int32_t GetPriceGold(int32_t inID) const { return GetDataInt(inID, "price_gold"); }
    int32_t GetPriceGem(int32_t inID) const { return GetDataInt(inID, "price_gem"); }
};

} // namespace kv
