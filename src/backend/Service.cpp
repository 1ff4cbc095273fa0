#include "backend/Service.h"

#include "backend/Calendar.h"
#include "backend/rules/Rules.h"
#include "base/GemPack.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <ctime>

namespace kv::backend {
namespace {

constexpr int kStatusNormal = 1;
constexpr int kStatusDuplicateLogin = 2;
constexpr int64_t kAnswerLifetime = kWeek;
// A gem pack is paid for outside the game, and the phone's store hands an unconfirmed one back at any later launch,
// however late: the answer that paid it is kept for good, under its key and under its order, so that it is never paid
// twice. A refusal is not kept, so the pack pays when it is sent again.
constexpr size_t kMaxKeyLength = 128;

constexpr std::string_view kBasePaths[] = {kReleaseBasePath, "/dev/qzt_deziro"};
constexpr std::string_view kBoardPaths[] = {"/service/qzk/v4/global/board/", "/dev/qzk/v4/global/board/",
                                            "/v4/global/board/"};

// `act` carries the request out, or throws a Refusal. `report` then fills in the payload, refused or not.
struct Endpoint {
    std::string_view method;
    std::string_view path;
    void (*act)(Call&);
    void (*report)(Call&);
};

constexpr Endpoint kEndpoints[] = {
    {"POST", "/auth", LogIn, ReportAccount},
    {"POST", "/regist", LinkLogin, nullptr},
    {"GET", "/regist/user", FindLoginOwner, ReportLoginOwner},
    {"GET", "/player", nullptr, ReportPlayer},
    {"POST", "/player", StorePlayer, ReportPlayer},
    {"GET", "/player/user", FindLoginOwner, ReportPlayerOfLogin},
    {"POST", "/player/portrait", StorePortrait, ReportPlayer},
    {"GET", "/inven", nullptr, ReportInventory},
    {"POST", "/inven", StoreInventory, ReportInventory},
    {"POST", "/item", ApplyItemAction, EchoItemAction},
    {"GET", "/attend", nullptr, ReportAttendance},
    {"POST", "/attend/daily", ClaimAttendance, ReportAttendance},
    {"GET", "/treasure", nullptr, ReportTreasure},
    {"POST", "/treasure/reward", ClaimTreasure, ReportTreasure},
    {"GET", "/mission", nullptr, ReportMissions},
    {"POST", "/mission/cnt", CountMission, ReportMissions},
    {"POST", "/mission/reward", ClaimMission, ReportClaimedMission},
    {"GET", "/inbox", nullptr, ReportInbox},
    {"POST", "/inbox/consume", ClaimMail, ReportClaimedMail},
    {"POST", "/inbox/apply", PostMail, ReportPostedMail},
    {"GET", "/social/platform", nullptr, ReportPlatformFriends},
    {"GET", "/social/random", nullptr, ReportRandomFriends},
    {"GET", "/social/borrow", nullptr, ReportBorrows},
    {"POST", "/social/borrow", CountBorrow, ReportBorrows},
    {"GET", "/admin/event", nullptr, ReportEvents},
    {"GET", "/admin/item", nullptr, ReportDisplayOverrides},
    {"GET", "/admin/attend", nullptr, ReportAttendanceRewards},
    {"GET", "/admin/promo", nullptr, ReportPromotions},
};

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Response Failure(int status, const std::string& message) {
    return {status, Dump({{"success", false}, {"message", message}})};
}

bool IsBoardRequest(const Request& request) {
    return request.method == "GET" &&
           std::ranges::any_of(kBoardPaths, [&](std::string_view path) { return request.path.starts_with(path); });
}

const Endpoint& FindEndpoint(const Request& request) {
    const std::string_view path = Service::EndpointPath(request.path);
    for (const Endpoint& endpoint : kEndpoints) {
        if (endpoint.method == request.method && endpoint.path == path)
            return endpoint;
    }
    throw BadRequest("no such endpoint", kNotFound);
}

Json ParseBody(const std::string& text) {
    if (text.empty())
        return Json::object();
    Json body = Json::parse(text, nullptr, false);
    if (!body.is_object())
        throw BadRequest("the body is not a JSON object");
    return body;
}

// Sets the call's account. Returns whether a later login has replaced the token.
bool Authenticate(Call& call) {
    SQLite::Statement token =
        call.store.Query("SELECT account, replaced FROM token WHERE digest = ?", Digest(call.request.bearer));
    if (!token.executeStep())
        throw BadRequest("unknown token", kUnauthorized);
    call.account = token.getColumn(0).getInt64();
    return token.getColumn(1).getInt() != 0;
}

bool IsLasting(const std::string& key) {
    return key.starts_with(kGemPackKeyPrefix);
}

// The store's order that a gem pack pays: named in the body, or, by a game that names it only in its key, there.
// Only a gem pack names one.
std::string OrderOf(const Call& call) {
    const auto action = call.body.find("action");
    const bool isPack = action != call.body.end() && *action == static_cast<int32_t>(Action::GemPackPurchase);
    const auto named = call.body.find("order");
    std::string order = named == call.body.end() || named->is_null() ? "" : ReadText(call.body, "order");
    if (order.size() > kMaxKeyLength)
        throw BadRequest("the order is too long");
    if (!order.empty() && !isPack)
        throw BadRequest("only a gem pack names a store's order");
    if (order.empty() && isPack)
        order = OrderOfGemPackKey(call.request.idempotencyKey);
    return order;
}

struct Payment {
    int64_t account = 0;
    std::string answer;
};

std::optional<Payment> RecallPayment(Call& call, const std::string& order) {
    SQLite::Statement paid = call.store.Query("SELECT account, body FROM paid_order WHERE store_order = ?", order);
    if (!paid.executeStep())
        return std::nullopt;
    return Payment{paid.getColumn(0).getInt64(), paid.getColumn(1).getString()};
}

// The first answer stays the order's; a second payment, which no sound server makes, is only counted.
void RememberPayment(Call& call, const std::string& order, const std::string& answer) {
    call.store.Run("INSERT INTO paid_order VALUES (?, ?, ?, ?, 1) "
                   "ON CONFLICT (store_order) DO UPDATE SET times = times + 1",
                   order, call.account, call.now, answer);
}

std::optional<std::string> RecallAnswer(Call& call) {
    SQLite::Statement answer = call.store.Query("SELECT body FROM answer WHERE account = ? AND key = ?", call.account,
                                                call.request.idempotencyKey);
    if (!answer.executeStep())
        return std::nullopt;
    return answer.getColumn(0).getString();
}

void RememberAnswer(Call& call, const std::string& answer) {
    call.store.Run("DELETE FROM answer WHERE given_at < ? AND key NOT GLOB ?", call.now - kAnswerLifetime,
                   std::string(kGemPackKeyPrefix) + "*");
    call.store.Run("INSERT INTO answer VALUES (?, ?, ?, ?)", call.account, call.request.idempotencyKey, call.now,
                   answer);
}

bool TryToAct(const Endpoint& endpoint, Call& call, Store::Transaction& transaction) {
    try {
        if (endpoint.act)
            endpoint.act(call);
        return true;
    } catch (const Refusal&) {
        transaction.UndoSoFar();
        return false;
    }
}

std::string Answer(const Endpoint& endpoint, Call& call, Store::Transaction& transaction) {
    const bool isLogin = endpoint.act == LogIn; // its bearer is the platform's token, not one of ours
    const bool isWrite = endpoint.method == "POST" && !isLogin;
    const bool tokenReplaced = !isLogin && Authenticate(call);
    const bool isKeyed = isWrite && !call.request.idempotencyKey.empty();

    if (isKeyed) {
        if (std::optional<std::string> earlier = RecallAnswer(call))
            return *earlier;
    }

    // An order is paid once, whatever key it comes under; one that another account was paid is refused.
    const std::string order = endpoint.act == ApplyItemAction ? OrderOf(call) : "";
    const std::optional<Payment> payment = order.empty() ? std::nullopt : RecallPayment(call, order);
    if (payment && payment->account == call.account)
        return payment->answer;

    const bool lockedOut = isWrite && tokenReplaced;
    call.answer["success"] = false;
    call.answer["status"] = lockedOut && endpoint.act == ApplyItemAction ? kStatusDuplicateLogin : kStatusNormal;
    call.succeeded = !lockedOut && !call.request.refuse && !payment && TryToAct(endpoint, call, transaction);
    call.answer["success"] = call.succeeded;
    if (endpoint.report)
        endpoint.report(call);

    std::string answer = Dump(call.answer);
    if (isKeyed && !lockedOut && (call.succeeded || !IsLasting(call.request.idempotencyKey)))
        RememberAnswer(call, answer);
    if (call.succeeded && !order.empty())
        RememberPayment(call, order, answer);
    return answer;
}

} // namespace

Service::Service(const std::filesystem::path& database, Config config, Clock clock)
    : store(std::make_unique<Store>(database)), config(std::move(config)), clock(std::move(clock)) {}

Service::~Service() = default;

Response Service::Serve(const Request& request) {
    const std::scoped_lock lock(mutex);
    try {
        if (IsBoardRequest(request))
            return {kOk, Dump(BoardAnswer(config.board, request.host))};

        const Endpoint& endpoint = FindEndpoint(request);
        if (request.idempotencyKey.size() > kMaxKeyLength)
            throw BadRequest("the idempotency key is too long");
        Call call{*store, config, request, ParseBody(request.body), clock ? clock() : std::time(nullptr)};
        Store::Transaction transaction(*store);
        std::string answer = Answer(endpoint, call, transaction);
        transaction.Commit();
        return {kOk, std::move(answer), call.succeeded};
    } catch (const BadRequest& error) {
        return Failure(error.status, error.what());
    } catch (const SQLite::Exception& error) {
        spdlog::error("The server's database failed: {}", error.what());
        return Failure(kInternalError, "storage failure");
    }
}

std::string_view Service::EndpointPath(std::string_view path) {
    for (const std::string_view base : kBasePaths) {
        if (path.starts_with(base))
            return path.substr(base.size());
    }
    return path;
}

void Service::EditConfig(const std::function<void(Config&)>& edit) {
    const std::scoped_lock lock(mutex);
    edit(config);
}

void Service::EditPlayer(int64_t account, const std::function<void(Player&)>& edit) {
    const std::scoped_lock lock(mutex);
    Player player = store->LoadPlayer(account);
    edit(player);
    store->SavePlayer(account, player);
}

void Service::SetHolding(int64_t account, const Row& holding) {
    const std::scoped_lock lock(mutex);
    store->SaveHolding(account, holding);
}

void Service::ForgoAttendance(int64_t account) {
    const std::scoped_lock lock(mutex);
    const int64_t today = GameDay(clock ? clock() : std::time(nullptr));
    store->Run("INSERT INTO attendance VALUES (?1, 0, ?2) ON CONFLICT (account) DO UPDATE SET claimed_day = ?2",
               account, today);
}

Player Service::GetPlayer(int64_t account) {
    const std::scoped_lock lock(mutex);
    return store->LoadPlayer(account);
}

std::vector<Row> Service::GetHoldings(int64_t account) {
    const std::scoped_lock lock(mutex);
    return store->LoadHoldings(account);
}

std::vector<PaidOrder> Service::GetPaidOrders() {
    const std::scoped_lock lock(mutex);
    SQLite::Statement row =
        store->Query("SELECT store_order, account, paid_at, times FROM paid_order ORDER BY paid_at, rowid");
    std::vector<PaidOrder> orders;
    while (row.executeStep()) {
        orders.push_back({row.getColumn(0).getString(), row.getColumn(1).getInt64(), row.getColumn(2).getInt64(),
                          row.getColumn(3).getInt64()});
    }
    return orders;
}

std::string Service::ReadAs(int64_t account, std::string_view path) {
    const std::scoped_lock lock(mutex);
    const auto reading = std::ranges::find_if(kEndpoints, [&](const Endpoint& endpoint) {
        return endpoint.method == "GET" && endpoint.path == path && !endpoint.act && endpoint.report;
    });
    if (reading == std::end(kEndpoints))
        throw std::invalid_argument(fmt::format("the server has no reading at {}", path));
    const Request request{.method = "GET", .path = std::string(path)};
    Call call{*store, config, request, Json::object(), clock ? clock() : std::time(nullptr)};
    call.account = account;
    call.succeeded = true;
    call.answer = {{"success", true}, {"status", kStatusNormal}};
    const Store::Transaction untouched(*store); // never committed: a reading writes nothing
    reading->report(call);
    return Dump(call.answer);
}

Config Service::GetConfig() {
    const std::scoped_lock lock(mutex);
    return config;
}

std::vector<PendingClaim> Service::GetPendingClaims(int64_t account) {
    const std::scoped_lock lock(mutex);
    SQLite::Statement row = store->Query("SELECT action, subject FROM claim WHERE account = ? ORDER BY idx", account);
    std::vector<PendingClaim> claims;
    while (row.executeStep())
        claims.push_back({row.getColumn(0).getInt(), row.getColumn(1).getInt64()});
    return claims;
}

std::vector<int64_t> Service::GetAccounts() {
    const std::scoped_lock lock(mutex);
    SQLite::Statement row = store->Query("SELECT idx FROM account ORDER BY idx");
    std::vector<int64_t> accounts;
    while (row.executeStep())
        accounts.push_back(row.getColumn(0).getInt64());
    return accounts;
}

int64_t Service::GetCreatedAt(int64_t account) {
    const std::scoped_lock lock(mutex);
    return store->Number("SELECT created_at FROM account WHERE idx = ?", account).value_or(0);
}

int64_t Service::GetMailsDelivered() {
    const std::scoped_lock lock(mutex);
    // The mail's index counts up and is never given twice, even to a mail that has gone.
    return store->Number("SELECT seq FROM sqlite_sequence WHERE name = 'mail'").value_or(0);
}

int64_t Service::GetMailsHeld() {
    const std::scoped_lock lock(mutex);
    return store->Number("SELECT count(*) FROM mail").value_or(0);
}

std::optional<int64_t> Service::GetLoginOwner(const std::string& platform, const std::string& token) {
    const std::scoped_lock lock(mutex);
    return OwnerOfLogin(*store, platform, token);
}

} // namespace kv::backend
