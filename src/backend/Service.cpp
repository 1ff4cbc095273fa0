/*
 * Turns one request at a time into a JSON answer, with the players' state kept in SQLite. Serve
 * takes the mutex, picks a row of the endpoint table, parses the body and opens a transaction;
 * Answer then finds the account by its token, replays a kept answer if there is one, or runs the
 * row's act and report and keeps the result. A change and the answer kept for it share that
 * transaction, so both are committed or neither is. A refusal by the rules is still an ordinary
 * answer, while a malformed request or a database error throws and rolls back.
 */
#include "backend/Service.h"

#include "backend/Calendar.h"
#include "backend/rules/Rules.h"
#include "base/GemPack.h"
#include "base/Utf8.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <ctime>
#include <set>

namespace kv::backend {
namespace {

// Sent as "status". The duplicate login goes out only for an item action under a replaced token;
// other refusals keep the normal status and show in "success" alone.
constexpr int kStatusNormal = 1;
constexpr int kStatusDuplicateLogin = 2;
// An answer is kept under its key for so long, which covers any resend of a game that has kept its change. A gem pack
// is paid for outside the game, and the phone's store hands an unconfirmed one back at any later launch, however
// late: the answer that paid it is kept for good, under its order, so that it is never paid twice. A refusal is not
// kept, so the pack pays when it is sent again.
constexpr int64_t kAnswerLifetime = kWeek;
// In bytes. Serve holds the key to it and OrderOf the order in the body, which bounds what the
// answer and paid_order tables use as keys.
constexpr size_t kMaxKeyLength = 128;

constexpr std::string_view kBasePaths[] = {kReleaseBasePath, "/dev/qzt_deziro"};
// Compared with the whole path, before any base path is taken off, and as prefixes: whatever
// follows the last slash gets the same board.
constexpr std::string_view kBoardPaths[] = {"/service/qzk/v4/global/board/", "/dev/qzk/v4/global/board/",
                                            "/v4/global/board/"};

// `act` carries the request out, or throws a Refusal. `report` then fills in the payload, refused or not.
struct Endpoint {
    std::string_view method;
    std::string_view path;
    // Null for a plain reading, which then counts as succeeded.
    void (*act)(Call&);
    // Null where "success" and "status" are all there is to answer.
    void (*report)(Call&);
};

// Paths stand without a base path and match exactly, together with the method. Answer compares act
// with LogIn and ApplyItemAction to choose the handling of tokens and orders, so wrapping either
// of them in another function would drop that handling. A GET row without an act is also open to
// ReadAs.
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
    // Compact, with non-ASCII text left as it is. Bytes that are not UTF-8 become the replacement
    // character; the library's default is to throw, which would lose the answer to a single bad
    // string.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// For requests that threw, and so changed nothing. A refusal by the rules does not come here: it
// goes out under kOk with "success" false.
Response Failure(int status, const std::string& message) {
    return {status, Dump({{"success", false}, {"message", message}})};
}

bool IsBoardRequest(const Request& request) {
    return request.method == "GET" &&
           std::ranges::any_of(kBoardPaths, [&](std::string_view path) { return request.path.starts_with(path); });
}

// The reference points into the constant table, so it outlives the request. A known path with the
// wrong method is not found either.
const Endpoint& FindEndpoint(const Request& request) {
    const std::string_view path = Service::EndpointPath(request.path);
    for (const Endpoint& endpoint : kEndpoints) {
        if (endpoint.method == request.method && endpoint.path == path)
            return endpoint;
    }
    throw BadRequest("no such endpoint", kNotFound);
}

// What the JSON reader says is wrong, without the name of its exception.
std::string Cause(const Json::exception& error) {
    const std::string_view what = error.what();
    // The library's text starts with a bracketed name, as in "[json.exception.parse_error.101]
    // parse error at ...": the text after the first "] " is kept, or the whole if there is none.
    const size_t named = what.find("] ");
    return std::string(named == what.npos ? what : what.substr(named + 2));
}

// Like the settings reader, refuses a member written twice: the reader would keep one and drop the other.
Json ParseBody(const std::string& text) {
    // A request without a body reads as one without members, so the code after it can look members
    // up without a special case.
    if (text.empty())
        return Json::object();
    if (const std::optional<size_t> damaged = FindInvalidUtf8(text))
        throw BadRequest(fmt::format("the body is not UTF-8 at byte {}", *damaged));

    // A stack with one set of names per open object, so that only names of the same object clash:
    // {"a":{"b":1},"b":2} passes, while {"a":1,"a":2} leaves "a" in `twice`.
    std::vector<std::set<std::string>> members; // of each object open around the reader
    std::optional<std::string> twice;
    const Json::parser_callback_t check = [&](int, Json::parse_event_t event, Json& parsed) {
        using enum Json::parse_event_t;
        if (event == object_start)
            members.emplace_back();
        else if (event == object_end)
            members.pop_back();
        else if (event == key && !members.back().insert(parsed.get<std::string>()).second && !twice)
            twice = parsed.get<std::string>();
        // Keeps every value. The check only notes the first repeated name, and the refusal waits
        // until the text has proved to be JSON.
        return true;
    };
    Json body;
    try {
        body = Json::parse(text, check);
    } catch (const Json::parse_error& error) {
        throw BadRequest("the body is not JSON: " + Cause(error));
    } catch (const Json::out_of_range& error) {
        throw BadRequest("the body holds a number out of range: " + Cause(error));
    }
    if (twice)
        throw BadRequest(fmt::format("'{}' is written twice", *twice));
    if (!body.is_object())
        throw BadRequest("the body is not a JSON object");
    return body;
}

// Sets the call's account. Returns whether a later login has replaced the token.
bool Authenticate(Call& call) {
    // Tokens are stored as digests, so the bearer is digested before the lookup. A replaced token
    // still names its account: its readings go on, and Answer bars only its writes.
    SQLite::Statement token =
        call.store.Query("SELECT account, replaced FROM token WHERE digest = ?", Digest(call.request.bearer));
    if (!token.executeStep())
        throw BadRequest("unknown token", kUnauthorized);
    call.account = token.getColumn(0).getInt64();
    return token.getColumn(1).getInt() != 0;
}

// The store's order that a gem pack pays. Every pack names one, in its body, in its key or in both alike: the order
// is what tells a pack from its resend, and only a pack names one or goes under a pack's key.
std::string OrderOf(const Call& call, bool isItemAction) {
    // The result is empty exactly when the request is no gem pack, and Answer relies on that to
    // choose between the two ways of keeping an answer. Everything here is checked before the
    // request has written anything.
    const std::string& key = call.request.idempotencyKey;
    const auto action = call.body.find("action");
    const bool isPack =
        isItemAction && action != call.body.end() && *action == static_cast<int32_t>(Action::GemPackPurchase);
    const auto named = call.body.find("order");
    std::string order = named == call.body.end() || named->is_null() ? "" : ReadText(call.body, "order");
    if (order.size() > kMaxKeyLength)
        throw BadRequest("the order is too long");
    if (!isPack && !order.empty())
        throw BadRequest("only a gem pack names a store's order");
    if (!isPack && key.starts_with(kGemPackKeyPrefix))
        throw BadRequest("only a gem pack goes under a gem pack's key");
    if (!isPack)
        return "";

    // A body without an order, or with a null one, falls back to the order that the key carries.
    if (order.empty())
        order = OrderOfGemPackKey(key);
    if (order.empty())
        throw BadRequest("a gem pack names the store's order that it pays");
    // With both given, they must agree, or one payment could be asked for under two names. A pack
    // without a key is accepted, as its order alone identifies it.
    if (!key.empty() && key != GemPackKey(order))
        throw BadRequest(fmt::format("the gem pack of order '{}' goes under the key '{}'", order, GemPackKey(order)));
    return order;
}

struct Payment {
    int64_t account = 0;
    std::string answer;
};

// Looks the order up across all accounts, because an order belongs to whoever was paid first; the
// caller compares the account.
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
    // The account is part of the lookup, so two accounts can use the same key without getting each
    // other's answers.
    SQLite::Statement answer = call.store.Query("SELECT body FROM answer WHERE account = ? AND key = ?", call.account,
                                                call.request.idempotencyKey);
    if (!answer.executeStep())
        return std::nullopt;
    return answer.getColumn(0).getString();
}

void RememberAnswer(Call& call, const std::string& answer) {
    // Old answers of all accounts are cleared here and nowhere else in the request's path, so an
    // outdated one can still be replayed until the next keyed write.
    call.store.Run("DELETE FROM answer WHERE given_at < ?", call.now - kAnswerLifetime);
    // A plain INSERT, which fails on an account and key already present: it relies on RecallAnswer
    // having found none earlier in the same transaction.
    call.store.Run("INSERT INTO answer VALUES (?, ?, ?, ?)", call.account, call.request.idempotencyKey, call.now,
                   answer);
}

bool TryToAct(const Endpoint& endpoint, Call& call, Store::Transaction& transaction) {
    try {
        if (endpoint.act)
            endpoint.act(call);
        return true;
    } catch (const Refusal&) {
        // Goes back to the savepoint at the transaction's start, which takes away what act wrote,
        // and leaves the transaction open so that the refusal can be reported and kept. Only the
        // database is undone: members that act put into call.answer stay. Exceptions of other
        // types pass on and end the whole transaction.
        transaction.UndoSoFar();
        return false;
    }
}

std::string Answer(const Endpoint& endpoint, Call& call, Store::Transaction& transaction) {
    const bool isLogin = endpoint.act == LogIn; // its bearer is the platform's token, not one of ours
    const bool isWrite = endpoint.method == "POST" && !isLogin;
    // A login skips the lookup, so it counts as not replaced and Authenticate sets no account for
    // it.
    const bool tokenReplaced = !isLogin && Authenticate(call);
    // A gem pack's answer is kept by its order, for good; any other under its key, for a while.
    const std::string order = OrderOf(call, endpoint.act == ApplyItemAction);
    const bool isKeyed = isWrite && order.empty() && !call.request.idempotencyKey.empty();

    // Comes before the lockout, so a resend gets its first answer even if another login has
    // replaced the token in between.
    if (isKeyed) {
        if (std::optional<std::string> earlier = RecallAnswer(call))
            return *earlier;
    }

    // An order is paid once, whatever came before; one that another account was paid is refused.
    const std::optional<Payment> payment = order.empty() ? std::nullopt : RecallPayment(call, order);
    // For example, if account 7 was paid for an order, account 7 gets the kept answer again, while
    // account 8 goes on with `payment` set and is refused below without acting.
    if (payment && payment->account == call.account)
        return payment->answer;

    const bool lockedOut = isWrite && tokenReplaced;
    call.answer["success"] = false;
    call.answer["status"] = lockedOut && endpoint.act == ApplyItemAction ? kStatusDuplicateLogin : kStatusNormal;
    // The order matters: act runs only when nothing before it has refused, and so a locked-out
    // write or a paid order does not touch the store.
    call.succeeded = !lockedOut && !call.request.refuse && !payment && TryToAct(endpoint, call, transaction);
    call.answer["success"] = call.succeeded;
    if (endpoint.report)
        endpoint.report(call);

    std::string answer = Dump(call.answer);
    // A refusal by the rules is kept like a success. A lockout is not, or the same key would go on
    // being refused after the player has logged in again.
    if (isKeyed && !lockedOut)
        RememberAnswer(call, answer);
    if (call.succeeded && !order.empty())
        RememberPayment(call, order, answer);
    return answer;
}

} // namespace

Service::Service(const std::filesystem::path& database, Config config, Clock clock)
    : store(std::make_unique<Store>(database)), config(std::move(config)), clock(std::move(clock)) {}

// Defined here because the header only declares Store, and destroying the unique_ptr needs the
// complete type.
Service::~Service() = default;

Response Service::Serve(const Request& request) {
    const std::scoped_lock lock(mutex);
    try {
        if (IsBoardRequest(request))
            return {kOk, Dump(BoardAnswer(config.board, request.host))};

        const Endpoint& endpoint = FindEndpoint(request);
        if (request.idempotencyKey.size() > kMaxKeyLength)
            throw BadRequest("the idempotency key is too long");
        // The body is parsed and the clock read once, before the transaction takes the database's
        // write lock; the whole request then works with one instant.
        Call call{*store, config, request, ParseBody(request.body), clock ? clock() : std::time(nullptr)};
        Store::Transaction transaction(*store);
        std::string answer = Answer(endpoint, call, transaction);
        // Must come before the return: if the commit throws, the client gets a failure and the
        // transaction's destructor rolls back, so no answer promises a change that was lost.
        transaction.Commit();
        return {kOk, std::move(answer), call.succeeded, call.account};
    } catch (const BadRequest& error) {
        return Failure(error.status, error.what());
    } catch (const SQLite::Exception& error) {
        spdlog::error("The server's database failed: {}", error.what());
        return Failure(kInternalError, "storage failure");
    }
}

// Takes off one base path at most: "/dev/qzt_deziro/item" gives "/item", and "/item" stays as it
// is. The result is a view into the argument and lives no longer than its text.
std::string_view Service::EndpointPath(std::string_view path) {
    for (const std::string_view base : kBasePaths) {
        if (path.starts_with(base))
            return path.substr(base.size());
    }
    return path;
}

// The edit runs with the mutex held, which is not recursive, so it must not call back into this
// Service. The change stays in memory and is not written to the store.
void Service::EditConfig(const std::function<void(Config&)>& edit) {
    const std::scoped_lock lock(mutex);
    edit(config);
}

// As in EditConfig, the edit must not call the Service. For an unknown account it gets a player of
// zeros, and the save then updates no row, so no account is created. If the edit throws, nothing
// is saved.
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
    // A first row starts at slot 0; an existing one keeps its slot, and only its day moves to
    // today.
    store->Run("INSERT INTO attendance VALUES (?1, 0, ?2) ON CONFLICT (account) DO UPDATE SET claimed_day = ?2",
               account, today);
}

std::vector<std::string> Service::Endpoints() {
    std::vector<std::string> endpoints;
    for (const Endpoint& endpoint : kEndpoints)
        endpoints.push_back(std::string(endpoint.method) + " " + std::string(endpoint.path));
    return endpoints;
}

bool Service::HoldsAccount(int64_t account) {
    const std::scoped_lock lock(mutex);
    return store->Query("SELECT 1 FROM account WHERE idx = ?", account).executeStep();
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
    // Orders paid in the same second come in the order of their insertion, by rowid.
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
    // The path is compared as it stands, without taking off a base path: "/attend" is found,
    // "/dev/qzt_deziro/attend" is not. Rows with an act are left out, even GET ones such as
    // "/regist/user", because they need more than an account.
    const auto reading = std::ranges::find_if(kEndpoints, [&](const Endpoint& endpoint) {
        return endpoint.method == "GET" && endpoint.path == path && !endpoint.act && endpoint.report;
    });
    if (reading == std::end(kEndpoints))
        throw std::invalid_argument(fmt::format("the server has no reading at {}", path));
    const Request request{.method = "GET", .path = std::string(path)};
    Call call{*store, config, request, Json::object(), clock ? clock() : std::time(nullptr)};
    // Stands in for Authenticate: the account is taken as given, with no token and no check that
    // it exists.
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

// Reads SQLite's own counter instead of counting rows: after five mails of which three were
// deleted it gives 5, while GetMailsHeld gives 2. Before the first mail the counter has no row,
// which reads as 0.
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
