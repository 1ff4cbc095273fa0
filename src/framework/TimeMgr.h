#pragma once

#include "engine/Engine.h"
#include "engine/time/DateTime.h"

namespace kv {

// The device's local day, and a countdown in game time to its end, which raises EVENT_ANOTHER_DAY_BEGUN once.
class TimeMgr : public Component {
    DECLARE_COMPONENT(TimeMgr, Component);

public:
    static Ref<TimeMgr> Instance(); // made on first use, and kept across scenes

    std::string GetYearMonthDay() const; // "20260301"
    std::string GetCurrentDate() const;
    int32_t GetHour() const;
    int32_t GetMinute() const;
    int32_t GetSecond() const;
    static int64_t GetElasedSeconds(DateTime from, DateTime to);

    int32_t GetRemainSecondsOfToday();
    void StartCountDown();
    int32_t RemainHour() const { return m_iRemainHour; }
    int32_t RemainMinute() const { return m_iRemainMinute; }
    int32_t RemainSecond() const { return m_iRemainSecond; }

    void EVENT_ANOTHER_DAY_BEGUN(); // not registered: the countdown ends at the first midnight

private:
    Routine CountDown();

    static inline Ref<TimeMgr> instance;

    int32_t m_iRemainTime = 0;
    int32_t m_iRemainHour = 0;
    int32_t m_iRemainMinute = 0;
    int32_t m_iRemainSecond = 0;
};

} // namespace kv
