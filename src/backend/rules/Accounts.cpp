/*
 * Ties platform logins to accounts and hands out the tokens that later requests carry. LogIn finds
 * the account by platform and token digest, or creates one, and leaves it in call.account, which
 * ReportAccount reads. FindLoginOwner likewise leaves its result in call.subject, so it has to run
 * before ReportLoginOwner. The tables receive digests of tokens, never the tokens themselves.
 */
#include "backend/Calendar.h"
#include "backend/GameTables.h"
#include "backend/Names.h"
#include "backend/rules/Rules.h"

#include <fmt/format.h>

namespace kv::backend {
namespace {

// Out of the 64 hex digits of a digest.
constexpr int kShownDigestLength = 12;

void AddLogin(Call& call, const std::string& platform, const std::string& token) {
    call.store.Run("INSERT INTO login VALUES (?, ?, ?)", platform, Digest(token), call.account);
}

void CreateAccount(Call& call) {
    // A file whose table was made by an earlier version still has level 0 for its default.
    call.store.Run("INSERT INTO account (created_at, level) VALUES (?, ?)", call.now, GameTables::kFirstLevel);
    // Read before the next insert, which would put its own row number in place of the account's.
    call.account = call.store.LastInsertedIndex();
    call.store.Run("INSERT INTO treasure VALUES (?, ?, 0)", call.account, call.now);
    for (const Mail& mail : call.config.welcomeMail)
        DeliverMail(call, mail);
}

// Replaced tokens are kept, so that their holders can be told of the other login.
std::string IssueToken(Call& call) {
    std::string token = RandomToken();
    // Has to precede the insert, or the new token would be marked as replaced too.
    call.store.Run("UPDATE token SET replaced = 1 WHERE account = ? AND replaced = 0", call.account);
    call.store.Run("INSERT INTO token (digest, account) VALUES (?, ?)", Digest(token), call.account);
    return token;
}

} // namespace

// Platform and digest must both match, so the same token on two platforms counts as two logins.
// Empty when there is no such login.
std::optional<int64_t> OwnerOfLogin(Store& store, const std::string& platform, const std::string& token) {
    return store.Number("SELECT account FROM login WHERE platform = ? AND digest = ?", platform, Digest(token));
}

void LogIn(Call& call) {
    const std::string& identity = call.request.bearer;
    // Checked before anything is written; otherwise clients that send no token would all share one
    // account.
    if (identity.empty())
        throw BadRequest("a login needs the platform's token", kUnauthorized);
    const std::string platform = ReadText(call.body, "platform_type");
    const std::string name = CleanName(ReadText(call.body, "account_name"));

    if (const std::optional<int64_t> owner = OwnerOfLogin(call.store, platform, identity)) {
        call.account = *owner;
    } else {
        // Sets call.account, which AddLogin then stores with the login.
        CreateAccount(call);
        AddLogin(call, platform, identity);
    }
    // An empty name, sent so or left so by cleaning, keeps the stored one.
    if (!name.empty())
        call.store.Run("UPDATE account SET name = ? WHERE idx = ?", name, call.account);
    call.answer["token"] = IssueToken(call);
}

void ReportAccount(Call& call) {
    SQLite::Statement account = call.store.Query("SELECT name, created_at FROM account WHERE idx = ?", call.account);
    if (!account.executeStep()) {
        call.answer.update(
            {{"message", "This account cannot log in."}, {"token", ""}, {"account", {{"account_idx", 0}}}});
        return;
    }
    call.answer["message"] = "";
    call.answer["account"] = {{"account_idx", call.account},
                              {"account_id", fmt::format("KV{:08}", call.account)},
                              {"account_name", account.getColumn(0).getString()},
                              {"created_at", FormatServiceDate(account.getColumn(1).getInt64())},
                              {"last_login_date", FormatServiceDate(call.now)}};
}

// Linking a login that this account already has changes nothing and succeeds; one that belongs to
// another account is refused, never moved.
void LinkLogin(Call& call) {
    const std::string platform = ReadText(call.body, "platform_type");
    const std::string token = ReadText(call.body, "token");
    RefuseUnless(!platform.empty() && !token.empty());

    if (const std::optional<int64_t> owner = OwnerOfLogin(call.store, platform, token))
        RefuseUnless(*owner == call.account);
    else
        AddLogin(call, platform, token);
}

void FindLoginOwner(Call& call) {
    // 0 stands for no owner, and becomes a refusal on the next line.
    call.subject = OwnerOfLogin(call.store, call.QueryValue("platform_type"), call.QueryValue("token")).value_or(0);
    RefuseUnless(call.subject != 0);
}

void ReportLoginOwner(Call& call) {
    call.answer["account_idx"] = call.subject;
    // Stays valid while the next line adds a member, because nlohmann::json keeps an object's
    // members in a std::map.
    Json& platforms = call.answer["platforms"] = Json::array();
    Json& ids = call.answer["platforms_ids"] = Json::array();

    // A platform's user id is its login token, so the start of its digest stands in for it.
    SQLite::Statement login =
        call.store.Query("SELECT platform, substr(digest, 1, ?) FROM login WHERE account = ? ORDER BY rowid",
                         kShownDigestLength, call.subject);
    // Both arrays grow together, so equal positions describe the same login.
    while (login.executeStep()) {
        platforms.push_back(login.getColumn(0).getString());
        ids.push_back(login.getColumn(1).getString());
    }
}

} // namespace kv::backend
