// The part of GameSaveData that keeps the day's mission counters in the preferences.

#include "data/GameSaveData.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "framework/TimeMgr.h"

namespace kv {
namespace {

// Part of every key that SetString writes; with another suffix, values already saved would no
// longer be found under their keys.
constexpr std::string_view kKeySuffix = "_ecoded";
constexpr std::string_view kDayKey = "_LAST_DAY_OF_PLAYING";
// Marks a day that is not recorded and serves as the default for a missing counter, which then
// loads as 0.
constexpr std::string_view kEmpty = "EMPTY";

// Ties a key to the getter and setter of its value, so that saving, loading and resetting walk the
// same table and cannot disagree about the keys.
struct Counter {
    std::string_view keyPattern;
    int32_t (QvInven::*get)(int32_t) const;
    void (QvInven::*set)(int32_t, int32_t);
};

constexpr Counter kCounters[] = {
    {"_DAILY_MISSION_PROGRESS_{0}", &QvInven::GetDailyMissionProgressCount, &QvInven::SetDailyMissionProgressCount},
    {"_DAILY_MISSION_COMPLETE_STATUS_{0}", &QvInven::GetDailyMissionCompleteStatus,
     &QvInven::SetDailyMissionCompleteStatus},
    {"_DAILY_MISSION_REWARDED_STATUS_{0}", &QvInven::GetDailyMissionRewardedStatus,
     &QvInven::SetDailyMissionRewardedStatus},
};

// Calls `visit(key, counter, mission index)` for each of the twelve stored values.
void ForEachCounter(const auto& visit) {
    // Keys count missions from 1 and the inventory from 0: mission 0 has its progress under
    // "_DAILY_MISSION_PROGRESS_1".
    for (const Counter& counter : kCounters) {
        for (int32_t mission = 0; mission < QvInven::kDailyMissions; ++mission)
            visit(Format(counter.keyPattern, mission + 1), counter, mission);
    }
}

std::string Today() {
    return TimeMgr::Instance()->GetYearMonthDay();
}

} // namespace

void GameSaveData::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(fmt::format("{}{}", key, kKeySuffix), value);
}

// A stored value equal to the default cannot be told from a missing one, so it also leads to the
// lookup under the bare key.
std::string GameSaveData::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string value = Preferences::GetString(fmt::format("{}{}", key, kKeySuffix), defaultValue);
    // Older installations stored under the bare key.
    return value == defaultValue ? Preferences::GetString(key, defaultValue) : value;
}

// Resets the preferences only. The inventory gets the zeros when LoadDailyMissionStatus reads them
// back.
void GameSaveData::InitializeDailyMissionStatus() const {
    SetString(kDayKey, Today());
    ForEachCounter([](const std::string& key, const Counter&, int32_t) { SetString(key, "0"); });
}

void GameSaveData::SaveDailyMissionStatus() const {
    const QvInven& inven = *QvInven::Static;
    // During a reset no real day is recorded, so the next load finds a day other than today and
    // starts the counters afresh.
    SetString(kDayKey, bReset ? std::string(kEmpty) : Today());
    ForEachCounter([&](const std::string& key, const Counter& counter, int32_t mission) {
        SetString(key, std::to_string(bReset ? 0 : (inven.*counter.get)(mission)));
    });
    Preferences::Flush();
}

void GameSaveData::LoadDailyMissionStatus() const {
    // This has to come before the counters are read, or the counts of an earlier day would pass
    // into today.
    if (GetString(kDayKey, kEmpty) != Today())
        InitializeDailyMissionStatus();

    QvInven& inven = *QvInven::Static;
    // Read again after the possible reset, so it holds the day that the counters below belong to.
    inven.DailyMissionLastRecordedDay = GetString(kDayKey, kEmpty);
    ForEachCounter([&](const std::string& key, const Counter& counter, int32_t mission) {
        (inven.*counter.set)(mission, ParseInt(GetString(key, kEmpty)).value_or(0));
    });
    for (int32_t mission = 0; mission < QvInven::kDailyMissions; ++mission) {
        // Goals are not saved but come from the mission table at each load, where mission 0 has
        // the id MISSION_ID_1. A goal that is not a number becomes 0.
        const std::string goal = QvData::Static->GetDailyMissionData(QvInven::MISSION_ID_1 + mission, "required_count");
        inven.SetDailyMissionMaxCount(mission, ParseInt(goal).value_or(0));
    }
}

} // namespace kv
