/*
 * Runs backend tests against a real service with its database in a scratch folder and its clock in
 * the test's hands. Get, Post and LogIn build requests as a client would and pass them to Ask,
 * which calls Serve directly, expects status 200 and returns the parsed body. LogIn keeps the
 * token that later requests carry, so it has to come before them. Record and Holdings skip the
 * requests and read the service's state for the account in the fixture.
 */
#pragma once

#include "backend/Calendar.h"
#include "backend/Service.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace kv::backend {

using Json = nlohmann::json;

inline constexpr int64_t kSundayNoonUtc = 1'772'366'400; // 2026-03-01, three hours before the day changes

struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "knight-volley-XXXXXX";
        // mkdtemp writes the folder's final name over the X's, so it needs the string's own
        // writable buffer.
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

// Inline and here, so that every test prints a row alike: each instance of the printer is the same.
inline void PrintTo(const Row& row, std::ostream* out) {
    *out << "{kind " << int(row.kind) << " id " << row.id << " sub " << row.subId << " qty " << row.quantity
         << " reserve " << row.reserve << " level " << row.level << " exclude " << row.exclude << "}";
}

inline Json ItemBody(int action, const std::vector<Row>& rows) {
    // An explicit array keeps an empty list of rows as [], where a default Json would be sent as
    // null.
    Json items = Json::array();
    for (const Row& row : rows) {
        items.push_back({{"item_type", row.kind},
                         {"item_id", row.id},
                         {"item_sub_id", row.subId},
                         {"item_qty", row.quantity},
                         {"item_reserve_qty", row.reserve},
                         {"level", row.level},
                         {"exclude", row.exclude}});
    }
    return {{"action", action}, {"items", items}};
}

inline Row Gold(int32_t amount) {
    return {Kind::Gold, 0, 0, amount};
}

inline Row Gems(int32_t amount) {
    return {Kind::Gem, 0, 0, amount};
}

inline const Json kGuestLogin = {{"platform_type", "5"}, {"account_name", ""}};
inline const Json kNewPlayer = {{"portrait", 0},   {"level", 1},      {"exp", 0},        {"grade", 0},
                                {"gold", 1000},    {"gem", 10},       {"wave", 0},       {"challenge1", 1},
                                {"challenge2", 1}, {"challenge3", 1}, {"challenge4", 1}, {"challenge5", 1}};

// A service on a set clock, with one guest logged in who holds 1000 gold, 10 gems and the starting gun.
class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        Restart();
        account = LogIn("guest-one")["account"]["account_idx"];
        Post("/player", kNewPlayer);
    }

    void Restart() {
        // The old service is destroyed before the next one opens the same database; assigning
        // alone would build the new one while the old one still lived.
        service.reset();
        service = std::make_unique<Service>(folder.path / "server.db", Config::Default(), [this] { return now; });
    }

    Json Ask(const Request& request) {
        const Response response = service->Serve(request);
        // A wrong status fails the test but does not stop it here: the body is still parsed, and
        // one that is not JSON throws.
        EXPECT_EQ(response.status, 200) << request.path << ": " << response.body;
        return Json::parse(response.body);
    }

    // Later requests speak for this identity, but account stays as it was, so Record and Holdings
    // do not follow.
    Json LogIn(const std::string& identity, const Json& body = kGuestLogin) {
        Json answer = Ask({.method = "POST", .path = "/auth", .body = body.dump(), .bearer = identity});
        token = answer["token"];
        return answer;
    }

    Json Get(const std::string& path, std::map<std::string, std::string> query = {}) {
        return Ask({.method = "GET", .path = path, .query = std::move(query), .bearer = token});
    }

    Json Post(const std::string& path, const Json& body = Json::object(), const std::string& key = "") {
        return Ask({.method = "POST", .path = path, .body = body.dump(), .bearer = token, .idempotencyKey = key});
    }

    // A refusal must also come with status 200, as Ask expects it; only the success field tells
    // the two apart.
    bool Grants(const std::string& path, const Json& body = Json::object()) { return Post(path, body)["success"]; }
    bool Confirms(int action, const std::vector<Row>& rows) { return Grants("/item", ItemBody(action, rows)); }

    Player Record() { return service->GetPlayer(account); }
    std::vector<Row> Holdings() { return service->GetHoldings(account); }

    // Declared before service and so destroyed after it: the folder is removed once the service is
    // gone.
    ScratchFolder folder;
    int64_t now = kSundayNoonUtc;
    std::unique_ptr<Service> service;
    std::string token;
    int64_t account = 0;
};

} // namespace kv::backend
