#pragma once

#include "engine/time/DateTime.h"
#include "sdk/SystemLanguage.h"
#include "server/CallPolicy.h"
#include "server/status/ServiceAddresses.h"

namespace kv {

class Popup_QZK;

// The client of the status board, which says whether the service is open and where its game server is. It asks when
// it wakes, every ten minutes and on each return to the foreground.
class QzkMgr : public Component, public Published<QzkMgr> {
    DECLARE_COMPONENT(QzkMgr, Component);

public:
    enum class eQZKStatus : int32_t { None = -10, NetError = -3, Error = -2, Normal = 0, Maintenance = 1, Update = 2 };

    // One text for each of the game's languages.
    struct LocalizedMessage {
        std::string en, jp, ko, zh, es, fr, it, de, pt, tr, ar;
    };

    struct MessageStruct {
        int32_t ssn = 0;
        std::string bundleid;
        int32_t market = 0;
        std::string version;
        int32_t status = 0; // an eQZKStatus
        std::string serverurl;
        std::string marketurl;
        LocalizedMessage market_msg;
        LocalizedMessage uc_msg; // a pattern of the start {0} and the end {1}
        std::string uc_sdate;    // in UTC, unlike the game server's dates
        std::string uc_edate;
        std::string created_at;
        std::string updated_at;
    };

    struct QZKDataStruct {
        int32_t status = 0;
        MessageStruct message;
    };

    eQZKStatus GetCurrentQzkStatus() const { return m_eQzkStatus; }
    std::string GetServerUrl() const;
    std::string GetQZKUrl() const { return BoardAddress(m_qzkServer); }

    // These three come from outside: show the texts through Format, and never hand the address to a shell.
    const std::string& GetStoreUpdateUrl() const { return m_strStoreUpdateUrl; }
    const std::string& GetMaintenanceMsg(SystemLanguage language) const;
    const std::string& GetUpdateMsg(SystemLanguage language) const;

    void Retry();

    // What the board's answer does, once it has one.
    void ReadQZK(const QZKDataStruct& answer);

    // "MM-dd HH:mm" on the device's clock. Throws for a text that is no date.
    static std::string ConvertUtcToLocalTime(const std::string& text);

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void EVENT_GO_BACK_TO_TITLE();

    void Initialize();
    void SetQzkRequestData();
    void ResumeCheck();

    Routine CoroutineCheckQZKStateEveryMinute();
    Routine CoroutineCheckQzkStatus();
    Routine CoroutineCheckMaintenanceStartTime();
    Task<> GetQzk(std::string uri);
    Task<std::optional<QZKDataStruct>> GetRequest(std::string uri);

    void SetQzkRequestResultData(const QZKDataStruct& answer);
    void OpenService(const MessageStruct& entry);
    void HoldService(eQZKStatus status, const std::string& start = "", const std::string& end = "");
    void OpenPopup(eQZKStatus status, const std::string& start, const std::string& end);
    void ClosePopup();

    Ref<Popup_QZK> m_scriptPopup;

    eQZKStatus m_eQzkStatus = eQZKStatus::None;
    bool bAfterSuccessed = false; // from the first normal answer on, checks run unseen
    QZKDataStruct m_QZKRequestResultData;
    std::string m_strStoreUpdateUrl;
    std::string m_strServerUrl;
    DateTime m_localTime_MaintenanceStart;
    CallPolicy policy;

    SERVER_LOCATION m_qzkServer = SERVER_LOCATION::REL;
    SERVER_LOCATION m_gameServer = SERVER_LOCATION::REL;
    bool IsQZKSkipTest = false;
    std::string m_strQZKRequestBaseUrl;
    std::string m_strQZKRequestUrl;
    std::string m_strSSNCode = "8";
    std::string m_strMarketCodeGooglePlay = "1";
    std::string m_strBundleID_AOS;

public:
    // Nothing reads these.
    static constexpr float QZK_TIMEOUT = 15.0f;
    static constexpr int32_t QZK_STATUS_REQUEST_RETRY_COUNT = 2;
    static constexpr float LOBBY_QZK_STATUS_CHECK_LOOP_TIME = 180.0f;
    int32_t m_iRetryCnt = 0;
    std::string m_strMarketCodeAppStore = "2";
    std::string m_strBundleID_IOS;
    DateTime m_localTime_MaintenanceEnd;
};

} // namespace kv
