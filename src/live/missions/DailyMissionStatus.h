/*
 * Holds one reading of the missions as three parallel arrays of counts, goals and reward flags,
 * filled from the numbered fields of a server record. DailyMissionMgr keeps one as its state and
 * builds others from later answers to compare with it or to read their flags.
 */
#pragma once

#include "server/protocol/Records.h"

#include <array>

namespace kv {

// The values serve as indices into the counters and the panel's rows, as offsets to the notices
// and the table's rows, and plus 1 as the protocol's numbers. ALL_CLEAR has to stay last, since
// loops over the single missions stop at it.
enum class eDAILY_MISSION : int32_t { KNIGHT_GET, USE_PRINCESS_SKILL, STAGE_CLEAR, ALL_CLEAR };

inline constexpr size_t kMissionCount = 4;

// Today's counters of the four missions, by eDAILY_MISSION. An index outside them reads as nothing, and takes nothing.
struct DailyMissionStatus {
    explicit DailyMissionStatus(const QwSocket::UserMission& m)
        : DailyMissionStatus(m.mis_cnt1, m.mis_goal1, m.mis_reward1, m.mis_cnt2, m.mis_goal2, m.mis_reward2, m.mis_cnt3,
                             m.mis_goal3, m.mis_reward3, m.mis_cnt4, m.mis_goal4, m.mis_reward4) {}

    DailyMissionStatus(uint32_t cnt1, uint32_t goal1, uint32_t reward1, uint32_t cnt2, uint32_t goal2, uint32_t reward2,
                       uint32_t cnt3, uint32_t goal3, uint32_t reward3, uint32_t cnt4, uint32_t goal4, uint32_t reward4)
        : mis_cnt{cnt1, cnt2, cnt3, cnt4}, mis_goal{goal1, goal2, goal3, goal4},
          mis_reward{reward1, reward2, reward3, reward4} {}

    uint32_t GetProgress(size_t i) const { return i < kMissionCount ? mis_cnt[i] : 0; }
    uint32_t GetGoal(size_t i) const { return i < kMissionCount ? mis_goal[i] : 0; }
    // A goal of 0 counts as complete even with a count of 0.
    bool IsComplete(size_t i) const { return i < kMissionCount && mis_cnt[i] >= mis_goal[i]; }
    // Only a flag of exactly 1 means rewarded.
    bool GetRewarded(size_t i) const { return i < kMissionCount && mis_reward[i] == 1; }

    // A count above the goal is dropped.
    void SetProgress(size_t i, uint32_t count) {
        // The count is not cut down to the goal: with a goal of 5, a 7 leaves the old count
        // standing.
        if (i < kMissionCount && count <= mis_goal[i])
            mis_cnt[i] = count;
    }

    void SetRewarded(size_t i, bool rewarded) {
        if (i < kMissionCount)
            mis_reward[i] = rewarded ? 1 : 0;
    }

    bool IsDifferent(const DailyMissionStatus& other) const { return *this != other; }
    bool operator==(const DailyMissionStatus&) const = default;

    std::array<uint32_t, kMissionCount> mis_cnt, mis_goal, mis_reward;
};

} // namespace kv
