/*
 * Reads the device's clock and counts down to the end of the day. Instance creates the component
 * and starts its countdown, which refreshes the remaining hour, minute and second at each step and
 * finally broadcasts the new day.
 */
#include "framework/TimeMgr.h"

#include "engine/time/Calendar.h"
#include "framework/JxEventListener.h"

namespace kv {
namespace {

constexpr int32_t kSecondsPerDay = 24 * 60 * 60;

int64_t WholeSeconds(TimeSpan span) {
    // Drops the fraction: 1.9 seconds count as 1.
    return span.ticks / TimeSpan::kTicksPerSecond;
}

const NameInCode kHost("TimeMgr");

} // namespace

COMPONENT(TimeMgr, METHOD(EVENT_ANOTHER_DAY_BEGUN))

Ref<TimeMgr> TimeMgr::Instance() {
    if (!instance) {
        const Ref<Node> host = Node::Create(kHost.text);
        host->KeepAcrossScenes();
        instance = host->Add<TimeMgr>();
        instance->StartCountDown();
    }
    return instance;
}

std::string TimeMgr::GetYearMonthDay() const {
    return Calendar::Now().ToString("yyyyMMdd");
}

std::string TimeMgr::GetCurrentDate() const {
    return Calendar::Now().ToString("yyyy-MM-dd HH:mm:ss tt");
}

int32_t TimeMgr::GetHour() const {
    return Calendar::Now().Hour();
}

int32_t TimeMgr::GetMinute() const {
    return Calendar::Now().Minute();
}

int32_t TimeMgr::GetSecond() const {
    return Calendar::Now().Second();
}

int64_t TimeMgr::GetElasedSeconds(DateTime from, DateTime to) {
    return WholeSeconds(to - from);
}

// At 23:59:30 this gives 86400 - 86370 = 30. It also overwrites the field that CountDown is using,
// so a call sets a running countdown right by the clock.
int32_t TimeMgr::GetRemainSecondsOfToday() {
    m_iRemainTime = kSecondsPerDay - int32_t(WholeSeconds(Calendar::Now().TimeOfDay()));
    return m_iRemainTime;
}

void TimeMgr::StartCountDown() {
    // Must come first, since CountDown starts from the value stored here.
    GetRemainSecondsOfToday();
    RestartRoutine(&TimeMgr::CountDown);
}

void TimeMgr::EVENT_ANOTHER_DAY_BEGUN() {
    m_iRemainTime = kSecondsPerDay;
    RestartRoutine(&TimeMgr::CountDown);
}

Routine TimeMgr::CountDown() {
    while (m_iRemainTime >= 0) {
        const TimeSpan left = TimeSpan::FromSeconds(--m_iRemainTime);
        m_iRemainHour = left.Hours();
        m_iRemainMinute = left.Minutes();
        m_iRemainSecond = left.Seconds();
        co_await Seconds(1);
    }
    JxEventListener::Broadcast("EVENT_ANOTHER_DAY_BEGUN");
}

} // namespace kv
