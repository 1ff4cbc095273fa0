#pragma once

#include "engine/net/Http.h"
#include "engine/net/Json.h"
#include "engine/net/Uri.h"
#include "server/protocol/HttpQSCollection.h"
#include "server/protocol/Records.h"

namespace kv::QwSocket {

// One request's answer: none when its body held no record. It fails with an HttpError or a JsonError.
template <class Record>
using Reply = Task<std::optional<Record>>;

// An answer as JSON text without its secrets.
template <class Record>
std::string Loggable(Record answer) {
    if constexpr (requires { answer.token; })
        answer.token.clear();
    return ToJson(answer);
}

// The client of the game server: one operation per endpoint, each a single try with no policy of its own. Requests
// under way end silently when it is destroyed.
class Auth : public Object {
public:
    explicit Auth(Uri endpoint) : Endpoint(std::move(endpoint)) {}

    bool HasToken() const { return !Token.empty(); }

    // Of the device's system language.
    static std::string GetLanguageCode();
    static std::string GetCountryCode();

    // `Token` is the platform's own from the start of a login, and the account's from its answer on. An answer
    // without a record fails the login.
    Reply<UserAuth> Login(std::string userToken, std::string country, std::string language, std::string platform,
                          std::string pushToken, std::string name, std::string pic_url, std::string timezone,
                          std::string market, std::string ostype, std::string pushalarm);
    Reply<UserAuth> Login(); // for developers: as the development user, or else as this device
    Reply<UserAuth> Login(std::string body);

    Reply<UserRegistInfo> GetRegistInfo(std::string platform_type, std::string token);
    Reply<Result> Regist(std::string platform_type, std::string token);

    Reply<UserPlayer> GetPlayer();
    Reply<UserPlayer> GetPlayerInfo(std::string platform_type, std::string token);
    Reply<UserPlayer> UpdatePlayer(int32_t level, uint64_t exp, int32_t grade, uint64_t gold, uint64_t gem,
                                   int32_t wave, int32_t challenge1, int32_t challenge2, int32_t challenge3,
                                   int32_t challenge4, int32_t challenge5, int32_t portrait);
    Reply<UserPlayer> UpdatePortrait(int32_t portrait);

    Reply<UserInven> GetInven();
    Reply<UserInven> UpdateInven(std::vector<UserItem> items);
    // Sends the action's key as its header, and the rest as the body.
    Reply<UserItemActionResponse> UpdateItem(const UserItemAction& action);

    Reply<RewardAttendDailyResponse> GetAttend();
    Reply<RewardAttendDailyResponse> RewardAttendDaily();

    Reply<RewardTreasureResponse> GetTreasure(uint32_t stage);
    Reply<RewardTreasureResponse> RewardTreasure(uint32_t stage);

    Reply<ResultMissionResponse> GetMission();
    // The key stays the same over the attempts at one count, so that the server counts it once.
    Reply<ResultMissionResponse> CountMission(uint32_t mis, uint32_t cnt, const std::string& idempotencyKey = "");
    Reply<ResultMissionResponse> RewardMission(uint32_t mis);

    Reply<UserInboxListResponse> GetInboxList();
    Reply<UserInboxResponse> ConsumeInbox(uint64_t inbox_idx);
    Reply<UserInboxResponse> ApplyInbox(int32_t title_id, UserItem item, int32_t expired_day,
                                        ItemActionType actionType);

    Reply<SocialFriendListResponse> GetSocialFriendList_ByPlatformIdList(const std::vector<std::string>& platform_ids);
    Reply<SocialFriendListResponse> GetSocialFriendList_ByRandom();
    Reply<SocialBorrowResponse> GetSocialBorrow();
    Reply<SocialBorrowResponse> SetSocialBorrow(uint64_t friend_idx, int32_t _point);

    Reply<AdminEventResponse> GetAdminEvents();
    Reply<AdminItemResponse> GetAdminItems();
    Reply<AdminAttendResponse> GetAdminAttends();
    Reply<AdminPromoResponse> GetAdminPromos();

    std::string Token; // a secret: never log it

protected:
    using Body = std::optional<std::string>;

    template <class Record>
    Reply<Record> Request(std::string method, std::string_view segments, const HttpQSCollection& query = {},
                          Body body = {}, const std::string& idempotencyKey = "") {
        return Fetch<Record>(BuildRequest(std::move(method), segments, query, std::move(body), idempotencyKey));
    }

    // A plainer transport: the address is joined as given, and nothing is said about caches or chunks.
    template <class Record>
    Reply<Record> HTTPRequest(std::string method, std::string_view segments, const HttpQSCollection& query = {},
                              Body body = {}) {
        return Fetch<Record>(BuildPlainRequest(std::move(method), segments, query, std::move(body)));
    }

    static std::string GetDeviceId();
    static std::string GetPlatform() { return "aos"; }

    const Uri Endpoint;

private:
    template <class Record>
    Reply<Record> Fetch(HttpRequest request) {
        co_return FromJson<Record>(co_await Http::Send(std::move(request)));
    }

    template <class Record, class Question>
    Reply<Record> Post(std::string_view segments, const Question& question) {
        return Request<Record>("POST", segments, {}, ToJson(question));
    }

    HttpRequest BuildRequest(std::string method, std::string_view segments, const HttpQSCollection& query, Body body,
                             const std::string& idempotencyKey) const;
    HttpRequest BuildPlainRequest(std::string method, std::string_view segments, const HttpQSCollection& query,
                                  Body body) const;
    HttpRequest WithCommonHeaders(std::string method, std::string url, Body body) const;
};

} // namespace kv::QwSocket
