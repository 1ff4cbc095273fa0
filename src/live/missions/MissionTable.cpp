/*
 * Reads a mission's text and pay from the game data. Nothing is stored between calls, so Reward
 * gives what holds at that moment, event bonus included, and two calls may differ.
 */
#include "live/missions/MissionTable.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "live/rewards/Goods.h"

namespace kv::MissionTable {
namespace {

constexpr int32_t kGemReward = 10;

std::string Cell(eDAILY_MISSION mission, std::string_view column) {
    // The missions' rows follow one another from MISSION_ID_1, in the order of the enum: ALL_CLEAR
    // reads the row 3 further on.
    return QvData::Static->GetDailyMissionData(QvInven::MISSION_ID_1 + int32_t(mission), column);
}

UserItem Pay(ItemType currency, int32_t amount) {
    return UserItem::Amount(currency, Goods::WithEventBonus(currency, amount));
}

} // namespace

std::string Explanation(eDAILY_MISSION mission) {
    // A cell that is not a number asks for the text with id -1.
    return QvData::Static->GetString(ParseInt(Cell(mission, "mission_text_id")).value_or(-1));
}

std::optional<UserItem> Reward(eDAILY_MISSION mission) {
    const std::string kind = Cell(mission, "reward_type");
    if (kind == "gem")
        return Pay(ItemType::GEM, kGemReward);
    // The gold depends on the wave the player has reached, whereas gems start from a constant.
    if (kind == "gold")
        return Pay(ItemType::GOLD, QvData::Static->GetRecentStageMinGold(QvInven::Static->waveCurrent));
    return std::nullopt;
}

} // namespace kv::MissionTable
