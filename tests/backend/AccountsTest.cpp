#include "backend/GameTables.h"
#include "backend/Names.h"
#include "backend/ServiceFixture.h"

#include <fstream>

namespace kv::backend {
namespace {

using Accounts = ServiceTest;

TEST_F(Accounts, AnIdentityKeepsItsAccountAndTokenAcrossARestart) {
    Restart();
    EXPECT_EQ(Get("/player")["gold"], 1000);
    EXPECT_EQ(LogIn("guest-one")["account"]["account_idx"], account);

    EXPECT_NE(LogIn("guest-one", {{"platform_type", "7"}, {"account_name", "A"}})["account"]["account_idx"], account);
    const Json fresh = Get("/player");
    EXPECT_EQ(fresh["success"], true);
    EXPECT_EQ(fresh["signed"], false);
}

TEST_F(Accounts, AReplacedTokenStillReadsButCannotWrite) {
    const std::string first = token;
    LogIn("guest-one");
    token = first;

    const Json purchase = Post("/item", ItemBody(800, {Gold(-100)}));
    EXPECT_EQ(purchase["status"], 2);
    EXPECT_EQ(purchase["success"], false);
    const Json portrait = Post("/player/portrait", {{"portrait", 50001}});
    EXPECT_EQ(portrait["status"], 1);
    EXPECT_EQ(portrait["success"], false);
    EXPECT_EQ(Get("/player")["gold"], 1000);
    EXPECT_EQ(Record().portrait, 0);
}

TEST_F(Accounts, ALoginCanBeLinkedToOneAccountOnly) {
    const Json social = {{"platform_type", "4"}, {"token", "social-id"}};
    const std::map<std::string, std::string> query = {{"platform_type", "4"}, {"token", "social-id"}};
    EXPECT_EQ(Get("/regist/user", query)["success"], false);
    EXPECT_EQ(Get("/regist/user", query)["account_idx"], 0);
    EXPECT_TRUE(Grants("/regist", social));
    EXPECT_TRUE(Grants("/regist", social));

    LogIn("guest-two");
    EXPECT_FALSE(Grants("/regist", social));
    EXPECT_EQ(Get("/regist/user", query)["account_idx"], account);
    EXPECT_EQ(Get("/regist/user", query)["platforms"], Json::array({"5", "4"}));
    EXPECT_EQ(Get("/player/user", query)["gold"], 1000);
    EXPECT_EQ(LogIn("social-id", {{"platform_type", "4"}, {"account_name", ""}})["account"]["account_idx"], account);
}

TEST_F(Accounts, TheDatabaseIsPrivateAndHoldsNoToken) {
    service.reset();
    const std::filesystem::path file = folder.path / "server.db";
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);

    std::ifstream stream(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    EXPECT_EQ(bytes.find("guest-one"), std::string::npos);
    EXPECT_EQ(bytes.find(token), std::string::npos);
}

TEST_F(Accounts, AnUploadReplacesTheInventoryButKeepsCoupons) {
    EXPECT_EQ(Holdings(), (std::vector<Row>{{Kind::Gun, 10001, 0, 1}}));
    const Row coupon = {Kind::Coupon, 2, 3, 1};
    service->SetHolding(account, coupon);

    const std::vector<Row> cannons = {{Kind::Cannon, 0, 0, 1, 0, 1},
                                      {Kind::Cannonball, 0, 0, 1},
                                      {Kind::Cannon, 1, 0, 1, 0, 2},
                                      {Kind::Cannonball, 1, 0, 1, 0, 4}};
    Post("/inven", ItemBody(0, {cannons[3], cannons[2], cannons[1], cannons[0], Gold(5)}));
    EXPECT_EQ(Get("/inven")["items"], ItemBody(0, {cannons[0], cannons[1], cannons[2], cannons[3], coupon})["items"]);
}

// The game uploads every knight of its tables, its guns and heroes, and each cannon with its balls.
TEST_F(Accounts, AnUploadOfWhatNoGameHoldsIsRefusedWhole) {
    const GameTables& tables = GameTables::Shipped();
    const int32_t slot = tables.cannonSlots - 1;
    const int32_t topHero = tables.TopUpgradeOfHero(50001).value();
    const std::vector<Row> sound = {
        {Kind::Knight, 10002, 0, 0},
        {Kind::Gun, 810001, 0, 6, 0, 0, 1},
        {Kind::Hero, 50001, 0, 1, 0, topHero},
        {Kind::Cannon, slot, 0, 1, 0, tables.topCannonLevel},
        {Kind::Cannonball, slot, GameTables::kCannonballsPerCannon - 1, 1, 0, GameTables::kCannonballTopUpgrade}};
    ASSERT_TRUE(Grants("/inven", ItemBody(0, sound)));
    const std::vector<Row> holdings = Holdings();
    EXPECT_THAT(holdings, testing::IsSupersetOf(sound));

    const Row cases[] = {
        {Kind::Hero, 424242, 0, 1},
        {Kind::Knight, 10001, 0, -5},
        {Kind::Gun, 10001, 0, -3},
        {Kind::Hero, 50001, 0, 1, 0, topHero + 1},
        {Kind::Knight, 424242, 0, 3},
        {Kind::Gun, 99999, 0, 1},
        {Kind::Cannon, tables.cannonSlots, 0, 1, 0, 1},
        {Kind::Cannon, 0, 0, 1, 0, 0},
        {Kind::Cannon, 0, 0, 1, 0, tables.topCannonLevel + 1},
        {Kind::Cannonball, 0, GameTables::kCannonballsPerCannon, 1},
        {Kind::Cannonball, 0, -1, 1},
        {Kind::Cannonball, 0, 0, 1, 0, GameTables::kCannonballTopUpgrade + 1},
    };
    for (const Row& row : cases) {
        std::vector<Row> upload = sound;
        upload.push_back(row);
        EXPECT_FALSE(Grants("/inven", ItemBody(0, upload))) << ItemBody(0, {row});
    }
    EXPECT_EQ(Holdings(), holdings);
}

// A platform's name is kept as a friend row can show it: in one line that reads in its own direction, and short.
TEST_F(Accounts, ANameIsKeptCleanAndShort) {
    using namespace std::string_literals;
    const std::string longest(kMaxNameCharacters, 'W');
    const std::string arabic = "فارس الليل";
    const std::pair<std::string, std::string> cases[] = {
        {std::string(200'000, 'W'), longest},
        {"Ann\0Lee\a\u202Eevil\u2066\u200F"s, "AnnLeeevil"},
        {"  Ann\tLee\n ", "Ann Lee"},
        {longest + "\u00E9", longest},
        {std::string(kMaxNameCharacters - 1, ' ') + "Ann", "Ann"},
        {arabic, arabic},
        {"Zoë 🐉", "Zoë 🐉"},
    };
    for (const auto& [name, kept] : cases) {
        const Json answer = LogIn("guest-one", {{"platform_type", "5"}, {"account_name", name}});
        EXPECT_EQ(answer["account"]["account_name"], kept) << name.substr(0, 40);
    }
    // What the others see in their friend rows; a login with nothing left of its name keeps the one it had.
    for (const char* name : {"\a\u202EAnn", "\a\u202E "}) {
        LogIn("guest-one", {{"platform_type", "5"}, {"account_name", name}});
        LogIn("guest-two");
        EXPECT_EQ(Get("/social/random")["friends"][0]["name"], std::string("Ann")) << name;
    }
}

TEST_F(Accounts, BadRequestsGetAnErrorStatusAndChangeNothing) {
    const std::string purchase = ItemBody(800, {Gold(-1)}).dump();
    const auto withSecondRow = [](const char* key, const Json& value) {
        Json body = ItemBody(800, {Gold(-1), Gold(-1)});
        body["items"][1][key] = value;
        return body.dump();
    };
    const auto withLevel = [](int64_t level) {
        Json body = kNewPlayer;
        body["level"] = level;
        return body.dump();
    };
    const struct {
        Request request;
        int status;
    } cases[] = {
        {{"POST", "/item", {}, purchase, "stolen"}, 401},
        {{"POST", "/item", {}, purchase, ""}, 401},
        {{"POST", "/auth", {}, kGuestLogin.dump(), ""}, 401},
        {{"POST", "/items", {}, purchase, token}, 404},
        {{"GET", "/item", {}, "", token}, 404},
        {{"POST", "/item", {}, purchase.substr(1), token}, 400},
        {{"POST", "/item", {}, "[]", token}, 400},
        {{"POST", "/item", {}, "", token}, 400},
        {{"POST", "/item", {}, std::string(100'000, '['), token}, 400},
        {{"POST", "/item", {}, R"({"action":800,"items":[7]})", token}, 400},
        {{"POST", "/item", {}, withSecondRow("item_qty", "1"), token}, 400},
        {{"POST", "/item", {}, withSecondRow("item_qty", 1.5), token}, 400},
        {{"POST", "/item", {}, withSecondRow("item_qty", UINT64_MAX), token}, 400},
        {{"POST", "/item", {}, withSecondRow("item_type", 31), token}, 400},
        {{"POST", "/item", {}, ItemBody(600, {Gold(1), {Kind::Challenge, 5, 0, 1}}).dump(), token}, 400},
        {{"POST", "/inven", {}, R"({"items":{}})", token}, 400},
        {{"POST", "/player", {}, R"({"level":9})", token}, 400},
        {{"POST", "/player", {}, withLevel(GameTables::Shipped().topLevel + 1), token}, 400},
        {{"POST", "/player", {}, withLevel(-1), token}, 400},
    };
    const Player record = Record();
    const std::vector<Row> holdings = Holdings();
    for (const auto& [request, status] : cases)
        EXPECT_EQ(service->Serve(request).status, status) << request.path << ' ' << request.body.substr(0, 200);
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(Holdings(), holdings);
}

} // namespace
} // namespace kv::backend
