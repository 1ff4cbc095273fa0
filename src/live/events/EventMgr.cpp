/*
 * Keeps the windows of each kind of event, decides which kinds are open to this player, and holds
 * the state of the attendance track. SetEvents turns the server's records into windows.
 * IsEventOpen judges them by country, level and time, drops those that are over, and has Announce
 * broadcast any change from the last known answer. Poll asks about one kind after another, so that
 * changes are noticed when nobody else asks. The const queries read the same windows without
 * dropping or broadcasting anything.
 */
#include "live/events/EventMgr.h"

#include "data/GameSaveData.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/text/Format.h"
#include "engine/time/Calendar.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/QvApplication.h"
#include "live/GameDay.h"
#include "live/rewards/Goods.h"
#include "platform/QvNetManager.h"
#include "platform/services/QvPlatformPlugin.h"

namespace kv {
namespace {

constexpr int32_t kEveryCountry = 0;
constexpr int32_t kAllButListedCountries = -1;
constexpr int32_t kAllLevelsText = 10290;
constexpr std::string_view kTermPattern = "MM-dd HH:mm";

enum class Standing { Open, Coming, Gone };

// Only the upper level counts here. For levels 10 to 20, a player at 25 has outgrown the window,
// while one at 5 may still reach it.
bool IsOutgrown(const EventContainer& window) {
    return window.LevelMin > 0 && window.LevelMax > 0 && window.LevelMax < QvInven::Static->princessLevel;
}

// The first rule that fails decides, in the order country, level, time. For levels 10 to 20, a
// player at 25 gets Gone and one at 5 gets Coming, whatever the time.
Standing StandingOf(const EventContainer& window) {
    if (!EventMgr::CheckCountryCondition(window.ConditionFlag, window.TargetContries))
        return Standing::Gone;
    if (EventMgr::IsLevelExceeded(window.LevelMin, window.LevelMax))
        return window.LevelMax < QvInven::Static->princessLevel ? Standing::Gone : Standing::Coming;
    if (EventMgr::IsEventTimeAllowed(window.StartTime, window.EndTime))
        return Standing::Open;
    // The time rule has refused the window by now, so a start in the past means that the end is
    // reached or that a date is the minimum. At the very moment of the start the window is still
    // Coming, as both ends are exclusive.
    return Calendar::Now() > window.StartTime ? Standing::Gone : Standing::Coming;
}

bool AppliesNow(const EventContainer& window) {
    return StandingOf(window) == Standing::Open;
}

// Looks at the time alone, whereas AppliesNow also wants the country and the level to fit.
bool IsRunning(const EventContainer& window) {
    return EventMgr::IsEventTimeAllowed(window.StartTime, window.EndTime);
}

// Whether one of the windows is open. Those in front of it that are gone are dropped.
bool PruneUpToOpenWindow(std::vector<EventContainer>& windows) {
    for (auto window = windows.begin(); window != windows.end();) {
        const Standing standing = StandingOf(*window);
        if (standing == Standing::Open)
            return true;
        // A Coming window is stepped over and kept. Given Gone, Coming, Open, Gone, the first is
        // erased, the walk ends at the third, and the last remains for a later check.
        window = standing == Standing::Gone ? windows.erase(window) : std::next(window);
    }
    return false;
}

const NameInCode kHolder("EventMgr");

} // namespace

COMPONENT(EventMgr)

EventContainer::EventContainer(const QwSocket::AdminEvent& event)
    : idx(event.idx), StartTime(JxUtil::GetLocalTimeFromKoreanTime(event.start_date)),
      EndTime(JxUtil::GetLocalTimeFromKoreanTime(event.end_date)), LevelMin(event.level_min), LevelMax(event.level_max),
      ConditionFlag(event.condition), TargetContries(event.country) {}

EventContainer::EventContainer(uint64_t idx, DateTime start, DateTime end, int32_t levelMin, int32_t levelMax,
                               int32_t flag, std::string countries)
    : idx(idx), StartTime(start), EndTime(end), LevelMin(levelMin), LevelMax(levelMax), ConditionFlag(flag),
      TargetContries(std::move(countries)) {}

Ref<EventMgr> EventMgr::Instance() {
    static Ref<EventMgr> instance;
    if (!instance) {
        const Ref<Node> holder = Node::Create(kHolder.text);
        holder->KeepAcrossScenes();
        instance = holder->Add<EventMgr>();
    }
    return instance;
}

// Replaces the whole schedule. The clearing comes first, so a failed response leaves it empty.
// Windows that have yet to start are kept, and so are those for a higher level than the player's.
void EventMgr::SetEvents(const QwSocket::AdminEventResponse& response) {
    InitEvent();
    if (!response.success)
        return;
    for (const QwSocket::AdminEvent& event : response.events) {
        // The constructor throws for an unreadable date. Catching it for each event lets the rest
        // of the response load.
        try {
            EventContainer window(event);
            if (CheckCountryCondition(event.condition, event.country) && !IsOutgrown(window) &&
                Calendar::Now() <= window.EndTime)
                AddEventData(eEVENT(event.type), std::move(window));
        } catch (const std::invalid_argument& error) {
            Log::Warning("Dropped the server's event {}: {}", event.idx, error.what());
        }
    }
}

void EventMgr::InitEvent() {
    m_dicEventContainer.clear();
    // With the open kinds forgotten too, one that is still open under the new schedule is
    // announced again at its next check.
    m_listOpenEvent.clear();
}

void EventMgr::AddEventData(eEVENT event, EventContainer window) {
    m_dicEventContainer[event].push_back(std::move(window));
}

// Erases the first window that equals the given one in every field. Nothing is broadcast here: a
// closing that results from it is announced by the next IsEventOpen.
void EventMgr::RemoveEventData(eEVENT event, const EventContainer& window) {
    const auto listed = m_dicEventContainer.find(event);
    if (listed == m_dicEventContainer.end())
        return;
    if (const auto found = std::ranges::find(listed->second, window); found != listed->second.end())
        listed->second.erase(found);
    if (listed->second.empty())
        m_dicEventContainer.erase(listed);
}

bool EventMgr::IsEventOpen(eEVENT event) {
    bool open = false;
    if (const auto listed = m_dicEventContainer.find(event); listed != m_dicEventContainer.end()) {
        open = PruneUpToOpenWindow(listed->second);
        if (listed->second.empty()) {
            m_dicEventContainer.erase(listed); // The next check announces the closing.
            return false;
        }
    }
    // A kind without windows gets here as closed, which is how the closing is announced after its
    // entry was erased. This must stay behind all use of the iterator, since a listener may ask
    // again and change the map.
    Announce(event, open);
    return open;
}

// The list changes first, since a listener may ask again.
void EventMgr::Announce(eEVENT event, bool open) {
    // Nothing is broadcast while the answer matches the recorded one, so asking repeatedly about
    // an open event announces it once.
    if (open == (std::ranges::find(m_listOpenEvent, event) != m_listOpenEvent.end()))
        return;
    if (open)
        m_listOpenEvent.push_back(event);
    else
        std::erase(m_listOpenEvent, event);
    JxEventListener::Broadcast(open ? "EVENT_EVENT_OPEN" : "EVENT_EVENT_CLOSE", event);
}

void EventMgr::StartCheckStatus() {
    RestartRoutine(&EventMgr::Poll);
}

Routine EventMgr::Poll() {
    // There are seven kinds before END, so each has its turn about every seven seconds. When the
    // poll itself drops a kind's last window, the closing is announced one round later.
    for (int32_t kind = 0;; kind = (kind + 1) % int32_t(eEVENT::END)) {
        co_await RealSeconds(1);
        Guard([&] { IsEventOpen(eEVENT(kind)); }); // A listener's fault must not end the poll.
    }
}

// The result points into the stored list and holds only until that list changes, so callers read
// it at once and do not keep it. The test is a plain function pointer, which a lambda fits only if
// it captures nothing.
const EventContainer* EventMgr::FirstWindow(eEVENT event, bool (*matches)(const EventContainer&)) const {
    const auto listed = m_dicEventContainer.find(event);
    if (listed == m_dicEventContainer.end())
        return nullptr;
    const auto found = std::ranges::find_if(listed->second, matches);
    return found == listed->second.end() ? nullptr : &*found;
}

bool EventMgr::IsShowEventPopup(eEVENT event) const {
    const auto isAdvertised = [](const EventContainer& window) {
        // Time and standing are asked separately to let a player below the levels through:
        // StandingOf calls that Coming, just as it does a window that has yet to start, and
        // IsRunning rules out the latter.
        return IsRunning(window) && StandingOf(window) != Standing::Gone;
    };
    return FirstWindow(event, isAdvertised) != nullptr;
}

DateTime EventMgr::GetStartTime(eEVENT event) const {
    const EventContainer* window = FirstWindow(event, AppliesNow);
    return window ? window->StartTime : DateTime::Min();
}

DateTime EventMgr::GetEndTime(eEVENT event) const {
    const EventContainer* window = FirstWindow(event, AppliesNow);
    return window ? window->EndTime : DateTime::Min();
}

// Neither country nor level is considered, so the term can also be shown to a player whom the
// window does not admit.
std::string EventMgr::GetDisplayTime_1(eEVENT event) const {
    const EventContainer* window = FirstWindow(event, IsRunning);
    return window ? window->StartTime.ToString(kTermPattern) + " ~ " + window->EndTime.ToString(kTermPattern) : "";
}

std::string EventMgr::GetDisplayTime_2(eEVENT event) const {
    const EventContainer* limited = FirstWindow(event, [](const EventContainer& window) {
        // A running window without a level rule is passed over in favour of a later one that has
        // it. Levels 10 and 20 give "LV. 10 ~ 20".
        return IsRunning(window) && window.LevelMin != 0 && window.LevelMax != 0;
    });
    return limited ? Format("LV. {0} ~ {1}", limited->LevelMin, limited->LevelMax)
                   : QvData::Static->GetString(kAllLevelsText);
}

bool EventMgr::IsDoubleEvent(eEVENT event) {
    return event == eEVENT::EXP_DOUBLE || event == eEVENT::GEM_DOUBLE || event == eEVENT::GOLD_DOUBLE;
}

bool EventMgr::IsShowRegister() {
    if (!QvNetManager::Static || QvNetManager::GetStringLastLoginPlatformType() != QwSocket::PLATFORM_TYPE::GUEST)
        return false;
    int32_t& offered = QvApplication::Static->saveData->origin.guideRegister;
    if (offered != 0)
        return false;
    // The offer is recorded and saved before the caller hears of it, so asking already uses it up.
    // Ask only where the registration will really be shown.
    offered = 1;
    QvApplication::Static->Save();
    return true;
}

// A flag of 0 admits every country, -1 all but the listed ones, and any other value only the
// listed ones. When the platform reports no country, the player is admitted in each case.
bool EventMgr::CheckCountryCondition(int32_t iFlag, const std::string& strTargetContries) {
    if (iFlag == kEveryCountry)
        return true;
    const std::string country = QvPlatformPlugin::GetCountry();
    const bool listed = std::ranges::count(Split(strTargetContries, ","), country) > 0;
    return country.empty() || (iFlag == kAllButListedCountries ? !listed : listed);
}

// Both bounds belong to the range: with 10 to 20, levels 10 and 20 take part, while 9 and 21 do
// not.
bool EventMgr::IsLevelExceeded(int32_t iLevelMin, int32_t iLevelMax) {
    const int32_t level = QvInven::Static->princessLevel;
    return iLevelMin != 0 && iLevelMax != 0 && (level < iLevelMin || level > iLevelMax);
}

// The minimum date stands for a missing one, and a window that lacks either date is never allowed.
bool EventMgr::IsEventTimeAllowed(DateTime start, DateTime end) {
    return start != DateTime::Min() && end != DateTime::Min() && IsBetweenStartEnd(start, end);
}

bool EventMgr::IsBetweenStartEnd(DateTime start, DateTime end) {
    const DateTime now = Calendar::Now();
    return start < now && now < end;
}

bool EventMgr::IsUseAttendanceSystem() const {
    // The condition is text. Anything that does not parse as a number counts as 0 and turns the
    // system off.
    return ParseInt(AttendanceSystemCondition).value_or(0) > 0;
}

void EventMgr::SetAttendanceStatus(int32_t dayIndex, int32_t rewarded) {
    AttendanceDay = dayIndex;
    RewardedToday = rewarded == 1;
    attendanceStatusUntil = GameDay::NextChange();
    // Makes the next PicturedKnight call choose again. Until then the slots share one choice.
    picturedKnight = 0;
}

void EventMgr::SetAttendRewardList(const QwSocket::AdminAttendResponse& response) {
    if (!response.success)
        return;
    for (const QwSocket::AdminAttend& day : response.attends) {
        const eREWARD_TYPE kind = JxUtil::GetRewardTypeFromItemType(ItemType(day.item_type), day.item_id);
        AddAttendanceData(day.date_id, {day.date_id, kind, day.item_sub_id, day.item_qty});
    }
}

void EventMgr::AddAttendanceData(int32_t day, const AttendanceRewardInfo& info) {
    dicAttendanceReward.emplace(day, info);
}

bool EventMgr::HaveAttendReward() const {
    // Repeated days are stored once, so this counts different days without checking which ones
    // they are.
    return std::ssize(dicAttendanceReward) >= kAttendanceDays;
}

const AttendanceRewardInfo* EventMgr::GetAttendanceRewardInfo(int32_t day) const {
    const auto found = dicAttendanceReward.find(day);
    return found == dicAttendanceReward.end() ? nullptr : &found->second;
}

bool EventMgr::IsAttendanceStatusOfToday() const {
    return Calendar::UtcNow() < attendanceStatusUntil;
}

int32_t EventMgr::PicturedKnight() {
    if (picturedKnight == 0)
        picturedKnight = Goods::StrongestKnight();
    return picturedKnight;
}

} // namespace kv
