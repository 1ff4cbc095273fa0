#pragma once

#include "backend/Config.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace kv::backend {

class Store;

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string body;
    std::string bearer;
    std::string idempotencyKey;
    std::string host;    // as the client addressed this server
    bool refuse = false; // a fault for tests: answer as if the rules had said no
};

struct Response {
    int status = 0;
    std::string body;
    bool applied = false; // acted on now: neither refused nor answered with an earlier answer
    int64_t account = 0;  // whose request it was, once its token named one
};

// A store's order that the server has paid: the gems of a pack, which the phone's store charged.
struct PaidOrder {
    std::string order;
    int64_t account = 0;
    int64_t paidAt = 0; // seconds since 1970 UTC, of the first payment
    int64_t times = 0;  // how often it was paid: more than once is a fault
};

// A reward that the server has granted on a first request, and pays when the game's item action completes it.
struct PendingClaim {
    int32_t action = 0;  // the item action that completes it
    int64_t subject = 0; // the mail, or the mission's number

    bool operator==(const PendingClaim&) const = default;
};

// Seconds since 1970 UTC. Called on the thread that serves a request.
using Clock = std::function<int64_t()>;

// The status board and the game server, without their sockets. Any thread may call it; requests are served one at a
// time, each in one transaction that is on disk before its answer is returned.
class Service {
public:
    // Without a clock it follows the system's.
    Service(const std::filesystem::path& database, Config config, Clock clock = {});
    ~Service();

    Response Serve(const Request& request);

    // The path without the game server's base path in front of it.
    static std::string_view EndpointPath(std::string_view path);
    // What it serves, as "POST /item", for tools that name an endpoint.
    static std::vector<std::string> Endpoints();

    // For tests and tools; none of these can be reached over HTTP.
    void EditConfig(const std::function<void(Config&)>& edit);
    void EditPlayer(int64_t account, const std::function<void(Player&)>& edit);
    void SetHolding(int64_t account, const Row& holding);
    void ForgoAttendance(int64_t account); // today counts as rewarded, and pays nothing
    bool HoldsAccount(int64_t account);
    Player GetPlayer(int64_t account); // all zeros for an account that it does not hold
    std::vector<Row> GetHoldings(int64_t account);
    std::vector<PaidOrder> GetPaidOrders(); // of every account, the first paid first
    std::optional<int64_t> GetLoginOwner(const std::string& platform, const std::string& token); // none if unlinked

    // What the server would answer the account's game for a reading such as "/attend" or "/mission", now: the JSON
    // text of the answer. Nothing is written. Throws for a path that is no reading.
    std::string ReadAs(int64_t account, std::string_view path);
    std::vector<PendingClaim> GetPendingClaims(int64_t account);
    std::vector<int64_t> GetAccounts();    // every account's index, the oldest first
    int64_t GetCreatedAt(int64_t account); // seconds since 1970 UTC; 0 for none
    int64_t GetMailsDelivered();           // to any account, ever: claimed, expired and waiting
    int64_t GetMailsHeld();                // in every mailbox, expired ones too
    Config GetConfig();

private:
    std::mutex mutex;
    std::unique_ptr<Store> store;
    Config config;
    Clock clock;
};

} // namespace kv::backend
