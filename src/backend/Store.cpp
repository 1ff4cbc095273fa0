#include "backend/Store.h"

#include "backend/GameTables.h"

#include <fcntl.h>
#include <unistd.h>

namespace kv::backend {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// Instants are seconds since 1970, days are game days, and no token is kept but as its digest.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS account (
    idx INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL DEFAULT '', created_at INTEGER NOT NULL,
    signed INTEGER NOT NULL DEFAULT 0, portrait INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 1,
    exp INTEGER NOT NULL DEFAULT 0, grade INTEGER NOT NULL DEFAULT 0, gold INTEGER NOT NULL DEFAULT 0,
    gem INTEGER NOT NULL DEFAULT 0, wave INTEGER NOT NULL DEFAULT 0,
    challenge1 INTEGER NOT NULL DEFAULT 0, challenge2 INTEGER NOT NULL DEFAULT 0,
    challenge3 INTEGER NOT NULL DEFAULT 0, challenge4 INTEGER NOT NULL DEFAULT 0,
    challenge5 INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS login (
    platform TEXT NOT NULL, digest TEXT NOT NULL, account INTEGER NOT NULL, PRIMARY KEY (platform, digest));
CREATE INDEX IF NOT EXISTS login_by_account ON login (account);
CREATE TABLE IF NOT EXISTS token (
    digest TEXT PRIMARY KEY, account INTEGER NOT NULL, replaced INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS token_by_account ON token (account, replaced);
CREATE TABLE IF NOT EXISTS holding (
    account INTEGER, kind INTEGER, id INTEGER, sub_id INTEGER, quantity INTEGER, level INTEGER, excluded INTEGER,
    PRIMARY KEY (account, kind, id, sub_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS answer (
    account INTEGER, key TEXT, given_at INTEGER, body TEXT, PRIMARY KEY (account, key));
CREATE INDEX IF NOT EXISTS answer_by_age ON answer (given_at);
CREATE TABLE IF NOT EXISTS claim (
    idx INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER, action INTEGER, subject INTEGER, detail INTEGER,
    UNIQUE (account, action, subject));
CREATE TABLE IF NOT EXISTS attendance (account INTEGER PRIMARY KEY, slot INTEGER, claimed_day INTEGER);
CREATE TABLE IF NOT EXISTS mission (
    account INTEGER, number INTEGER, day INTEGER, count INTEGER, rewarded INTEGER, PRIMARY KEY (account, number));
CREATE TABLE IF NOT EXISTS treasure (account INTEGER PRIMARY KEY, started_at INTEGER, stage INTEGER);
CREATE TABLE IF NOT EXISTS mail (
    idx INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER, title_id INTEGER, expires_at INTEGER,
    kind INTEGER, id INTEGER, sub_id INTEGER, quantity INTEGER, level INTEGER);
CREATE INDEX IF NOT EXISTS mail_by_account ON mail (account);
CREATE TABLE IF NOT EXISTS borrow (account INTEGER PRIMARY KEY, day INTEGER, count INTEGER, points INTEGER);
CREATE TABLE IF NOT EXISTS paid_order (
    store_order TEXT PRIMARY KEY, account INTEGER, paid_at INTEGER, body TEXT, times INTEGER);
)sql";

// Brings a file of an earlier version up to this one, a step per version; `user_version` counts the steps taken. Each
// step reads the file as it was written then, so it holds the names and numbers of that time, not of today.
constexpr void (*kUpgrades[])(Store&) = {
    // The orders paid before they were kept on their own, from the answers that paid them under their packs' keys.
    [](Store& store) {
        constexpr std::string_view kPackKeyPrefix = "gem-pack-";
        constexpr int kPackAction = 520;
        store.Run("INSERT OR IGNORE INTO paid_order SELECT substr(key, ?1 + 1), account, given_at, body, 1 "
                  "FROM answer WHERE substr(key, 1, ?1) = ?2 AND json_valid(body) "
                  "AND json_extract(body, '$.action') = ?3 AND json_extract(body, '$.success') = 1 ORDER BY given_at",
                  std::ssize(kPackKeyPrefix), std::string(kPackKeyPrefix), kPackAction);
    },
    // Answers were kept for good under the keys of gem packs, which their orders now keep; an answer of another
    // action under such a key was kept for good too, though nothing would ever ask for it.
    [](Store& store) {
        constexpr std::string_view kPackKeyPrefix = "gem-pack-";
        store.Run("DELETE FROM answer WHERE substr(key, 1, ?1) = ?2", std::ssize(kPackKeyPrefix),
                  std::string(kPackKeyPrefix));
    },
    // The earlier server stored a new account at level 0, and took into the record whatever an upload or an item
    // action brought: each value is brought into the game's tables, as every road to the record now keeps it, or the
    // game's next upload of the record that it was given would be refused.
    [](Store& store) {
        const GameTables& tables = GameTables::Shipped();
        constexpr int64_t kMostGold = INT64_MAX / 2;
        store.Run("UPDATE account SET level = max(?1, min(level, ?2)), exp = max(0, min(exp, ?3)), "
                  "grade = max(0, min(grade, ?4)), wave = max(0, min(wave, ?5)), gold = max(0, min(gold, ?6)), "
                  "gem = max(0, min(gem, ?7)), challenge1 = max(0, min(challenge1, ?7)), "
                  "challenge2 = max(0, min(challenge2, ?7)), challenge3 = max(0, min(challenge3, ?7)), "
                  "challenge4 = max(0, min(challenge4, ?7)), challenge5 = max(0, min(challenge5, ?7))",
                  GameTables::kFirstLevel, tables.topLevel, tables.topExp, tables.topGrade, tables.lastWave, kMostGold,
                  INT32_MAX);
        std::vector<int64_t> portraits;
        for (SQLite::Statement row = store.Query("SELECT DISTINCT portrait FROM account"); row.executeStep();)
            portraits.push_back(row.getColumn(0).getInt64());
        for (const int64_t portrait : portraits) {
            const bool isHero =
                portrait > 0 && portrait <= INT32_MAX && GameTables::Holds(tables.heroes, int32_t(portrait));
            if (portrait != 0 && !isHero)
                store.Run("UPDATE account SET portrait = 0 WHERE portrait = ?", portrait);
        }
    },
};

// SQLite gives its journals the permissions of the database itself.
std::filesystem::path CreatePrivately(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor >= 0)
        close(descriptor);
    return file;
}

Row ReadHolding(SQLite::Statement& row) {
    return {.kind = static_cast<Kind>(row.getColumn("kind").getInt()),
            .id = row.getColumn("id").getInt(),
            .subId = row.getColumn("sub_id").getInt(),
            .quantity = row.getColumn("quantity").getInt(),
            .level = row.getColumn("level").getInt(),
            .exclude = row.getColumn("excluded").getInt()};
}

} // namespace

Store::Transaction::Transaction(Store& store) : database(store.database) {
    database.exec("BEGIN IMMEDIATE; SAVEPOINT start");
}

Store::Transaction::~Transaction() {
    if (!committed)
        database.tryExec("ROLLBACK");
}

void Store::Transaction::UndoSoFar() {
    database.exec("ROLLBACK TO start");
}

void Store::Transaction::Commit() {
    database.exec("COMMIT");
    committed = true;
}

Store::Store(const std::filesystem::path& file) try
    : database(CreatePrivately(file).string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs) {
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    Transaction transaction(*this);
    database.exec(kSchema);
    const int64_t version = Number("PRAGMA user_version").value_or(0);
    for (int64_t step = version; step < std::ssize(kUpgrades); ++step)
        kUpgrades[step](*this);
    if (version < std::ssize(kUpgrades))
        database.exec("PRAGMA user_version = " + std::to_string(std::size(kUpgrades)));
    transaction.Commit();
} catch (const SQLite::Exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

Player Store::LoadPlayer(int64_t account) {
    SQLite::Statement row = Query("SELECT signed, portrait, level, exp, grade, gold, gem, wave, challenge1, "
                                  "challenge2, challenge3, challenge4, challenge5 FROM account WHERE idx = ?",
                                  account);
    if (!row.executeStep())
        return {};
    int column = 0;
    const auto next = [&] { return row.getColumn(column++).getInt64(); };
    return {
        next() != 0, next(), next(), next(), next(), next(), next(), next(), {next(), next(), next(), next(), next()}};
}

void Store::SavePlayer(int64_t account, const Player& player) {
    const auto& challenges = player.challenges;
    Run("UPDATE account SET signed = ?, portrait = ?, level = ?, exp = ?, grade = ?, gold = ?, gem = ?, wave = ?, "
        "challenge1 = ?, challenge2 = ?, challenge3 = ?, challenge4 = ?, challenge5 = ? WHERE idx = ?",
        player.isSigned, player.portrait, player.level, player.exp, player.grade, player.gold, player.gem, player.wave,
        challenges[0], challenges[1], challenges[2], challenges[3], challenges[4], account);
}

std::vector<Row> Store::LoadHoldings(int64_t account) {
    SQLite::Statement row =
        Query("SELECT * FROM holding WHERE account = ? ORDER BY iif(kind = ?, ?, kind), id, kind, sub_id", account,
              Kind::Cannonball, Kind::Cannon);
    std::vector<Row> holdings;
    while (row.executeStep())
        holdings.push_back(ReadHolding(row));
    return holdings;
}

std::optional<Row> Store::FindHolding(int64_t account, Kind kind, int32_t id, int32_t subId) {
    SQLite::Statement row = Query("SELECT * FROM holding WHERE account = ? AND kind = ? AND id = ? AND sub_id = ?",
                                  account, kind, id, subId);
    if (!row.executeStep())
        return std::nullopt;
    return ReadHolding(row);
}

void Store::SaveHolding(int64_t account, const Row& holding) {
    Run("REPLACE INTO holding VALUES (?, ?, ?, ?, ?, ?, ?)", account, holding.kind, holding.id, holding.subId,
        holding.quantity, holding.level, holding.exclude == 1);
}

void Store::DeleteHolding(int64_t account, const Row& holding) {
    Run("DELETE FROM holding WHERE account = ? AND kind = ? AND id = ? AND sub_id = ?", account, holding.kind,
        holding.id, holding.subId);
}

} // namespace kv::backend
