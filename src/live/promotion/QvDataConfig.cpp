/*
 * Fetches the remote promotion configuration, parses it into an XML tree and turns parts of that
 * tree into event records, attendance rewards and log lines. Load builds the tree; the Apply
 * methods and LogEventNodes then read it through Nodes and the small text helpers, which turn
 * missing tags into plain defaults. While there is no root element the readers find no nodes, yet
 * ApplyEvent still resets the event manager and ApplyDisplayKnight still clears its list.
 */
#include "live/promotion/QvDataConfig.h"

#include "data/QvData.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/LogMgr.h"
#include "live/events/EventMgr.h"
#include "sdk/Device.h"

namespace kv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string TextOf(const XmlNode& node, std::string_view child) {
    const XmlNode* found = node.Child(child);
    return found ? std::string(Trim(found->InnerText())) : "";
}

// The fallback covers a missing tag as well as text that ParseInt rejects.
int32_t NumberOf(const XmlNode& node, std::string_view child, int32_t fallback = 0) {
    return ParseInt(TextOf(node, child)).value_or(fallback);
}

// "0", like any other text that is no date, stands for none.
std::vector<DateTime> TimesOf(const XmlNode& node, std::string_view child) {
    std::vector<DateTime> times;
    // Each piece yields one entry, so positions survive: of three pieces with a bad middle one,
    // the second time is DateTime::Min() and the third stays third.
    for (const std::string& text : Split(TextOf(node, child), ","))
        times.push_back(DateTime::ParseExact(Trim(text), "yyyyMMddHHmmss").value_or(DateTime::Min()));
    return times;
}

Event_Info ReadEvent(const XmlNode& node) {
    // The initialisers must keep the order in which Event_Info declares its fields. A missing
    // EVENT_LEVEL_MAX leaves the struct's own default, where the other numbers fall back to 0.
    return {.EventNameID = TextOf(node, "EVENT_NAME_ID"),
            .ListStartTime = TimesOf(node, "EVENT_START_TIME"),
            .ListEndTime = TimesOf(node, "EVENT_END_TIME"),
            .DisplayTime_1 = TextOf(node, "EVENT_TIME_DISPLAY_1"),
            .DisplayTime_2 = TextOf(node, "EVENT_TIME_DISPLAY_2"),
            .LevelMin = NumberOf(node, "EVENT_LEVEL_MIN"),
            .LevelMax = NumberOf(node, "EVENT_LEVEL_MAX", Event_Info().LevelMax),
            .EventValue = NumberOf(node, "EVENT_VALUE"),
            .ConditionFlag = NumberOf(node, "EVENT_CONDITION_FLAG"),
            .TargetContries = TextOf(node, "EVENT_TARGET_COUNTRY")};
}

} // namespace

Task<std::shared_ptr<Texture>> QvDataConfig::RequestImage(std::string address) {
    return Http::DownloadTexture(std::move(address));
}

Routine QvDataConfig::LoadAppLinkImage() {
    try {
        // The member is assigned only after the download succeeds, so a failure leaves the earlier
        // picture in place.
        textureAppLink = co_await RequestImage(appLinkImageUrl);
    } catch (const HttpError& error) {
        Log::Warning("The app link's picture could not be fetched: {}", error.what());
    }
}

Routine QvDataConfig::Load() {
    if (!sdk::Device::IsInternetReachable())
        co_return;
    try {
        const std::string events = co_await Http::Send({.url = Settings::Get("promotion.event_config")});
        // The reply is dropped, but a failure here still throws past Parse, so readDone means that
        // both requests succeeded.
        co_await Http::Send({.url = Settings::Get("promotion.knight_status")});
        Parse(std::string_view(events).substr(events.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
        readDone = true;
    } catch (const HttpError& error) {
        Log::Warning("The remote configuration could not be fetched: {}", error.what());
    }
}

void QvDataConfig::CheckVersion(std::string_view local, std::string_view server) {
    versionINT = ToINT(local);
    if (versionINT < ToINT(server))
        JxEventListener::Broadcast("EVENT_UPDATE_APP");
}

std::vector<const XmlNode*> QvDataConfig::Nodes(std::string_view group, std::string_view name) const {
    // A missing root or group gives an empty list, so callers loop without a check. The pointers
    // refer into the parsed tree and own nothing.
    const XmlNode* holder = GetRootElement() ? GetRootElement()->Child(group) : nullptr;
    return holder ? holder->Descendants(name) : std::vector<const XmlNode*>();
}

std::vector<Event_Info> QvDataConfig::ApplyEvent() const {
    EventMgr::Instance()->InitEvent();
    std::vector<Event_Info> events;
    for (const XmlNode* node : Nodes("EVENT_ROOT", "EVENT_NODE")) {
        // The type only filters: a node whose type names no eEVENT is dropped, and ReadEvent does
        // not record the type of the others.
        if (ParseEnum<eEVENT>(TextOf(*node, "EVENT_TYPE")))
            events.push_back(ReadEvent(*node));
    }
    return events;
}

void QvDataConfig::ApplyAttendance() const {
    if (!GetRootElement())
        return;
    EventMgr& events = *EventMgr::Instance();
    // This searches the whole tree, and of several such elements the last one wins.
    for (const XmlNode* node : GetRootElement()->Descendants("USE_ATTENDANCE_SYSTEM"))
        events.AttendanceSystemCondition = Trim(node->InnerText());
    for (const XmlNode* node : Nodes("ATTENDANCE", "REWARD_NODE")) {
        const int32_t day = NumberOf(*node, "REWARD_DAY");
        // An unknown type does not drop the day; it is added as UNKNOWN.
        const eREWARD_TYPE kind = ParseEnum<eREWARD_TYPE>(TextOf(*node, "REWARD_TYPE")).value_or(eREWARD_TYPE::UNKNOWN);
        events.AddAttendanceData(day, {day, kind, NumberOf(*node, "REWARD_SUB_ID"), NumberOf(*node, "REWARD_AMOUNT")});
    }
}

void QvDataConfig::ApplyDisplayKnight() const {
    QvData::Static->listDisplayKnightStatus.clear();
    for (const XmlNode* node : Nodes("KNIGHT_STATUS", "KNIGHT_NODE")) {
        LogMgr::Instance()->LogFormat("Knight {0}: display level {1}, new {2}", NumberOf(*node, "KNIGHT_ID"),
                                      NumberOf(*node, "KNIGHT_DISPLAY_LEVEL"), NumberOf(*node, "KNIGHT_NEW"));
    }
}

void QvDataConfig::LogEventNodes() const {
    for (const XmlNode* node : Nodes("EVENT_ROOT", "EVENT_NODE"))
        LogMgr::Instance()->Log(node->InnerText());
}

} // namespace kv
