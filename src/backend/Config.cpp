#include "backend/Config.h"

#include "backend/Calendar.h"
#include "backend/GameTables.h"
#include "backend/Names.h"
#include "base/Utf8.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace kv::backend {
namespace {

using Node = YAML::Node;

[[noreturn]] void Fail(const Node& node, const std::string& cause) {
    throw YAML::Exception(node.Mark(), cause);
}

// The reader keeps one of the values of a key written twice and drops the other, so neither may be trusted.
[[noreturn]] void FailTwice(const Node& key) {
    Fail(key, "'" + key.Scalar() + "' is written twice");
}

void AllowKeys(const Node& map, std::initializer_list<std::string_view> keys) {
    if (!map.IsMap())
        Fail(map, "expected keys and values");
    std::set<std::string> seen;
    for (const auto& entry : map) {
        if (std::ranges::find(keys, entry.first.Scalar()) == keys.end())
            Fail(entry.first, "unknown key '" + entry.first.Scalar() + "'");
        if (!seen.insert(entry.first.Scalar()).second)
            FailTwice(entry.first);
    }
}

template <class T>
T As(const Node& node) {
    try {
        return node.as<T>();
    } catch (const YAML::BadConversion&) {
        const std::string expected = std::is_same_v<T, bool>   ? "true or false"
                                     : std::is_arithmetic_v<T> ? "a number"
                                                               : "a text";
        Fail(node, "expected " + expected + (node.IsScalar() ? ", not '" + node.Scalar() + "'" : ""));
    }
}

template <class T>
T Choose(const Node& node, const std::map<std::string, T>& choices) {
    const auto found = choices.find(As<std::string>(node));
    if (found == choices.end())
        Fail(node, "unknown value '" + node.Scalar() + "'");
    return found->second;
}

int32_t ReadCount(const Node& node) {
    const auto count = As<int32_t>(node);
    if (count < 1)
        Fail(node, "expected a number above 0, not '" + node.Scalar() + "'");
    return count;
}

// A reader of a number from `least` to `most`.
auto Within(int64_t least, int64_t most = INT32_MAX) {
    return [=](const Node& node) {
        const auto number = As<int32_t>(node);
        if (number < least || number > most) {
            Fail(node, most == INT32_MAX
                           ? fmt::format("expected a number from {} up, not '{}'", least, node.Scalar())
                           : fmt::format("expected a number from {} to {}, not '{}'", least, most, node.Scalar()));
        }
        return number;
    };
}

// A reader of an id that the game's table of `what` holds.
auto Known(const std::vector<int32_t>& ids, const char* what) {
    return [&ids, what](const Node& node) {
        const auto id = As<int32_t>(node);
        if (!GameTables::Holds(ids, id))
            Fail(node, fmt::format("unknown {} '{}'", what, node.Scalar()));
        return id;
    };
}

int64_t ReadDate(const Node& node) {
    const std::optional<int64_t> instant = ParseServiceDate(As<std::string>(node));
    if (!instant)
        Fail(node, "expected a date like 2026-03-01 12:00:00, not '" + node.Scalar() + "'");
    return *instant;
}

// A reader of a date before `end`.
auto DateBefore(int64_t end) {
    return [=](const Node& node) {
        const int64_t instant = ReadDate(node);
        if (instant >= end)
            Fail(node, fmt::format("expected a date before {}, not '{}'", FormatServiceDate(end), node.Scalar()));
        return instant;
    };
}

// A reader of a date after `start`.
auto DateAfter(int64_t start) {
    return [=](const Node& node) {
        const int64_t instant = ReadDate(node);
        if (instant <= start)
            Fail(node, fmt::format("expected a date after {}, not '{}'", FormatServiceDate(start), node.Scalar()));
        return instant;
    };
}

std::string ReadText(const Node& node) {
    return As<std::string>(node);
}

std::string ReadFilledText(const Node& node) {
    std::string text = As<std::string>(node);
    if (text.empty())
        Fail(node, "expected a text, not ''");
    return text;
}

// The game reaches the server and fetches pictures over HTTP.
std::string ReadWebAddress(const Node& node) {
    std::string address = As<std::string>(node);
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        Fail(node, "expected an address that begins with http:// or https://, not '" + address + "'");
    return address;
}

// What the game compares with the device's country ("KR"), as it stands: no blank, no small letter.
bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string ReadCountries(const Node& node) {
    std::string list = As<std::string>(node);
    for (size_t first = 0; first <= list.size();) {
        const size_t comma = std::min(list.find(',', first), list.size());
        if (!IsCountryCode(std::string_view(list).substr(first, comma - first)))
            Fail(node, "expected country codes like KR,JP, not '" + list + "'");
        first = comma + 1;
    }
    return list;
}

// The keys of one map. Each value is read under its key, so that what is wrong with it names the key too.
class Entry {
public:
    Entry(const Node& map, std::initializer_list<std::string_view> keys) : map(map) { AllowKeys(map, keys); }

    bool Has(const char* key) const { return map[key].IsDefined(); }

    template <class Read>
    auto Get(const char* key, Read read) const {
        if (!Has(key))
            Fail(map, fmt::format("'{}' is missing", key));
        return Under(key, read);
    }

    template <class Read, class T>
    auto Get(const char* key, Read read, T fallback) const {
        return Has(key) ? Under(key, read) : decltype(Under(key, read))(fallback);
    }

    // Refuses `key` when `other` is there too.
    void Exclude(const char* key, const char* other) const {
        if (Has(key) && Has(other))
            Fail(map[key], fmt::format("{}: '{}' cannot stand beside '{}'", key, map[key].Scalar(), other));
    }

    // Refuses `key` unless `other` is there: without it the game gives `key` no meaning.
    void Need(const char* key, const char* other) const {
        if (Has(key) && !Has(other))
            Fail(map[key], fmt::format("{}: '{}' needs '{}'", key, map[key].Scalar(), other));
    }

    // Refuses the value of `key` for `cause`.
    [[noreturn]] void Refuse(const char* key, const std::string& cause) const {
        Fail(map[key], fmt::format("{}: {}, not '{}'", key, cause, map[key].Scalar()));
    }

    template <class Read>
    auto Under(const char* key, Read read) const -> decltype(read(std::declval<Node>())) {
        try {
            return read(map[key]);
        } catch (const YAML::Exception& error) {
            throw YAML::Exception(error.mark, std::string(key) + ": " + error.msg);
        }
    }

private:
    Node map;
};

template <class T>
auto Choice(const std::map<std::string, T>& choices) {
    return [&choices](const Node& node) { return Choose(node, choices); };
}

template <class T>
void ReadList(const Node& list, std::vector<T>& values, T (*read)(const Node&)) {
    if (!list.IsSequence())
        Fail(list, "expected a list");
    values.clear();
    for (const Node& item : list)
        values.push_back(read(item));
}

template <class T, size_t N>
void ReadList(const Node& list, std::array<T, N>& values, T (*read)(const Node&)) {
    if (!list.IsSequence() || list.size() != N)
        Fail(list, fmt::format("expected a list of {}", N));
    for (size_t i = 0; i < N; ++i)
        values[i] = read(list[i]);
}

void ReadMessage(const Node& node, Board::Message& message) {
    const Entry entry(node, {"en", "jp", "ko", "zh", "es", "fr", "it", "de", "pt", "tr", "ar"});
    const std::string english = entry.Get("en", ReadText);
    for (const auto& [key, text] : Board::kMessageLanguages)
        message.*text = entry.Get(key, ReadText, english);
}

// The board's dates are in UTC, and the game reads them as the service's. They travel as text, so they are written
// out again in the one form that the game reads, as every other date is.
std::string ReadBoardDate(const Node& node) {
    return FormatServiceDate(ReadDate(node));
}

// A reader of an empty text, or of what `read` takes. A list or a map is no text, empty or not.
auto Unless(std::string (*read)(const Node&)) {
    return [=](const Node& node) {
        return node.IsNull() || (node.IsScalar() && node.Scalar().empty()) ? std::string() : read(node);
    };
}

// Unlike the lists, the board keeps whatever the file leaves out.
void ReadBoard(const Node& node, Board& board) {
    using enum Board::Status;
    static const std::map<std::string, Board::Status> kStatuses = {{"normal", Normal},
                                                                   {"maintenance", Maintenance},
                                                                   {"update", Update},
                                                                   {"error", Error},
                                                                   {"network_error", NetworkError}};
    const Entry entry(node, {"status", "server_url", "store_url", "maintenance_start", "maintenance_end",
                             "maintenance_message", "update_message"});
    board.status = entry.Get("status", Choice(kStatuses), board.status);
    board.serverUrl = entry.Get("server_url", Unless(ReadWebAddress), board.serverUrl);
    board.storeUrl = entry.Get("store_url", ReadText, board.storeUrl);
    board.maintenanceStart = entry.Get("maintenance_start", Unless(ReadBoardDate), board.maintenanceStart);
    board.maintenanceEnd = entry.Get("maintenance_end", Unless(ReadBoardDate), board.maintenanceEnd);
    for (const auto& [key, message] :
         {std::pair("maintenance_message", &board.maintenanceMessage), {"update_message", &board.updateMessage}}) {
        if (entry.Has(key))
            entry.Under(key, [&](const Node& texts) { ReadMessage(texts, *message); });
    }
}

// What the game could not show of the board as a whole. Its dates have been read already.
void CheckBoard(const Node& node, const Board& board) {
    const auto refuse = [&](const char* key, const std::string& cause) {
        Fail(node[key] ? node[key] : node, fmt::format("{}: {}", key, cause));
    };
    if (board.status == Board::Status::Update && board.storeUrl.empty())
        refuse("store_url", "an update board needs the store's address, not ''");
    // A notice that has no place for the dates may stand without them, as an emergency's does.
    const bool showsDates = std::ranges::any_of(Board::kMessageLanguages, [&](const auto& language) {
        const std::string& text = board.maintenanceMessage.*language.second;
        return text.find("{0") != std::string::npos || text.find("{1") != std::string::npos;
    });
    if (board.status == Board::Status::Maintenance && showsDates &&
        (board.maintenanceStart.empty() || board.maintenanceEnd.empty()))
        refuse(board.maintenanceStart.empty() ? "maintenance_start" : "maintenance_end",
               "a maintenance notice that shows its start and end needs them, not ''");
    if (!board.maintenanceStart.empty() && !board.maintenanceEnd.empty() &&
        *ParseServiceDate(board.maintenanceEnd) <= *ParseServiceDate(board.maintenanceStart))
        refuse("maintenance_end",
               fmt::format("expected a date after {}, not '{}'", board.maintenanceStart, board.maintenanceEnd));
}

EventWindow ReadEvent(const Node& node) {
    static const std::map<std::string, int32_t> kKinds = {{"SALE_GOLD", 0},  {"SALE_GEM", 1},    {"EXP_DOUBLE", 2},
                                                          {"GEM_DOUBLE", 3}, {"GOLD_DOUBLE", 4}, {"SALE_HERO", 5},
                                                          {"BOSS_MATCH", 6}};
    static const std::map<std::string, int32_t> kWeekdays = {{"monday", 0},   {"tuesday", 1}, {"wednesday", 2},
                                                             {"thursday", 3}, {"friday", 4},  {"saturday", 5},
                                                             {"sunday", 6}};
    // A window that came back before it had ended would only be a longer one.
    constexpr int64_t kWeekHours = kWeek / kHour;
    const Entry entry(node, {"kind", "every", "hour", "start", "hours", "level_min", "level_max", "only_in", "not_in"});
    entry.Exclude("start", "every");
    entry.Need("hour", "every");
    entry.Exclude("not_in", "only_in");
    // The game sees a level rule only when both ends are above 0; both at 0 is none.
    entry.Need("level_min", "level_max");
    entry.Need("level_max", "level_min");

    const GameTables& tables = GameTables::Shipped();
    EventWindow window;
    window.type = entry.Get("kind", Choice(kKinds));
    window.weekly = entry.Has("every");
    // The game reads no date after the year 9999, and a window lasts an hour at least.
    window.start = window.weekly
                       ? entry.Get("every", Choice(kWeekdays)) * kDay + entry.Get("hour", Within(0, 23), 0) * kHour
                       : entry.Get("start", DateBefore(kLastServiceInstant + 1 - kHour));
    const int64_t mostHours = window.weekly ? kWeekHours : (kLastServiceInstant - window.start) / kHour;
    window.seconds = entry.Get("hours", Within(1, mostHours)) * kHour;
    window.levelMin = entry.Get("level_min", Within(0, tables.topLevel), 0);
    window.levelMax = entry.Get("level_max", window.levelMin == 0 ? Within(0, 0) : Within(window.levelMin), 0);
    window.countryRule = entry.Has("only_in") ? 1 : entry.Has("not_in") ? -1 : 0;
    window.countries = entry.Get(entry.Has("only_in") ? "only_in" : "not_in", ReadCountries, "");
    return window;
}

DisplayOverride ReadDisplayOverride(const Node& node) {
    const Entry entry(node, {"id", "display", "new", "start"});
    const GameTables& tables = GameTables::Shipped();
    return {entry.Get("id",
                      [&](const Node& id) {
                          const auto number = As<int32_t>(id);
                          if (!GameTables::Holds(tables.knights, number) && !GameTables::Holds(tables.guns, number) &&
                              !GameTables::Holds(tables.heroes, number))
                              Fail(id, "unknown knight, gun or hero '" + id.Scalar() + "'");
                          return number;
                      }),
            entry.Get("display", As<int32_t>), entry.Get("new", As<bool>, false), entry.Get("start", ReadDate)};
}

Promotion ReadPromotion(const Node& node) {
    // All systems, iOS, Android, Tizen, Windows, any other.
    static const std::map<std::string, int32_t> kSystems = {{"0", 0}, {"1", 1}, {"2", 2},
                                                            {"3", 3}, {"4", 4}, {"99", 99}};
    const Entry entry(node, {"os_type", "country", "image_url", "link_url", "start", "end"});
    Promotion promotion;
    promotion.osType = entry.Get("os_type", Choice(kSystems), 0);
    promotion.country = entry.Get(
        "country",
        [](const Node& country) {
            if (country.Scalar() != "ALL" && !IsCountryCode(country.Scalar()))
                Fail(country, "expected ALL or a country code like KR, not '" + country.Scalar() + "'");
            return country.Scalar();
        },
        "ALL");
    promotion.imageUrl = entry.Get("image_url", ReadWebAddress);
    promotion.linkUrl = entry.Get("link_url", ReadFilledText);
    promotion.start = entry.Get("start", ReadDate);
    promotion.end = entry.Get("end", DateAfter(promotion.start));
    return promotion;
}

Row ReadGift(const Entry& entry) {
    static const std::map<std::string, Row> kGifts = {
        {"gold", {Kind::Gold}},
        {"gems", {Kind::Gem}},
        {"knights", {Kind::Knight}},
        {"cannonball_coupon", {Kind::Coupon, GameTables::kCannonballCoupon}},
        {"hero_coupon", {Kind::Coupon, GameTables::kHeroCoupon}}};
    const GameTables& tables = GameTables::Shipped();
    Row gift = entry.Get("gift", Choice(kGifts));
    if (gift.kind == Kind::Knight)
        gift.id = entry.Get("id", Known(tables.knights, "knight"));
    else if (entry.Has("id"))
        entry.Refuse("id", "only knights have one");
    // A coupon's level is the one that the upgrade it pays for reaches.
    if (gift.kind == Kind::Coupon)
        gift.subId = entry.Get("level", Within(1, tables.TopCouponLevel(gift.id).value_or(0)));
    else if (entry.Has("level"))
        entry.Refuse("level", "only coupons have one");
    gift.quantity = entry.Get("amount", ReadCount);
    return gift;
}

Row ReadAttendanceReward(const Node& node) {
    const Row gift = ReadGift(Entry(node, {"gift", "id", "level", "amount"}));
    if (!IsGift(gift))
        Fail(node, "expected a gift that the game can hold");
    return gift;
}

Mail ReadMail(const Node& node) {
    const Entry entry(node, {"title", "days", "gift", "id", "level", "amount"});
    const int32_t title = entry.Get("title", Known(GameTables::Shipped().texts, "text"));
    const Row gift = ReadGift(entry);
    const Mail mail = {title, gift, entry.Get("days", Within(1, kMaxMailDays))};
    // The entry's readers say where a mail is wrong; the rule that a client's mail meets too has the last word.
    if (!IsDeliverable(mail))
        Fail(node, "expected a mail that the game can show and claim");
    return mail;
}

// A name as the server would keep it from a login.
std::string ReadName(const Node& node) {
    std::string name = ReadFilledText(node);
    if (CleanName(name) != name)
        Fail(node, fmt::format("expected a name of up to {} characters, with no control character and no space at "
                               "either end, not '{}'",
                               kMaxNameCharacters, name));
    return name;
}

StockFriend ReadStockFriend(const Node& node) {
    const Entry entry(node, {"name", "social_id", "hero", "gun", "level"});
    entry.Exclude("gun", "hero");
    const GameTables& tables = GameTables::Shipped();
    StockFriend stock{.name = entry.Get("name", ReadName), .socialId = entry.Get("social_id", ReadText, "")};
    if (entry.Has("gun")) {
        stock.unit = {.kind = Kind::Gun, .id = entry.Get("gun", Known(tables.guns, "gun"))};
        // A gun is never upgraded: the game would weigh its knight at a level that has no figures.
        stock.unit.level = entry.Get("level", Within(0, 0), 0);
    } else {
        stock.unit = {.kind = Kind::Hero, .id = entry.Get("hero", Known(tables.heroes, "hero"))};
        stock.unit.level = entry.Get("level", Within(0, *tables.TopUpgradeOfHero(stock.unit.id)), 0);
    }
    return stock;
}

} // namespace

bool IsGift(const Row& gift) {
    using enum Kind;
    const GameTables& tables = GameTables::Shipped();
    const auto within = [](int32_t value, int32_t least, int32_t most) { return value >= least && value <= most; };
    bool named = false; // the goods that the id and sub id name
    switch (gift.kind) {
    case Gold:
    case Gem: named = gift.id == 0 && gift.subId == 0; break;
    case Knight: named = GameTables::Holds(tables.knights, gift.id) && gift.subId == 0; break;
    case Coupon: named = within(gift.subId, 1, tables.TopCouponLevel(gift.id).value_or(0)); break;
    default: break;
    }
    return named && gift.quantity > 0 && gift.reserve == 0 && gift.level == 0 && gift.exclude == 0;
}

bool IsDeliverable(const Mail& mail) {
    return IsGift(mail.gift) && mail.days >= 1 && mail.days <= kMaxMailDays &&
           GameTables::Holds(GameTables::Shipped().texts, mail.titleId);
}

namespace {

void Apply(const Node& root, Config& config) {
    const std::map<std::string, std::function<void(const Node&)>> sections = {
        {"board",
         [&](const Node& node) {
             ReadBoard(node, config.board);
             CheckBoard(node, config.board);
         }},
        {"events", [&](const Node& node) { ReadList(node, config.events, ReadEvent); }},
        {"display_overrides", [&](const Node& node) { ReadList(node, config.displayOverrides, ReadDisplayOverride); }},
        {"promotions", [&](const Node& node) { ReadList(node, config.promotions, ReadPromotion); }},
        {"attendance_rewards",
         [&](const Node& node) { ReadList(node, config.attendanceRewards, ReadAttendanceReward); }},
        {"welcome_mail", [&](const Node& node) { ReadList(node, config.welcomeMail, ReadMail); }},
        {"mission_goals", [&](const Node& node) { ReadList(node, config.missionGoals, ReadCount); }},
        {"borrows_per_day", [&](const Node& node) { config.borrowsPerDay = Within(0)(node); }},
        {"stock_friends", [&](const Node& node) { ReadList(node, config.stockFriends, ReadStockFriend); }},
    };
    if (!root.IsMap() && !root.IsNull())
        Fail(root, "expected keys and values");
    // In the order of the file, so that a section written twice is refused for its value if that is wrong too.
    std::set<std::string> seen;
    for (const auto& entry : root) {
        const std::string name = As<std::string>(entry.first);
        const auto section = sections.find(name);
        if (section == sections.end())
            Fail(entry.first, "unknown section '" + name + "'");
        try {
            section->second(entry.second);
        } catch (const YAML::Exception& error) {
            throw YAML::Exception(error.mark, name + ": " + error.msg);
        }
        if (!seen.insert(name).second)
            FailTwice(entry.first);
    }
}

// Where `text` first holds a NUL or a byte that does not belong to a UTF-8 character, if it does: the parser would
// take it for something else, or stop at it with a cause that is not the file's.
std::optional<size_t> FirstNonText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const std::optional<char32_t> character = DecodeUtf8At(text, at);
        if (!character || *character == 0)
            return start;
    }
    return std::nullopt;
}

// The settings are one document: the parser would read the first and drop what follows a '---'.
Node LoadDocument(const std::string& text) {
    const std::vector<Node> documents = YAML::LoadAll(text);
    for (size_t index = 1; index < documents.size(); ++index) {
        if (!documents[index].IsNull())
            Fail(documents[index], "expected one document, not a second after '---'");
    }
    return documents.empty() ? Node() : documents.front();
}

} // namespace

Config Config::Default() {
    Config config;
    Apply(YAML::Load(kDefaultConfig), config);
    return config;
}

Config Config::Load(const std::filesystem::path& file) {
    Config config = Default();
    config.Replace(Read(file), file.string());
    return config;
}

std::string Config::Read(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error(file.string() + ": no such file");
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Config::Replace(const std::string& text, const std::string& source) {
    if (const std::optional<size_t> at = FirstNonText(text)) {
        const char* cause = text[*at] == 0 ? "a NUL byte" : "bytes that are not UTF-8";
        const auto line = 1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(*at), '\n');
        const std::string where = source.empty() ? "" : fmt::format("{}:{}: ", source, line);
        throw std::runtime_error(where + "expected a text file, not one with " + cause);
    }
    Config edited = *this;
    try {
        Apply(LoadDocument(text), edited);
    } catch (const YAML::Exception& error) {
        if (source.empty())
            throw std::runtime_error(error.msg);
        throw std::runtime_error(fmt::format("{}:{}: {}", source, error.mark.line + 1, error.msg));
    }
    *this = std::move(edited);
}

} // namespace kv::backend
