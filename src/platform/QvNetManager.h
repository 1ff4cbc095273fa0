#pragma once

#include "framework/JxState.h"
#include "server/protocol/Codes.h"
#include "server/protocol/Records.h"

namespace kv {

class QvServer;
class QvUITextFromTable;

enum class NetManagerState : int32_t {
    START,
    GUEST_CONNECT_TRY,
    GPGS_CONNECT_TRY,
    APPLE_CONNECT_TRY,
    FACEBOOK_CONNECT_TRY,
    SERVER_CONNECT_TRY,
    SERVER_DATA_EXIST_CHECK,
    CLOUD_DATA_GET,
    CLOUD_VS_LOCAL_DATA_COMPARE,
    USER_DATA_SYNC_TRY,
    FINISH,
    // Failures are final: another attempt takes a new start of the loading scene.
    CONNECT_FAIL,
    USERAUTH_FAIL,
    CLOUD_FAIL,
    GUEST_FAIL,
    GPGS_FAIL,
    APPLE_FAIL,
    FACEBOOK_FAIL,
};

// The login manager. On the loading screen it signs the player in and fetches the account; afterwards it is the one
// door to the game server. It lives until "EVENT_GO_BACK_TO_TITLE".
class QvNetManager : public JxState<NetManagerState>, public Published<QvNetManager> {
    DECLARE_COMPONENT(QvNetManager, JxState<NetManagerState>);

public:
    using State = NetManagerState;

    static constexpr float TIMEOUT = 60.0f; // of a platform's sign-in
    static constexpr const char* kGuestIdKey = "IOS_GUID_NEWGUID";
    static constexpr const char* kLoggedOutKey = "STATE_LOG_OUT";

    // The login (QvNetManager.cpp)

    // Lasts until the login has finished, and shows its failure meanwhile. Start it on this component.
    Routine CoroutineNetworkConnectCheck();

    const std::optional<QwSocket::UserAuth>& GetUserAuth() const;
    std::string GetAccountId() const; // empty before the login
    uint32_t GetAccountIdx() const;   // 0 before the login

    static std::string GetStringLastLoginPlatformType();
    static void SetStringLastLoginPlatformType(const std::string& platformType);
    static void FacebookLoginFailOtherPlatformStartLogin();
    void SetCurrentLoginInfo(std::string platformType, std::string token, std::string userName);
    void SetFacebookLoginFail();
    void SetCurrentFacebookRegistIng(bool linking) { m_bCurrentFacebookRegistIng = linking; }
    bool GetCurrentFacebookRegistIng() const { return m_bCurrentFacebookRegistIng; }

    // These upload the local record and inventory over the server's.
    Routine CoAwaitSaveDataToServer();
    Routine CoSaveDataToServer();
    void StartCoSaveDataToServer();

    // The message popup and the logout (QvNetManagerPopup.cpp). A popup that is shown keeps its message.
    void MsgPopupOpen(const std::string& text);
    void MsgPopupOpen(int32_t stringId);
    void MsgPopupOpenOkCancel(int32_t stringId);
    void ON_CLICK_QUIT();
    void ON_CLICK_CANCEL();
    void ON_CLICK_CANCEL_LOGOUT();
    void ON_CLICK_LOGOUT();

    // The request fronts (QvNetManagerFronts.cpp). Each starts one operation of QvServer and returns; the answer comes
    // as an "EVENT_NET_RECEIVE_" event.
    void Send_GetDailyReward();
    void Send_GetTreasure(uint32_t uiCurStage);
    void Send_GetRewardTreasure(uint32_t uiCurStage);
    void Send_DailyMissionStatus();
    void Send_DailyMissionProgress(uint32_t uiMissionIndex, uint32_t uiCnt);
    void Send_DailyMissionReward(uint32_t uiMissionIndex);
    void RequestServerConfirm(UserItemAction container);
    void GetInboxList();
    void GetInboxItem(uint64_t idx);
    void GetSocialFriendList_ByPlatformIdList(std::vector<std::string> platform_ids);
    void GetGetSocialFriendList_ByRandom();
    void GetSocialBorrow();
    void SetSocialBorrow();
    // Sends the hero that the player chose as their portrait; the record takes it once the server has.
    void SetPortrait(int32_t portrait);
    int32_t GetUserPortrait() const;

    // For callers that wait for the outcome.
    Task<> GetAttendAsync();
    Task<> GetTreasure(uint32_t uiCurStage);
    Task<> GetInboxListAsync();
    Task<> RequestServerConfirmAsync(UserItemAction container);
    Routine CoRequestServerConfirm(UserItemAction container);

    // Linked platforms (QvNetManagerLinking.cpp)
    void PlatformConnectInfo();
    void OtherPlatformRegist(std::string platformType, std::string token, Callback<bool> callback = {});

    std::string userId; // for the developers' login only
    std::string accountId;
    uint32_t accountIdx = 0;
    std::string serverUrl;
    Ref<QvServer> m_server;

    bool m_connectedGoogle = false;
    bool m_connectedFacebook = false;
    bool m_connectedApple = false;

    std::string m_currentLoginPlatformType;
    std::string m_currentLoginToken; // a secret: never log it
    std::string m_currentLoginUserName;

private:
    struct PlatformLogin {
        std::string token; // empty until the platform has signed the player in
        std::string userName;
    };

    void OnCreate() override;
    void OnStart() override;
    void EVENT_NET_MANAGER_CHANGE_STATE(State next);
    void EVENT_NET_MANAGER_CHANGE_STATE_AND_NEXT(State next);
    void EVENT_GO_BACK_TO_TITLE();

    Routine START_STATE();
    Routine GUEST_CONNECT_TRY_STATE();
    Routine GPGS_CONNECT_TRY_STATE();
    Routine APPLE_CONNECT_TRY_STATE();
    Routine FACEBOOK_CONNECT_TRY_STATE();
    Routine SERVER_CONNECT_TRY_STATE();
    Routine SERVER_DATA_EXIST_CHECK_STATE();
    Routine USER_DATA_SYNC_TRY_STATE();

    Routine AwaitSignIn(std::string platformType, State failure, PlatformLogin (*poll)());
    Routine RunLoginStep(Routine step);
    Routine LogInToServer();
    Routine TakeOrResetRecord();
    Routine UploadNewRecord();
    Routine ReadLiveFeatures();
    void ShowFailure();
    bool ShowPopup(bool withCancel);
    void HidePopup();

    Routine CoGetDailyReward();
    Routine CoGetTreasure(uint32_t uiCurStage);
    Routine CoGetRewardTreasure(uint32_t uiCurStage);
    Routine CoGetDailyMissionStatus();
    Routine CoSendDailyMissionProgress(uint32_t uiMissionIndex, uint32_t uiCnt);
    Routine CoGetDailyMissionReward(uint32_t uiMissionIndex);
    Routine CoGetInboxList();
    Routine CoGetInboxItem(uint64_t idx);
    Routine CoGetSocialFriendList_ByPlatformIdList(std::vector<std::string> platform_ids);
    Routine CoGetSocialFriendList_ByRandom();
    Routine CoGetSocialBorrow();
    Routine CoSetSocialBorrow();
    Routine CoSetPortrait(int32_t portrait);

    Routine CoPlatformConnectInfo();
    Routine CoOtherPlatformRegist(std::string platformType, std::string token, Callback<bool> callback);
    Routine Link(std::string platformType, std::string token, Callback<bool> callback);
    Routine RegisterLogin(std::string platformType, std::string token);

    Ref<Node> m_objPopupMsg;
    Ref<Node> m_objButtonOk;
    Ref<Node> m_objButtonOkCancel;
    Ref<QvUITextFromTable> m_textMsg;

    bool m_bCurrentFacebookRegistIng = false;
    std::string m_registPlatformType;
    std::string m_registToken;
    std::vector<std::string> m_ListMyRegistPlatforms;
    std::vector<std::string> m_ListMyPlatformsIds;
};

} // namespace kv
