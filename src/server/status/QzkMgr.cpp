/*
 * Polls a status board over HTTP and turns its answers into one state: either the service is open
 * and the game server's address is known, or play is held behind a popup. A loop starts a check
 * every ten minutes, and an answer goes through ReadQZK to OpenService or HoldService. Every check
 * shares bAfterSuccessed: until the first normal answer the player sees a spinner and is asked to
 * retry, and from then on a failed request passes silently. SetQzkRequestData has to build the
 * request address before the loop runs, which Retry does; ResumeCheck reuses the address as it
 * stands.
 */
#include "server/status/QzkMgr.h"

#include "data/QvData.h"
#include "engine/net/Http.h"
#include "engine/net/JsonRecord.h"
#include "engine/time/Calendar.h"
#include "framework/JxEventListener.h"
#include "platform/dialogs/Popup_QZK.h"
#include "sdk/Device.h"

namespace kv {

JSON_RECORD(QzkMgr::LocalizedMessage, en, jp, ko, zh, es, fr, it, de, pt, tr, ar)
JSON_RECORD(QzkMgr::MessageStruct, ssn, bundleid, market, version, status, serverurl, marketurl, market_msg, uc_msg,
            uc_sdate, uc_edate, created_at, updated_at)
JSON_RECORD(QzkMgr::QZKDataStruct, status, message)

namespace {

constexpr float kCheckInterval = 600.0f;
constexpr int64_t kWarningPeriod = 1800; // seconds before a maintenance
constexpr int64_t kWarningInterval = 20;
constexpr int32_t kMaintenanceWarningText = 90001;

DateTime ParseBoardDate(const std::string& text) {
    const std::optional<DateTime> utc = DateTime::Parse(text);
    // ReadQZK catches this type of exception and turns it into the Error state, so another type
    // thrown here would slip past it.
    if (!utc)
        throw std::invalid_argument("a date cannot be read");
    return Calendar::ToLocal(*utc);
}

std::string ShownDate(const std::string& text) {
    // An absent date stays empty instead of throwing, so a maintenance with no stated start or end
    // still opens its popup.
    return text.empty() ? "" : QzkMgr::ConvertUtcToLocalTime(text);
}

// A board that leaves a language out gives the English text in its place.
const std::string& InLanguage(const QzkMgr::LocalizedMessage& message, SystemLanguage language) {
    using enum SystemLanguage;
    using Message = QzkMgr::LocalizedMessage;
    using Entry = std::pair<SystemLanguage, std::string Message::*>;
    static constexpr Entry kTexts[] = {
        {Japanese, &Message::jp},   {Korean, &Message::ko},  {Chinese, &Message::zh}, {ChineseSimplified, &Message::zh},
        {Spanish, &Message::es},    {French, &Message::fr},  {Italian, &Message::it}, {German, &Message::de},
        {Portuguese, &Message::pt}, {Turkish, &Message::tr}, {Arabic, &Message::ar}};
    // English has no entry, so it takes the same way out as a language the game lacks. The test
    // for the end must come first, because `found` may not be dereferenced there.
    const auto* found = std::ranges::find(kTexts, language, &Entry::first);
    return found == std::end(kTexts) || (message.*found->second).empty() ? message.en : message.*found->second;
}

} // namespace

COMPONENT(QzkMgr, FIELD(m_scriptPopup), METHOD(EVENT_GO_BACK_TO_TITLE), PROBE(status, int32_t(self.m_eQzkStatus)))

void QzkMgr::OnCreate() {
    // A second instance removes itself before it touches the shared pointer, the listener or the
    // polling, so the first one keeps its state across scenes.
    if (Static) {
        node->Destroy();
        return;
    }
    Static = this;
    node->KeepAcrossScenes();
    // Must precede Initialize, which builds the request path from this id.
    m_strBundleID_AOS = m_strBundleID_IOS = sdk::Device::PackageId();
    Initialize();
    JxEventListener::AddListener("EVENT_GO_BACK_TO_TITLE", this);
}

void QzkMgr::OnPause(bool paused) {
    // Coming back to the foreground asks at once instead of waiting out the rest of the ten
    // minutes.
    if (!paused && !IsQZKSkipTest)
        ResumeCheck();
}

void QzkMgr::EVENT_GO_BACK_TO_TITLE() {
    node->Destroy();
}

void QzkMgr::Initialize() {
    m_strQZKRequestBaseUrl = GetQZKUrl();
    m_iRetryCnt = 0;
    m_strStoreUpdateUrl.clear();
    if (IsQZKSkipTest) {
        m_eQzkStatus = eQZKStatus::Normal;
        m_strServerUrl = GameServerAddress(SERVER_LOCATION::REL);
        return;
    }
    // For the REL location GetServerUrl returns an empty text from here until a normal answer
    // brings an address.
    m_strServerUrl.clear();
    Retry();
}

void QzkMgr::SetQzkRequestData() {
    // With the default codes the path after the base is 8, the package id, 1 and the app version,
    // in that order.
    m_strQZKRequestUrl = fmt::format("{}/{}/{}/{}/{}", m_strQZKRequestBaseUrl, m_strSSNCode, m_strBundleID_AOS,
                                     m_strMarketCodeGooglePlay, sdk::Device::AppVersion());
}

void QzkMgr::Retry() {
    SetQzkRequestData();
    RestartRoutine(&QzkMgr::CoroutineCheckQZKStateEveryMinute);
}

void QzkMgr::ResumeCheck() {
    // A local game server drops only these extra checks; the loop that Initialize starts runs all
    // the same.
    if (m_gameServer != SERVER_LOCATION::LOCAL)
        RestartRoutine(&QzkMgr::CoroutineCheckQZKStateEveryMinute);
}

std::string QzkMgr::GetServerUrl() const {
    // The board's address counts only for REL. With the skip flag set, Initialize has already
    // filled the member from the settings.
    return IsQZKSkipTest || m_gameServer == SERVER_LOCATION::REL ? m_strServerUrl : GameServerAddress(m_gameServer);
}

const std::string& QzkMgr::GetMaintenanceMsg(SystemLanguage language) const {
    return InLanguage(m_QZKRequestResultData.message.uc_msg, language);
}

const std::string& QzkMgr::GetUpdateMsg(SystemLanguage language) const {
    return InLanguage(m_QZKRequestResultData.message.market_msg, language);
}

std::string QzkMgr::ConvertUtcToLocalTime(const std::string& text) {
    return ParseBoardDate(text).ToString("MM-dd HH:mm");
}

Routine QzkMgr::CoroutineCheckQZKStateEveryMinute() {
    while (true) {
        co_await RestartRoutine(&QzkMgr::CoroutineCheckQzkStatus);
        co_await Seconds(kCheckInterval);
    }
}

Routine QzkMgr::CoroutineCheckQzkStatus() {
    // Callers see None while a check is under way, even if the one before it ended in Normal.
    m_eQzkStatus = eQZKStatus::None;
    m_iRetryCnt = 0;
    co_await GetQzk(m_strQZKRequestUrl);
}

// The address is taken by value: Retry may rewrite m_strQZKRequestUrl while this task is
// suspended, and a reference would then change under it.
Task<> QzkMgr::GetQzk(std::string uri) {
    while (true) {
        const auto spinner = bAfterSuccessed ? std::nullopt : std::optional(ePOPUP_PROCEEDING::QZK_CHECKING);
        const auto answer = co_await policy.Try<QZKDataStruct>([this, uri] { return GetRequest(uri); }, spinner);
        if (answer)
            ReadQZK(*answer);
        // Once the service has been open, a request without an answer is left to the next round of
        // the loop. Before that, the player is asked and the same address is tried again.
        if (answer || bAfterSuccessed)
            co_return;
        co_await policy.AskPlayerToRetry();
    }
}

Task<std::optional<QzkMgr::QZKDataStruct>> QzkMgr::GetRequest(std::string uri) {
    co_return FromJson<QZKDataStruct>(co_await Http::Send({.url = std::move(uri)}));
}

void QzkMgr::ReadQZK(const QZKDataStruct& answer) {
    // Stored before it is judged, so that the popup opened below already finds this answer's texts
    // through GetMaintenanceMsg and GetUpdateMsg.
    m_QZKRequestResultData = answer;
    try {
        SetQzkRequestResultData(answer);
    } catch (const std::invalid_argument& error) {
        Log::Warning("The status board's answer is faulty: {}", error.what());
        HoldService(eQZKStatus::Error);
    }
}

void QzkMgr::SetQzkRequestResultData(const QZKDataStruct& answer) {
    const MessageStruct& entry = answer.message;
    // The cast accepts any number, so the chain below must deal with unknown ones. A 7 ends in
    // Error, and so do a 0 without a server address and a 2 without a store address. A -3 holds
    // the service only before the first normal answer and is ignored afterwards.
    const auto status = eQZKStatus(entry.status);
    if (status == eQZKStatus::Normal && !entry.serverurl.empty()) {
        OpenService(entry);
    } else if (status == eQZKStatus::Maintenance) {
        HoldService(status, ShownDate(entry.uc_sdate), ShownDate(entry.uc_edate));
    } else if (status == eQZKStatus::Update && !entry.marketurl.empty()) {
        m_strStoreUpdateUrl = entry.marketurl;
        HoldService(status);
    } else if (status != eQZKStatus::NetError) {
        HoldService(eQZKStatus::Error);
    } else if (!bAfterSuccessed) {
        HoldService(status);
    }
}

void QzkMgr::OpenService(const MessageStruct& entry) {
    m_eQzkStatus = eQZKStatus::Normal;
    bAfterSuccessed = true;
    m_strServerUrl = entry.serverurl;
    ClosePopup();
    // Comes last because an unreadable date throws: ReadQZK then replaces the Normal set above
    // with Error and opens the popup again.
    if (!entry.uc_sdate.empty()) {
        m_localTime_MaintenanceStart = ParseBoardDate(entry.uc_sdate);
        RestartRoutine(&QzkMgr::CoroutineCheckMaintenanceStartTime);
    }
}

void QzkMgr::HoldService(eQZKStatus status, const std::string& start, const std::string& end) {
    m_eQzkStatus = status;
    OpenPopup(status, start, end);
}

void QzkMgr::OpenPopup(eQZKStatus status, const std::string& start, const std::string& end) {
    m_scriptPopup->OpenPopup(status, start, end);
}

void QzkMgr::ClosePopup() {
    m_scriptPopup->ClosePopup();
}

Routine QzkMgr::CoroutineCheckMaintenanceStartTime() {
    // A copy, so that the count and the notice keep to one start time even if a later answer
    // overwrites the member.
    const DateTime start = m_localTime_MaintenanceStart;
    // The clock is read once, in whole seconds; after that the count falls by one for each
    // one-second wait.
    int64_t remaining = (start - Calendar::Now()).ticks / TimeSpan::kTicksPerSecond;
    if (remaining < 0)
        co_return;
    const std::string notice =
        QvData::Static->GetString(kMaintenanceWarningText, start.ToString("HH"), start.ToString("mm"));
    while (true) {
        co_await Seconds(1);
        if (--remaining < 0)
            co_return;
        // The comparison is strict, so the first notice comes at 1780 seconds left, not at 1800,
        // then at 1760, 1740 and so on down to 0.
        if (remaining < kWarningPeriod && remaining % kWarningInterval == 0)
            JxEventListener::Broadcast("EVENT_NOTI_ALARM", notice);
    }
}

} // namespace kv
