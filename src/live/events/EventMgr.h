#pragma once

#include "engine/Engine.h"
#include "engine/time/DateTime.h"
#include "live/rewards/RewardType.h"
#include "server/protocol/Records.h"

namespace kv {

enum class eEVENT : int32_t { SALE_GOLD, SALE_GEM, EXP_DOUBLE, GEM_DOUBLE, GOLD_DOUBLE, SALE_HERO, BOSS_MATCH, END };

// One scheduled window of one kind of event. Its times are the device's local ones.
struct EventContainer {
    // Throws std::invalid_argument for a date that cannot be read.
    explicit EventContainer(const QwSocket::AdminEvent& event);
    EventContainer(uint64_t idx, DateTime start, DateTime end, int32_t levelMin, int32_t levelMax, int32_t flag,
                   std::string countries);

    bool operator==(const EventContainer&) const = default;

    uint64_t idx = 0;
    DateTime StartTime;
    DateTime EndTime;
    int32_t LevelMin = 0; // the window has no level rule when either is 0
    int32_t LevelMax = 1000000;
    int32_t ConditionFlag = 0;
    std::string TargetContries;
};

// An event as the remote configuration defines it.
struct Event_Info {
    std::string EventNameID;
    std::vector<DateTime> ListStartTime, ListEndTime;
    std::string DisplayTime_1, DisplayTime_2;
    int32_t LevelMin = 0;
    int32_t LevelMax = 1000000;
    int32_t EventValue = 0;
    int32_t ConditionFlag = 0;
    std::string TargetContries;
};

struct AttendanceRewardInfo {
    int32_t m_iDay = 0; // from 1
    eREWARD_TYPE m_eRewardType = eREWARD_TYPE::UNKNOWN;
    int32_t m_iSubID = 0; // a coupon's level
    int32_t m_iAmount = 0;
};

// The registry of the timed events that the server has scheduled, and of the player's attendance track.
class EventMgr : public Component {
    DECLARE_COMPONENT(EventMgr, Component);

public:
    static constexpr int32_t kAttendanceDays = 6;

    static Ref<EventMgr> Instance(); // made on first use, and kept across scenes

    void SetEvents(const QwSocket::AdminEventResponse& response);
    void InitEvent();
    void AddEventData(eEVENT event, EventContainer window);
    void RemoveEventData(eEVENT event, const EventContainer& window);

    // Also drops windows that can never apply again, and raises "EVENT_EVENT_OPEN" or "EVENT_EVENT_CLOSE" on a change.
    bool IsEventOpen(eEVENT event);
    void StartCheckStatus(); // (re)starts the poll, which examines one kind a second

    // Unlike IsEventOpen this is true for a player who has yet to reach the window's levels.
    bool IsShowEventPopup(eEVENT event) const;

    // Of the window that applies now; the minimum date when none does.
    DateTime GetStartTime(eEVENT event) const;
    DateTime GetEndTime(eEVENT event) const;

    std::string GetDisplayTime_1(eEVENT event) const; // the term; empty when no window is running
    std::string GetDisplayTime_2(eEVENT event) const; // the levels that take part

    static bool IsDoubleEvent(eEVENT event);
    static bool IsShowRegister(); // true once per local save, for a guest

    static bool CheckCountryCondition(int32_t iFlag, const std::string& strTargetContries);
    static bool IsLevelExceeded(int32_t iLevelMin, int32_t iLevelMax);
    static bool IsEventTimeAllowed(DateTime start, DateTime end);
    static bool IsBetweenStartEnd(DateTime start, DateTime end);

    bool IsUseAttendanceSystem() const;
    void SetAttendanceStatus(int32_t dayIndex, int32_t rewarded);
    void SetAttendRewardList(const QwSocket::AdminAttendResponse& response);
    void AddAttendanceData(int32_t day, const AttendanceRewardInfo& info); // a known day keeps its entry
    bool HaveAttendReward() const;
    const AttendanceRewardInfo* GetAttendanceRewardInfo(int32_t day) const;

    // The status holds for the game day on which it was read; a claim that succeeds marks today taken in it.
    bool IsAttendanceStatusOfToday() const;
    // The knight on the track's knight days: the strongest that the princess level allowed when the track was first
    // drawn after the status was read, so that a level gained meanwhile changes no picture.
    int32_t PicturedKnight();

    int32_t HeroSaleRate = 20; // percent
    std::map<eEVENT, Event_Info> dicEventInfo;

    std::string AttendanceSystemCondition = "1";
    int32_t AttendanceDay = -1; // today's slot
    bool RewardedToday = false;
    std::map<int32_t, AttendanceRewardInfo> dicAttendanceReward;

private:
    void Announce(eEVENT event, bool open);
    Routine Poll();
    const EventContainer* FirstWindow(eEVENT event, bool (*matches)(const EventContainer&)) const;

    std::map<eEVENT, std::vector<EventContainer>> m_dicEventContainer;
    std::vector<eEVENT> m_listOpenEvent;
    DateTime attendanceStatusUntil; // the day change after its reading, in UTC
    int32_t picturedKnight = 0;     // none chosen yet
};

} // namespace kv
