/*
 * Keeps the mails of an account from delivery through claim to removal. PostMail stores one
 * through DeliverMail and leaves its index in call.subject, where ReportPostedMail reads it.
 * ClaimMail only opens a pending claim; CompleteMail deletes both claim and mail once the item
 * action brings the goods. Until then a claimed mail still shows in the inbox, as long as it has
 * not expired.
 */
#include "backend/Calendar.h"
#include "backend/rules/Rules.h"

namespace kv::backend {
namespace {

Json WriteMail(SQLite::Statement& row, int64_t now) {
    const auto column = [&](const char* name) { return row.getColumn(name).getInt64(); };
    // The time left is sent, not the expiry: with expires_at 1000 and now 400 it is 600, and from
    // 1000 on it stays 0.
    return {{"inbox_idx", column("idx")},     {"item_type", column("kind")},
            {"item_id", column("id")},        {"item_sub_id", column("sub_id")},
            {"item_qty", column("quantity")}, {"level", column("level")},
            {"title_id", column("title_id")}, {"expired_second", std::max<int64_t>(column("expires_at") - now, 0)}};
}

// Names the mail even when it is gone: that is how the game learns to drop its row.
void ReportMail(Call& call, int64_t index) {
    // Expiry is not tested here, but the account is, so another account's mail reads as gone.
    SQLite::Statement row = call.store.Query("SELECT * FROM mail WHERE account = ? AND idx = ?", call.account, index);
    call.answer["inbox"] = row.executeStep() ? WriteMail(row, call.now) : Json{{"inbox_idx", index}};
}

int64_t RequestedMail(const Call& call) {
    return ReadNumber(call.body, "inbox_idx", 0, INT64_MAX);
}

} // namespace

int64_t DeliverMail(Call& call, const Mail& mail) {
    const Row& gift = mail.gift;
    // Values are bound by position, so their order must match the table's columns. The NULL leaves
    // the index to SQLite.
    call.store.Run("INSERT INTO mail VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)", call.account, mail.titleId,
                   call.now + mail.days * kDay, gift.kind, gift.id, gift.subId, gift.quantity, gift.level);
    return call.store.LastInsertedIndex();
}

void PostMail(Call& call) {
    if (!call.body.contains("item"))
        throw BadRequest("'item' is missing");
    const Mail mail = {ReadInt32(call.body, "title_id"), ReadRow(call.body["item"]),
                       ReadInt32(call.body, "expired_day")};
    RefuseUnless(IsDeliverable(mail));
    call.subject = DeliverMail(call, mail);
}

void ClaimMail(Call& call) {
    const int64_t index = RequestedMail(call);
    // A mail that expires at this very second is refused, just as ReportInbox leaves it out.
    RefuseUnless(call.store
                     .Number("SELECT 1 FROM mail WHERE account = ? AND idx = ? AND expires_at > ?", call.account, index,
                             call.now)
                     .has_value());
    OpenClaim(call, Action::MailReward, index, 0);
}

// The item action does not name its mail, so it completes the latest pending one that holds its goods.
void CompleteMail(Call& call, const std::vector<Row>& goods) {
    RefuseUnless(goods.size() == 1);
    const Row& gift = goods.front();
    // Of two pending mails with equal goods, the one claimed later is taken. Expiry is not tested
    // again, so a claim opened in time can still be completed afterwards.
    const int64_t index =
        call.store
            .Number("SELECT mail.idx FROM claim JOIN mail ON mail.idx = claim.subject WHERE claim.account = ? AND "
                    "action = ? AND kind = ? AND id = ? AND sub_id = ? AND quantity = ? ORDER BY claim.idx DESC",
                    call.account, Action::MailReward, gift.kind, gift.id, gift.subId, gift.quantity)
            .value_or(0);
    RefuseUnless(index != 0);
    call.store.Run("DELETE FROM claim WHERE account = ? AND action = ? AND subject = ?", call.account,
                   Action::MailReward, index);
    // The index alone is enough, as ClaimMail matched the mail to this account before it opened
    // the claim.
    call.store.Run("DELETE FROM mail WHERE idx = ?", index);
}

void ReportInbox(Call& call) {
    Json& list = call.answer["inboxs"] = Json::array();
    SQLite::Statement row = call.store.Query("SELECT * FROM mail WHERE account = ? AND expires_at > ? ORDER BY idx",
                                             call.account, call.now);
    while (row.executeStep())
        list.push_back(WriteMail(row, call.now));
}

void ReportClaimedMail(Call& call) {
    ReportMail(call, RequestedMail(call));
}

void ReportPostedMail(Call& call) {
    ReportMail(call, call.subject);
}

} // namespace kv::backend
