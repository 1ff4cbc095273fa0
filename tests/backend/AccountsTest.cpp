/*
 * Runs the account rules through the service's own endpoints: identities and tokens, linked
 * logins, uploads, names and malformed requests. The fixture starts with a guest logged in. A
 * later LogIn moves `token` to the new login, while `account` remains the first guest's, so tests
 * can act as one player and compare with another. Tests of refusals also read the stored record or
 * holdings afterwards, since a refusal must leave them as they were.
 */
#include "backend/GameTables.h"
#include "backend/Names.h"
#include "backend/ServiceFixture.h"

#include <fmt/format.h>

#include <fstream>

namespace kv::backend {
namespace {

using Accounts = ServiceTest;

TEST_F(Accounts, AnIdentityKeepsItsAccountAndTokenAcrossARestart) {
    // The token from before the restart is used for the next read, so it has to survive along with
    // the account.
    Restart();
    EXPECT_EQ(Get("/player")["gold"], 1000);
    EXPECT_EQ(LogIn("guest-one")["account"]["account_idx"], account);

    // The same identity on another platform is another player. That account is new: its record can
    // be read, but is not signed yet.
    EXPECT_NE(LogIn("guest-one", {{"platform_type", "7"}, {"account_name", "A"}})["account"]["account_idx"], account);
    const Json fresh = Get("/player");
    EXPECT_EQ(fresh["success"], true);
    EXPECT_EQ(fresh["signed"], false);
}

TEST_F(Accounts, AReplacedTokenStillReadsButCannotWrite) {
    const std::string first = token;
    LogIn("guest-one");
    // Goes back to the token that the second login has replaced.
    token = first;

    // The two endpoints report a replaced token under different status values, 2 for items and 1
    // for the portrait. Had the purchase been taken, the gold below would read 900 and not 1000.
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
    // Linking again to the same account is granted, so a client may repeat a request whose answer
    // was lost.
    EXPECT_TRUE(Grants("/regist", social));

    // From here the second guest asks. The link is refused to it, and the queries still name the
    // first account, with the guest platform 5 ahead of the linked 4.
    LogIn("guest-two");
    EXPECT_FALSE(Grants("/regist", social));
    EXPECT_EQ(Get("/regist/user", query)["account_idx"], account);
    EXPECT_EQ(Get("/regist/user", query)["platforms"], Json::array({"5", "4"}));
    EXPECT_EQ(Get("/player/user", query)["gold"], 1000);
    EXPECT_EQ(LogIn("social-id", {{"platform_type", "4"}, {"account_name", ""}})["account"]["account_idx"], account);
}

TEST_F(Accounts, TheDatabaseIsPrivateAndHoldsNoToken) {
    // Closes the service, so that the file is examined as it is left on disk.
    service.reset();
    const std::filesystem::path file = folder.path / "server.db";
    using enum std::filesystem::perms;
    // Compares the whole set of permission bits, so a single bit for group or others fails the
    // test.
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);

    std::ifstream stream(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    EXPECT_EQ(bytes.find("guest-one"), std::string::npos);
    EXPECT_EQ(bytes.find(token), std::string::npos);
}

TEST_F(Accounts, AnUploadReplacesTheInventoryButKeepsCoupons) {
    EXPECT_EQ(Holdings(), (std::vector<Row>{{Kind::Gun, 10001, 0, 1}}));
    const Row coupon = {Kind::Coupon, 2, 3, 1};
    // Written directly through the service, because the coupon must be there before the upload
    // that does not mention it.
    service->SetHolding(account, coupon);

    const std::vector<Row> cannons = {{Kind::Cannon, 0, 0, 1, 0, 1},
                                      {Kind::Cannonball, 0, 0, 1},
                                      {Kind::Cannon, 1, 0, 1, 0, 2},
                                      {Kind::Cannonball, 1, 0, 1, 0, 4}};
    // The rows are sent in reverse, yet come back with each cannon followed by its balls and the
    // coupon last. The starting gun is gone because the upload did not list it, and the gold row
    // does not become a holding.
    Post("/inven", ItemBody(0, {cannons[3], cannons[2], cannons[1], cannons[0], Gold(5)}));
    EXPECT_EQ(Get("/inven")["items"], ItemBody(0, {cannons[0], cannons[1], cannons[2], cannons[3], coupon})["items"]);
}

// The game uploads every knight of its tables, its guns and heroes, and each cannon with its balls.
TEST_F(Accounts, AnUploadOfWhatNoGameHoldsIsRefusedWhole) {
    const GameTables& tables = GameTables::Shipped();
    // Slots count from zero: with 4 slots the last is 3, and the case below that uses 4 itself
    // must be refused.
    const int32_t slot = tables.cannonSlots - 1;
    const int32_t topHero = tables.TopUpgradeOfHero(50001).value();
    // The cannon, the ball and the hero stand at the highest values allowed, so the cases below
    // can go wrong by a single step. A knight with a quantity of 0 is valid too.
    const std::vector<Row> sound = {
        {Kind::Knight, 10002, 0, 0},
        {Kind::Gun, 810001, 0, 6, 0, 0, 1},
        {Kind::Hero, 50001, 0, 1, 0, topHero},
        {Kind::Cannon, slot, 0, 1, 0, tables.topCannonLevel},
        {Kind::Cannonball, slot, GameTables::kCannonballsPerCannon - 1, 1, 0, GameTables::kCannonballTopUpgrade}};
    ASSERT_TRUE(Grants("/inven", ItemBody(0, sound)));
    const std::vector<Row> holdings = Holdings();
    // A superset, since the account may hold rows beyond those that were uploaded.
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
        // The bad row follows rows that have just been accepted, so it alone can cause the
        // refusal.
        std::vector<Row> upload = sound;
        upload.push_back(row);
        EXPECT_FALSE(Grants("/inven", ItemBody(0, upload))) << ItemBody(0, {row});
    }
    EXPECT_EQ(Holdings(), holdings);
}

// A platform's name is kept as a friend row can show it: in one line that reads in its own direction, and short, cut
// where a reader sees one character end and the next begin.
TEST_F(Accounts, ANameIsKeptCleanAndShort) {
    using namespace std::string_literals;
    const std::string longest(kMaxNameCharacters, 'W');
    const std::string arabic = "فارس الليل";
    const std::string family = "👨‍👩‍👧‍👦"; // seven code points, three of them joiners
    // Lengths count code points. With a limit of N, N-2 letters and the family's seven make N+5,
    // so the whole family goes; N-7 letters and seven make exactly N, and it stays. An "e" with a
    // combining accent after N-1 letters makes N+1, and both are dropped rather than leaving a
    // bare "e". Leading blanks go before the cut: N-1 spaces and "Ann" would otherwise keep only
    // the "A". The s suffix carries the text past its zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(200'000, 'W'), longest},
        {"Ann\0Lee\a\u202Eevil\u2066\u200F"s, "AnnLeeevil"},
        {"  Ann\tLee\n ", "Ann Lee"},
        {longest + "\u00E9", longest},
        {std::string(kMaxNameCharacters - 1, ' ') + "Ann", "Ann"},
        {arabic, arabic},
        {"Zoë 🐉", "Zoë 🐉"},
        {std::string(kMaxNameCharacters - 2, 'W') + family, std::string(kMaxNameCharacters - 2, 'W')},
        {std::string(kMaxNameCharacters - 7, 'W') + family, std::string(kMaxNameCharacters - 7, 'W') + family},
        {std::string(kMaxNameCharacters - 1, 'W') + "e\u0301", std::string(kMaxNameCharacters - 1, 'W')},
        {"Ann\u200D", "Ann"},
        {"\u3000Ann\u00A0\u200B", "Ann"},
        {"❤️", "❤️"},
    };
    for (const auto& [name, kept] : cases) {
        const Json answer = LogIn("guest-one", {{"platform_type", "5"}, {"account_name", name}});
        EXPECT_EQ(answer["account"]["account_name"], kept) << name.substr(0, 40);
    }
    // Damaged bytes, which no body brings but an older server may have kept, are left out.
    EXPECT_EQ(CleanName("Ann\xC0\xAF\xED\xA0\x80Lee\xF4\x90\x80\x80"), "AnnLee");

    // What the others see in their friend rows; a login with nothing left of its name, or nothing that shows,
    // keeps the one it had.
    for (const char* name : {"\a\u202EAnn", "\a\u202E ", "\u200D", "\u200B\u200D\u200B", "\u3164", "\u2800 \uFE0F"}) {
        // The order of the names matters: the first one cleans to "Ann" and replaces what the
        // cases above left, and the others have nothing to show and must keep it.
        LogIn("guest-one", {{"platform_type", "5"}, {"account_name", name}});
        // The list is read as another player, because it is there that the first guest appears as
        // a friend.
        LogIn("guest-two");
        EXPECT_EQ(Get("/social/random")["friends"][0]["name"], std::string("Ann")) << name;
    }
}

// Each says what is wrong, for the developer of a client that sends it.
TEST_F(Accounts, BadRequestsGetAnErrorStatusAndChangeNothing) {
    using namespace std::string_literals;
    const GameTables& tables = GameTables::Shipped();
    const std::string purchase = ItemBody(800, {Gold(-1)}).dump();
    // The fault sits in the second row, behind a sound one, so a service that applied rows as it
    // read them would change the gold and be noticed.
    const auto withSecondRow = [](const char* key, const Json& value) {
        Json body = ItemBody(800, {Gold(-1), Gold(-1)});
        body["items"][1][key] = value;
        return body.dump();
    };
    const auto withMember = [](const char* name, int64_t value) {
        Json body = kNewPlayer;
        body[name] = value;
        return body.dump();
    };
    // The member written once more, at the end of the object that holds it.
    const auto twice = [](std::string body, const std::string& member) {
        // Edited as text, since a Json object cannot hold one key twice. The first closing brace
        // ends the first item row in a purchase, and the whole object in the flat player body.
        return body.insert(body.find('}'), "," + member);
    };
    // `says` is only a part of the expected message. The byte position counts from zero: 33 bytes
    // stand before the \xFF, so it is byte 33. The 100'000 open brackets must get an ordinary
    // error despite their depth, and 1e400 is more than a double can hold. The portrait 10001 is
    // an index that guns and knights use, which does not make it a hero.
    const struct {
        Request request;
        int status;
        std::string says;
    } cases[] = {
        {{"POST", "/item", {}, purchase, "stolen"}, 401, "unknown token"},
        {{"POST", "/item", {}, purchase, ""}, 401, "unknown token"},
        {{"POST", "/auth", {}, kGuestLogin.dump(), ""}, 401, "the platform's token"},
        {{"POST", "/items", {}, purchase, token}, 404, "no such endpoint"},
        {{"GET", "/item", {}, "", token}, 404, "no such endpoint"},
        {{"POST", "/item", {}, purchase.substr(1), token}, 400, "not JSON"},
        {{"POST", "/item", {}, "[]", token}, 400, "not a JSON object"},
        {{"POST", "/item", {}, "", token}, 400, "'action' is missing"},
        {{"POST", "/item", {}, std::string(100'000, '['), token}, 400, "not JSON"},
        {{"POST", "/item", {}, R"({"action":800,"items":[7]})", token}, 400, "'item_type' is missing"},
        {{"POST", "/item", {}, withSecondRow("item_qty", "1"), token}, 400, "'item_qty' is missing or of the wrong"},
        {{"POST", "/item", {}, withSecondRow("item_qty", 1.5), token}, 400, "'item_qty'"},
        {{"POST", "/item", {}, withSecondRow("item_qty", UINT64_MAX), token}, 400, "'item_qty' is out of range"},
        {{"POST", "/item", {}, withSecondRow("item_type", 31), token}, 400, "unknown 'item_type'"},
        {{"POST", "/item", {}, ItemBody(600, {Gold(1), {Kind::Challenge, 5, 0, 1}}).dump(), token}, 400, "challenge"},
        {{"POST", "/item", {}, R"({"action":800,"items":[],"action":520})", token}, 400, "'action' is written twice"},
        {{"POST", "/item", {}, twice(purchase, R"("item_qty":-1000)"), token}, 400, "'item_qty' is written twice"},
        {{"POST", "/item", {}, R"({"action":800,"items":[],"gold":1e400})", token}, 400, "out of range"},
        {{"POST", "/item", {}, "{\"action\":800,\"items\":[],\"note\":\"\xFF\"}", token}, 400, "not UTF-8 at byte 33"},
        {{"POST", "/item", {}, "{\"action\":800,\"items\":[],\"note\":\"\xC0\xAF\"}", token}, 400, "not UTF-8"},
        {{"POST", "/item", {}, "{\"action\":800,\"items\":[],\"note\":\"\xED\xA0\x80\"}", token}, 400, "not UTF-8"},
        {{"POST", "/inven", {}, R"({"items":{}})", token}, 400, "'items'"},
        {{"POST", "/player", {}, R"({"level":9})", token}, 400, "'portrait'"},
        {{"POST", "/player", {}, twice(kNewPlayer.dump(), R"("level":50)"), token}, 400, "'level' is written twice"},
        {{"POST", "/player", {}, withMember("level", tables.topLevel + 1), token}, 400, "'level' is out of range"},
        {{"POST", "/player", {}, withMember("level", 0), token}, 400, "'level' is out of range"},
        {{"POST", "/player", {}, withMember("level", -1), token}, 400, "'level' is out of range"},
        {{"POST", "/player", {}, withMember("exp", tables.topExp + 1), token}, 400, "'exp' is out of range"},
        {{"POST", "/player", {}, withMember("grade", tables.topGrade + 1), token}, 400, "'grade' is out of range"},
        {{"POST", "/player", {}, withMember("wave", tables.lastWave + 1), token}, 400, "'wave' is out of range"},
        {{"POST", "/player", {}, withMember("wave", INT32_MAX), token}, 400, "'wave' is out of range"},
        {{"POST", "/player", {}, withMember("portrait", -1), token}, 400, "no hero -1"},
        {{"POST", "/player", {}, withMember("portrait", 424242), token}, 400, "no hero 424242"},
        {{"POST", "/player", {}, withMember("portrait", 10001), token}, 400, "no hero 10001"},
        {{"POST", "/player/portrait", {}, R"({"portrait":424242})", token}, 400, "no hero 424242"},
        {{"POST", "/treasure/reward", {}, fmt::format(R"({{"stage":{}}})", tables.lastWave + 1), token},
         400,
         "'stage' is out of range"},
    };
    // Taken once before all the cases and compared once after them, so a change made by any of the
    // requests shows.
    const Player record = Record();
    const std::vector<Row> holdings = Holdings();
    for (const auto& [request, status, says] : cases) {
        const Response response = service->Serve(request);
        EXPECT_EQ(response.status, status) << request.path << ' ' << request.body.substr(0, 200);
        // A body without a message reads as empty text and fails the match, so an error with no
        // explanation does not pass.
        EXPECT_THAT(Json::parse(response.body).value("message", ""), testing::HasSubstr(says))
            << request.path << ' ' << request.body.substr(0, 200);
    }
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(Holdings(), holdings);

    // The tops of the game's tables, and the first level, are held.
    Json top = kNewPlayer;
    // The counterpart of the cases above that go one past a top: topLevel + 1 is refused there and
    // topLevel is stored here, which fixes the limit from both sides.
    top.update({{"portrait", 50001},
                {"level", tables.topLevel},
                {"exp", tables.topExp},
                {"grade", tables.topGrade},
                {"wave", tables.lastWave}});
    ASSERT_TRUE(Grants("/player", top));
    EXPECT_EQ(
        Record(),
        (Player{
            true, 50001, tables.topLevel, tables.topExp, tables.topGrade, 1000, 10, tables.lastWave, {1, 1, 1, 1, 1}}));
}

} // namespace
} // namespace kv::backend
