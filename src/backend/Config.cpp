#include "backend/Config.h"

#include "backend/Calendar.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

namespace kv::backend {
namespace {

using Node = YAML::Node;

[[noreturn]] void Fail(const Node& node, const std::string& cause) {
    throw YAML::Exception(node.Mark(), cause);
}

void AllowKeys(const Node& map, std::initializer_list<std::string_view> keys) {
    if (!map.IsMap())
        Fail(map, "expected keys and values");
    for (const auto& entry : map) {
        if (std::ranges::find(keys, entry.first.Scalar()) == keys.end())
            Fail(entry.first, "unknown key '" + entry.first.Scalar() + "'");
    }
}

Node Required(const Node& map, const char* key) {
    if (!map[key])
        Fail(map, fmt::format("'{}' is missing", key));
    return map[key];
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
T Optional(const Node& map, const char* key, const T& fallback = {}) {
    return map[key] ? As<T>(map[key]) : fallback;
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
        Fail(node, "expected a number above 0");
    return count;
}

int64_t ReadDate(const Node& node) {
    const std::optional<int64_t> instant = ParseServiceDate(As<std::string>(node));
    if (!instant)
        Fail(node, "expected a date like 2026-03-01 12:00:00");
    return *instant;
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
    if (!node)
        return;
    AllowKeys(node, {"en", "jp", "ko", "zh", "es", "fr", "it", "de", "pt", "tr", "ar"});
    const auto english = As<std::string>(Required(node, "en"));
    for (const auto& [key, text] : Board::kMessageLanguages)
        message.*text = Optional(node, key, english);
}

// Unlike the lists, the board keeps whatever the file leaves out.
void ReadBoard(const Node& node, Board& board) {
    using enum Board::Status;
    AllowKeys(node, {"status", "server_url", "store_url", "maintenance_start", "maintenance_end", "maintenance_message",
                     "update_message"});
    if (node["status"]) {
        board.status = Choose<Board::Status>(node["status"], {{"normal", Normal},
                                                              {"maintenance", Maintenance},
                                                              {"update", Update},
                                                              {"error", Error},
                                                              {"network_error", NetworkError}});
    }
    board.serverUrl = Optional(node, "server_url", board.serverUrl);
    board.storeUrl = Optional(node, "store_url", board.storeUrl);
    board.maintenanceStart = Optional(node, "maintenance_start", board.maintenanceStart);
    board.maintenanceEnd = Optional(node, "maintenance_end", board.maintenanceEnd);
    ReadMessage(node["maintenance_message"], board.maintenanceMessage);
    ReadMessage(node["update_message"], board.updateMessage);
}

EventWindow ReadEvent(const Node& node) {
    static const std::map<std::string, int32_t> kKinds = {{"SALE_GOLD", 0},  {"SALE_GEM", 1},    {"EXP_DOUBLE", 2},
                                                          {"GEM_DOUBLE", 3}, {"GOLD_DOUBLE", 4}, {"SALE_HERO", 5},
                                                          {"BOSS_MATCH", 6}};
    static const std::map<std::string, int32_t> kWeekdays = {{"monday", 0},   {"tuesday", 1}, {"wednesday", 2},
                                                             {"thursday", 3}, {"friday", 4},  {"saturday", 5},
                                                             {"sunday", 6}};
    AllowKeys(node, {"kind", "every", "hour", "start", "hours", "level_min", "level_max", "only_in", "not_in"});

    EventWindow window;
    window.type = Choose(Required(node, "kind"), kKinds);
    window.weekly = node["every"].IsDefined();
    window.start = window.weekly ? Choose(node["every"], kWeekdays) * kDay + Optional<int32_t>(node, "hour") * kHour
                                 : ReadDate(Required(node, "start"));
    window.seconds = ReadCount(Required(node, "hours")) * kHour;
    window.levelMin = Optional<int32_t>(node, "level_min");
    window.levelMax = Optional<int32_t>(node, "level_max");
    window.countryRule = node["only_in"] ? 1 : node["not_in"] ? -1 : 0;
    window.countries = Optional<std::string>(node, node["only_in"] ? "only_in" : "not_in");
    return window;
}

DisplayOverride ReadDisplayOverride(const Node& node) {
    AllowKeys(node, {"id", "display", "new", "start"});
    return {As<int32_t>(Required(node, "id")), As<int32_t>(Required(node, "display")), Optional<bool>(node, "new"),
            ReadDate(Required(node, "start"))};
}

Promotion ReadPromotion(const Node& node) {
    AllowKeys(node, {"os_type", "country", "image_url", "link_url", "start", "end"});
    return {Optional<int32_t>(node, "os_type"),
            Optional<std::string>(node, "country", "ALL"),
            As<std::string>(Required(node, "image_url")),
            As<std::string>(Required(node, "link_url")),
            ReadDate(Required(node, "start")),
            ReadDate(Required(node, "end"))};
}

Row ReadGift(const Node& node) {
    Row gift = Choose<Row>(Required(node, "gift"), {{"gold", {Kind::Gold}},
                                                    {"gems", {Kind::Gem}},
                                                    {"knights", {Kind::Knight}},
                                                    {"cannonball_coupon", {Kind::Coupon, 1}},
                                                    {"hero_coupon", {Kind::Coupon, 2}}});
    if (gift.kind == Kind::Knight)
        gift.id = ReadCount(Required(node, "id"));
    if (gift.kind == Kind::Coupon)
        gift.subId = ReadCount(Required(node, "level"));
    gift.quantity = ReadCount(Required(node, "amount"));
    return gift;
}

Row ReadAttendanceReward(const Node& node) {
    AllowKeys(node, {"gift", "id", "level", "amount"});
    return ReadGift(node);
}

Mail ReadMail(const Node& node) {
    AllowKeys(node, {"title", "days", "gift", "id", "level", "amount"});
    return {ReadCount(Required(node, "title")), ReadGift(node), ReadCount(Required(node, "days"))};
}

StockFriend ReadStockFriend(const Node& node) {
    AllowKeys(node, {"name", "social_id", "hero", "gun", "level"});
    const bool hasGun = node["gun"].IsDefined();
    return {As<std::string>(Required(node, "name")),
            Optional<std::string>(node, "social_id"),
            {.kind = hasGun ? Kind::Gun : Kind::Hero,
             .id = ReadCount(Required(node, hasGun ? "gun" : "hero")),
             .level = Optional<int32_t>(node, "level")}};
}

void Apply(const Node& root, Config& config) {
    const std::map<std::string, std::function<void(const Node&)>> sections = {
        {"board", [&](const Node& node) { ReadBoard(node, config.board); }},
        {"events", [&](const Node& node) { ReadList(node, config.events, ReadEvent); }},
        {"display_overrides", [&](const Node& node) { ReadList(node, config.displayOverrides, ReadDisplayOverride); }},
        {"promotions", [&](const Node& node) { ReadList(node, config.promotions, ReadPromotion); }},
        {"attendance_rewards",
         [&](const Node& node) { ReadList(node, config.attendanceRewards, ReadAttendanceReward); }},
        {"welcome_mail", [&](const Node& node) { ReadList(node, config.welcomeMail, ReadMail); }},
        {"mission_goals", [&](const Node& node) { ReadList(node, config.missionGoals, ReadCount); }},
        {"borrows_per_day", [&](const Node& node) { config.borrowsPerDay = As<int32_t>(node); }},
        {"stock_friends", [&](const Node& node) { ReadList(node, config.stockFriends, ReadStockFriend); }},
    };
    if (!root.IsMap() && !root.IsNull())
        Fail(root, "expected keys and values");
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
    }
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
    Config edited = *this;
    try {
        Apply(YAML::Load(text), edited);
    } catch (const YAML::Exception& error) {
        if (source.empty())
            throw std::runtime_error(error.msg);
        throw std::runtime_error(fmt::format("{}:{}: {}", source, error.mark.line + 1, error.msg));
    }
    *this = std::move(edited);
}

} // namespace kv::backend
