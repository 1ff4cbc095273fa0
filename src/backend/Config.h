#pragma once

#include "backend/Goods.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kv::backend {

// What the status board says.
struct Board {
    enum class Status { NetworkError = -3, Error = -2, Normal = 0, Maintenance = 1, Update = 2 };

    // A text in each of the game's languages, under the board's keys ("jp" is Japanese).
    struct Message {
        std::string en, jp, ko, zh, es, fr, it, de, pt, tr, ar;

        bool operator==(const Message&) const = default;
    };
    static constexpr std::pair<const char*, std::string Message::*> kMessageLanguages[] = {
        {"en", &Message::en}, {"jp", &Message::jp}, {"ko", &Message::ko}, {"zh", &Message::zh},
        {"es", &Message::es}, {"fr", &Message::fr}, {"it", &Message::it}, {"de", &Message::de},
        {"pt", &Message::pt}, {"tr", &Message::tr}, {"ar", &Message::ar}};

    Status status = Status::Normal;
    std::string serverUrl; // empty: this server, at the address that the client used
    std::string storeUrl;
    Message updateMessage;
    Message maintenanceMessage;   // {0} is the start, {1} the end
    std::string maintenanceStart; // in UTC; on a normal board it announces the maintenance
    std::string maintenanceEnd;

    bool operator==(const Board&) const = default;
};

struct EventWindow {
    int32_t type = 0;
    bool weekly = false;
    int64_t start = 0; // an instant, or for a weekly window the seconds into the week
    int64_t seconds = 0;
    int32_t levelMin = 0;
    int32_t levelMax = 0;
    int32_t countryRule = 0;
    std::string countries;

    bool operator==(const EventWindow&) const = default;
};

// Holds a knight, gun or hero back until `start`, and then shows it as given.
struct DisplayOverride {
    int32_t id = 0;
    int32_t display = 0;
    bool isNew = false;
    int64_t start = 0;

    bool operator==(const DisplayOverride&) const = default;
};

struct Promotion {
    int32_t osType = 0;
    std::string country;
    std::string imageUrl;
    std::string linkUrl;
    int64_t start = 0;
    int64_t end = 0;

    bool operator==(const Promotion&) const = default;
};

// The longest that a mail lasts, in days.
inline constexpr int32_t kMaxMailDays = 3650;

struct Mail {
    int32_t titleId = 0;
    Row gift;
    int64_t days = 0;

    bool operator==(const Mail&) const = default;
};

// What a mail or a day's gift may hold, from the settings or from a client alike: an amount above 0 of gold, of gems,
// of a knight of the game's table, or of upgrade coupons of a kind that the game has, for a level that its kind
// reaches (as the sub id), and nothing else in the row.
bool IsGift(const Row& gift);
// A mail that the game can list and claim: a gift, a title from the game's texts, and a life of 1 to kMaxMailDays.
bool IsDeliverable(const Mail& mail);

// A made-up player, so that there is always somebody to borrow from.
struct StockFriend {
    std::string name;
    std::string socialId; // under which the social platform lists it as a friend, if it does
    Row unit;

    bool operator==(const StockFriend&) const = default;
};

// What an operator may tune. DefaultConfig.cpp shows the file's form.
struct Config {
    static Config Default();

    // Each top-level key of the file replaces that of the default. Throws an error that names the file and line.
    static Config Load(const std::filesystem::path& file);
    // The whole text of such a file. Throws an error that names it when it is no file.
    static std::string Read(const std::filesystem::path& file);

    // Each top-level key of `text`, in the form of the file, replaces that section here; when one is wrong, nothing
    // changes. Throws an error that names the section and what is wrong in it, after `source` and the line when
    // `source` is given.
    void Replace(const std::string& text, const std::string& source = {});

    Board board;
    std::vector<EventWindow> events;
    std::vector<DisplayOverride> displayOverrides;
    std::vector<Promotion> promotions;
    std::array<Row, 6> attendanceRewards;
    std::array<int32_t, 3> missionGoals{};
    std::vector<Mail> welcomeMail;
    std::vector<StockFriend> stockFriends;
    int32_t borrowsPerDay = 0;

    bool operator==(const Config&) const = default;
};

extern const char* const kDefaultConfig;

} // namespace kv::backend
