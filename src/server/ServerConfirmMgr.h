#pragma once

#include "engine/Engine.h"
#include "engine/core/UnderWay.h"
#include "server/protocol/Records.h"

#include <map>

namespace kv {

class QvServer;

// The player's record as it stood at the start of a run, or at its last report.
struct PrincessInfo {
    int32_t level = 0;
    int64_t exp = 0;
    int64_t gold = 0;
    int64_t gem = 0;
    int32_t wave = 0;
    int32_t challenge1 = 0;
    int32_t challenge2 = 0;
    int32_t challenge3 = 0;
    int32_t challenge4 = 0;
    int32_t challenge5 = 0;
    std::vector<UserItem> items; // knights rescued since, which travel with the next report
};

// The road of every change of goods. The caller describes the change and applies nothing; once the server has
// confirmed it, "EVENT_RECEIVE_SERVER_CONFIRM" (ItemActionType, std::vector<UserItem>) brings the rows to whoever
// applies them. A refusal raises nothing. What changes during a run is applied at once, and reported afterwards.
class ServerConfirmMgr : public Component, public Published<ServerConfirmMgr> {
    DECLARE_COMPONENT(ServerConfirmMgr, Component);

public:
    void RequestServerConfirm(ItemActionType actionType, const UserItem& userItem);
    void RequestServerConfirm(ItemActionType actionType, std::vector<UserItem> userItemList);
    // Under a key of the caller's, which stays with the change however often it is sent, from one launch to the next.
    void RequestServerConfirm(UserItemAction action);

    // Lasts until the echo has been applied, the change refused, or the network popup opened. An empty key has one
    // chosen at the first post.
    Routine CoRequestServerConfirm(UserItemAction action);

    // `idempotencyKey` is the key that the change was sent under.
    void ReceiveUpdateItem(const QwSocket::UserItemActionResponse& response, const std::string& idempotencyKey = {});

    // A duplicate login: the server took nothing under that key, nor will it under this login.
    void ReceiveLockOut(const std::string& idempotencyKey);

    enum class Answer { Confirmed, Refused, LoggedInElsewhere };
    // `then` hears the first answer to the change sent under that key, before the echo is applied; whichever run
    // brings it, the first or a resend from the network popup.
    void OnAnswer(const std::string& idempotencyKey, std::function<void(Answer)> then);

    // For the playtest's search for quiet moments, which the game never asks: the changes sent, or about to be, whose
    // routine has not ended. The network popup's retry goes past this manager: QvServer::ItemPostsUnderWay counts it.
    int32_t ChangesUnderWay() const { return changesUnderWay.Count(); }

    void BackUpPrincessInfo();
    // Whether the next stage report would carry anything: a change of the record since the snapshot, the run's gold
    // and gems, or knights rescued since. Until it goes, the game is ahead of the server by design.
    bool HoldsUnreported() const;

    // The stage report: sends what has changed since the snapshot, and takes a new one. The run's gold and gems leave
    // the local record until the echo brings them back.
    void SavePrincessInfo(ItemActionType eCase, const std::optional<UserItem>& itemReward = std::nullopt);

    static void DisplayLog(ItemActionType actionType, const std::vector<UserItem>& userItemList, bool bRequest);

    Signal<ItemActionType> onRefused; // for callers that keep a claim open until its echo

    Ref<QvServer> m_server;
    PrincessInfo princessBackUp;
    int32_t StageClearRewardGem = 0;

private:
    void OnEnable() override;

    void Tell(const std::string& idempotencyKey, Answer answer);

    std::map<std::string, std::function<void(Answer)>> answerWaiters;
    UnderWay changesUnderWay;
};

} // namespace kv
