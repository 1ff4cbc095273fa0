/*
 * Runs the attendance, treasure and mission rewards, each in two steps. A claim function checks
 * the request and opens a row in the claim table; the matching completing function takes that row
 * out and records the reward with the day, stage or mission number kept in it, not with values
 * from the later request. Mission counts belong to one game day, so a new day starts them from 0
 * without any reset.
 */
#include "backend/Calendar.h"
#include "backend/GameTables.h"
#include "backend/rules/Rules.h"

#include <fmt/format.h>

#include <algorithm>

namespace kv::backend {
namespace {

constexpr int64_t kTreasureCapSeconds = 8 * kHour;
// Missions 1 to 3 advance by the game's own requests; mission 4 counts how many of those have
// reached their goal.
constexpr int64_t kCountedMissions = 3;
constexpr int64_t kAllClearMission = 4;

// The meaning depends on the action: a mission keeps its number in subject and its day in detail,
// while attendance keeps its day and treasure its stage in detail, with subject 0.
struct Claim {
    int64_t subject;
    int64_t detail;
};

// The game completes the claim that it made last.
Claim TakeLatestClaim(Call& call, Action action) {
    // Reads and removes in one statement, so no claim is completed twice. With claims 5 and 8
    // pending for the action, 8 is taken and 5 stays.
    SQLite::Statement row =
        call.store.Query("DELETE FROM claim WHERE idx = (SELECT max(idx) FROM claim WHERE account = ? AND action = ?) "
                         "RETURNING subject, detail",
                         call.account, action);
    RefuseUnless(row.executeStep());
    return {row.getColumn(0).getInt64(), row.getColumn(1).getInt64()};
}

// While rewarded is false, slot is the reward due next; once it is true, slot is the one already
// given. The defaults serve an account with no attendance yet.
struct Attendance {
    int64_t slot = 0;
    bool rewarded = false;
};

Attendance AttendanceOn(Call& call, int64_t day) {
    SQLite::Statement last =
        call.store.Query("SELECT slot, claimed_day FROM attendance WHERE account = ?", call.account);
    if (!last.executeStep())
        return {};
    const int64_t slot = last.getColumn(0).getInt64();
    if (last.getColumn(1).getInt64() >= day)
        return {slot, true};
    // Moves one slot on however many days were missed, and wraps around: with 7 rewards, slot 6 is
    // followed by 0.
    return {(slot + 1) % std::ssize(call.config.attendanceRewards), false};
}

struct Mission {
    int64_t count = 0;
    int64_t goal = 0;
    bool rewarded = false;
};

Mission MissionOn(Call& call, int64_t number, int64_t day) {
    // Mission 2 reads missionGoals[1]. Numbers from a request are range-checked by the callers, as
    // at() throws beyond the list.
    Mission mission{.goal = number == kAllClearMission ? kCountedMissions : call.config.missionGoals.at(number - 1)};
    SQLite::Statement row = call.store.Query(
        "SELECT count, rewarded FROM mission WHERE account = ? AND number = ? AND day = ?", call.account, number, day);
    if (row.executeStep()) {
        // A stored count may exceed the goal now configured: 10 against a goal of 5 reads as 5, so
        // that comparing count with goal for equality still works.
        mission.count = std::min(row.getColumn(0).getInt64(), mission.goal);
        mission.rewarded = row.getColumn(1).getInt() != 0;
    }
    return mission;
}

void SaveMission(Call& call, int64_t number, int64_t day, const Mission& mission) {
    call.store.Run("REPLACE INTO mission VALUES (?, ?, ?, ?, ?)", call.account, number, day, mission.count,
                   mission.rewarded);
}

void AdvanceMission(Call& call, int64_t number, int64_t steps) {
    const int64_t today = GameDay(call.now);
    Mission mission = MissionOn(call, number, today);
    // Further steps after the goal end here, so a mission adds to mission 4 at most once a day.
    if (mission.count == mission.goal)
        return;
    mission.count = std::min(mission.count + steps, mission.goal);
    SaveMission(call, number, today, mission);
    // With a goal of 5, a count of 4 and 3 steps, the count stops at 5 and mission 4 gains 1.
    // Excluding mission 4 itself ends the recursion.
    if (mission.count == mission.goal && number != kAllClearMission)
        AdvanceMission(call, kAllClearMission, 1);
}

int64_t RequestedMission(const Call& call) {
    return ReadNumber(call.body, "mis", 0, UINT32_MAX);
}

} // namespace

void OpenClaim(Call& call, Action completedBy, int64_t subject, int64_t detail) {
    call.store.Run("REPLACE INTO claim (account, action, subject, detail) VALUES (?, ?, ?, ?)", call.account,
                   completedBy, subject, detail);
}

void ClaimAttendance(Call& call) {
    const int64_t today = GameDay(call.now);
    RefuseUnless(!AttendanceOn(call, today).rewarded);
    OpenClaim(call, Action::AttendanceReward, 0, today);
}

void CompleteAttendance(Call& call) {
    const int64_t day = TakeLatestClaim(call, Action::AttendanceReward).detail;
    // Uses the day of the claim, so one completed after the day changes still counts for the day
    // it was made. If that day is already recorded, AttendanceOn returns the same slot and nothing
    // moves on.
    call.store.Run("REPLACE INTO attendance VALUES (?, ?, ?)", call.account, AttendanceOn(call, day).slot, day);
}

void ReportAttendance(Call& call) {
    const Attendance today = AttendanceOn(call, GameDay(call.now));
    call.answer["attend"] = {
        {"account_idx", call.account}, {"daily", today.slot}, {"daily_rewarded", today.rewarded ? 1 : 0}};
}

void ClaimTreasure(Call& call) {
    OpenClaim(call, Action::TreasureReward, 0, ReadNumber(call.body, "stage", 0, GameTables::Shipped().lastWave));
}

void CompleteTreasure(Call& call) {
    const int64_t stage = TakeLatestClaim(call, Action::TreasureReward).detail;
    // The box starts to fill again from the completion, not from the claim.
    call.store.Run("REPLACE INTO treasure VALUES (?, ?, ?)", call.account, call.now, stage);
}

void ReportTreasure(Call& call) {
    SQLite::Statement box = call.store.Query("SELECT started_at, stage FROM treasure WHERE account = ?", call.account);
    box.executeStep();
    // Time stops counting at 8 hours: after 10 hours, 36000 seconds read as 28800. A start later
    // than now reads as 0.
    call.answer["treasure"] = {
        {"account_idx", call.account},
        {"seconds", std::clamp<int64_t>(call.now - box.getColumn(0).getInt64(), 0, kTreasureCapSeconds)},
        {"stages", box.getColumn(1).getInt64()}};
}

void CountMission(Call& call) {
    const int64_t number = RequestedMission(call);
    const int64_t steps = ReadNumber(call.body, "cnt", 0, UINT32_MAX);
    // Mission 4 is refused, as it may advance only through AdvanceMission.
    RefuseUnless(number >= 1 && number <= kCountedMissions);
    AdvanceMission(call, number, steps);
}

void ClaimMission(Call& call) {
    const int64_t number = RequestedMission(call);
    RefuseUnless(number >= 1 && number <= kAllClearMission);
    const int64_t today = GameDay(call.now);
    const Mission mission = MissionOn(call, number, today);
    RefuseUnless(mission.count == mission.goal && !mission.rewarded);
    OpenClaim(call, Action::MissionReward, number, today);
}

void CompleteMission(Call& call) {
    const Claim claim = TakeLatestClaim(call, Action::MissionReward);
    // The day comes from the claim, so a late completion does not flag the new day's mission.
    call.store.Run("UPDATE mission SET rewarded = 1 WHERE account = ? AND number = ? AND day = ?", call.account,
                   claim.subject, claim.detail);
}

void ReportMissions(Call& call) {
    Json& record = call.answer["mission"] = {{"account_idx", call.account}};
    for (int64_t number = 1; number <= kAllClearMission; ++number) {
        const Mission mission = MissionOn(call, number, GameDay(call.now));
        record[fmt::format("mis_cnt{}", number)] = mission.count;
        record[fmt::format("mis_goal{}", number)] = mission.goal;
        record[fmt::format("mis_reward{}", number)] = mission.rewarded ? 1 : 0;
    }
}

// The game asks for the goods of every mission that it finds newly flagged, so no other pending one may be.
void ReportClaimedMission(Call& call) {
    // Must run first, as it replaces the whole mission entry. The flag is then set in the answer
    // alone; the store keeps the mission unrewarded until CompleteMission.
    ReportMissions(call);
    if (call.succeeded)
        call.answer["mission"][fmt::format("mis_reward{}", RequestedMission(call))] = 1;
}

} // namespace kv::backend
