#pragma once

#include "engine/core/UnderWay.h"
#include "server/CallPolicy.h"
#include "server/protocol/Auth.h"

namespace kv {

// The game's side of the game server, reached through QvNetManager. Unless it says otherwise, an operation tries ten
// times behind its spinner, then shows the network popup and starts over, until it has an answer to hand on. A
// refusal is an answer too. Operations under way end silently with the component.
class QvServer : public Component {
    DECLARE_COMPONENT(QvServer, Component);

public:
    // Login and the player's record (QvServer.cpp). Nothing can be asked before Create.
    Task<> Create(std::string serverUrl);
    Task<> Login();
    QwSocket::Reply<QwSocket::UserAuth> Authorize();

    Task<> GetPlayer();
    Task<> UpdatePlayer();
    const std::optional<QwSocket::UserPlayer>& GetUserPlayerInfo() const { return userPlayer; }
    bool IsExistPlayerData() const { return userPlayer && userPlayer->signed_; }
    bool IsNullPlayerData() const { return !userPlayer; }
    void SetPlayerDataFromServer();

    // After ten failures it hands the action to the network popup, which sends it again, and ends.
    Task<> RequestUpdateItem(UserItemAction container);
    // For the playtest's search for quiet moments, which the game never asks: the item changes between their post and
    // its end (the echo, the refusal, or the network popup), every post counted: the first of the confirmation
    // manager's, and each that the network popup sends again.
    int32_t ItemPostsUnderWay() const { return itemPostsUnderWay.Count(); }

    // The inventory (QvServerInventory.cpp)
    Task<> GetInven();
    Task<> UpdateInven(); // one attempt, whose failure is only logged

    // Live features and the server's tables (QvServerLive.cpp)
    Task<> GetAttend(std::optional<ePOPUP_PROCEEDING> spinner = {}); // the login's reading shows none
    Task<> RewardAttendDaily();
    Task<> GetTreasure(uint32_t uiCurStage);
    Task<> GetRewardTreasure(uint32_t uiCurStage);
    Task<> GetDailyMissionStatus();
    Task<> SendDailyMissionProgress(uint32_t uiMissionIndex, uint32_t uiCnt); // gives up silently after ten attempts
    Task<> GetDailyMissionReward(uint32_t uiMissionIndex);
    Task<> GetInboxList();
    Task<> GetInboxItem(uint64_t idx);
    Task<> GetSocialFriendList_ByPlatformIdList(std::vector<std::string> platform_ids);
    Task<> GetSocialFriendList_ByRandom();
    Task<> GetSocialBorrow();
    Task<> SetSocialBorrow(uint64_t friend_idx, int32_t point);
    Task<> UpdatePortrait(int32_t portrait);
    Task<> GetEvents();
    Task<> GetKnightOpen();
    Task<> GetAttendRewards();
    Task<> GetPromos();
    Task<> PlatformRegist(std::string platform_type, std::string token);

    // What the game does with each answer, once it has one: the operations above end in these.
    void ReadPlayer(const QwSocket::UserPlayer& answer);
    void ReadPortrait(const QwSocket::UserPlayer& answer);
    void ReadItemAction(const QwSocket::UserItemActionResponse& answer, const std::string& idempotencyKey);
    void ReadInven(const QwSocket::UserInven& userInven);
    void ReadAttend(const QwSocket::RewardAttendDailyResponse& answer);
    void ReadAttendReward(const QwSocket::RewardAttendDailyResponse& answer);
    void ReadTreasure(const QwSocket::RewardTreasureResponse& answer);
    void ReadTreasureReward(const QwSocket::RewardTreasureResponse& answer);
    void ReadMissions(const QwSocket::ResultMissionResponse& answer);
    void ReadMissionProgress(const QwSocket::ResultMissionResponse& answer);
    void ReadMissionReward(const QwSocket::ResultMissionResponse& answer);
    void ReadInbox(const QwSocket::UserInboxListResponse& answer);
    void ReadInboxItem(const QwSocket::UserInboxResponse& answer);
    void ReadPlatformFriends(const QwSocket::SocialFriendListResponse& answer);
    void ReadRandomFriends(const QwSocket::SocialFriendListResponse& answer);
    void ReadBorrowed(const QwSocket::SocialBorrowResponse& answer);
    void ReadBorrowing(const QwSocket::SocialBorrowResponse& answer);
    void ReadEvents(const QwSocket::AdminEventResponse& answer);
    void ReadKnightOpen(const QwSocket::AdminItemResponse& response);
    void ReadAttendRewards(const QwSocket::AdminAttendResponse& answer);

    // Between QvInven and the wire, for the developers' tools as well.
    static QwSocket::Reply<QwSocket::UserPlayer> UploadRecord(QwSocket::Auth& client);
    static void CopyRecord(const QwSocket::UserPlayer& player); // all but the grade
    static std::vector<UserItem> InventoryRows();               // all but the coupons

    std::unique_ptr<QwSocket::Auth> auth;
    std::optional<QwSocket::UserAuth> userAuth;
    std::string loginToken;

private:
    using SpinnerKey = std::optional<ePOPUP_PROCEEDING>;

    void OnStart() override;

    // The standard cycle around an attempt, which returns a QwSocket::Reply.
    template <class Attempt, class Record = typename decltype(std::declval<Attempt>()().Result())::value_type>
    Task<Record> Ask(std::string name, SpinnerKey spinner, Attempt attempt) {
        while (true) {
            TraceEntry(name);
            if (std::optional<Record> answer = co_await policy.Try<Record>(attempt, spinner)) {
                TraceAnswer(name, Loggable(*answer));
                co_return std::move(*answer);
            }
            co_await policy.AskPlayerToRetry();
        }
    }

    static void TraceEntry(std::string_view name);
    static void TraceAnswer(std::string_view name, std::string_view json);

    std::optional<QwSocket::UserPlayer> userPlayer;
    CallPolicy policy;
    UnderWay itemPostsUnderWay;
};

} // namespace kv
