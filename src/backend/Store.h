#pragma once

#include "backend/Goods.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace kv::backend {

// The database. Values reach it only as bound parameters. Not for use from two threads at once.
class Store {
public:
    // Everything done while it lives is undone, unless it is committed; then it is on disk.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void UndoSoFar();
        void Commit();

    private:
        SQLite::Database& database;
        bool committed = false;
    };

    // Creates the file, private to the user, when it is missing.
    explicit Store(const std::filesystem::path& file);

    template <class... Args>
    SQLite::Statement Query(const char* sql, const Args&... args) {
        SQLite::Statement statement(database, sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, args), ...);
        return statement;
    }

    // Returns the number of rows changed.
    template <class... Args>
    int Run(const char* sql, const Args&... args) {
        return Query(sql, args...).exec();
    }

    // The first column of the first row.
    template <class... Args>
    std::optional<int64_t> Number(const char* sql, const Args&... args) {
        SQLite::Statement statement = Query(sql, args...);
        if (!statement.executeStep())
            return std::nullopt;
        return statement.getColumn(0).getInt64();
    }

    int64_t LastInsertedIndex() const { return database.getLastInsertRowid(); }

    Player LoadPlayer(int64_t account);
    void SavePlayer(int64_t account, const Player& player);

    // Ordered by kind and id, but with each cannon followed by its balls.
    std::vector<Row> LoadHoldings(int64_t account);
    std::optional<Row> FindHolding(int64_t account, Kind kind, int32_t id, int32_t subId = 0);
    void SaveHolding(int64_t account, const Row& holding);
    void DeleteHolding(int64_t account, const Row& holding);

private:
    static void Bind(SQLite::Statement& statement, int index, const std::string& text) { statement.bind(index, text); }

    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    static void Bind(SQLite::Statement& statement, int index, T number) {
        statement.bind(index, static_cast<int64_t>(number));
    }

    SQLite::Database database;
};

} // namespace kv::backend
