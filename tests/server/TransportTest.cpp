/*
 * Sends requests through Auth and Http to a scripted server, and checks the JSON records and text
 * handling they depend on. A test scripts the answer or latency first, starts a request, runs
 * frames until it is done, and then looks at both the result and what the server heard. The
 * login's token stays in the shared auth object and goes out with later requests, so the order of
 * calls within a test matters.
 */
#include "server/protocol/Auth.h"

#include "engine/render/Texture.h"
#include "engine/text/Characters.h"
#include "server/ScriptedServer.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

using namespace QwSocket;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using testing::Pair;

class Transport : public EngineTest {
protected:
    Transport() { Http::SetLockstep(true); }

    // The task must still be pending when the call returns, and two frames must then be enough to
    // complete it. Result() yields the answer or throws the failure that the EXPECT_THROW lines
    // look for.
    template <class T>
    static T Finish(Task<T> task) {
        EXPECT_FALSE(task.Done()) << "an answer came inside the call that asked";
        RunFrames(2);
        return task.Result();
    }

    const ScriptedServer::Heard& Last() { return server.heard.back(); }

    ScriptedServer server{scratch};
    // Reads server.address, so it must be declared after server. The doubled and the trailing
    // slash are deliberate input: the login below is heard at /service/qzt_deziro/auth.
    Auth auth{Uri(server.address + "/service//qzt_deziro/")};
};

TEST(Records, AreWrittenWholeAndInOrder) {
    // Fields left at zero are still written, while the third member, "key", does not appear in the
    // body.
    EXPECT_EQ(ToJson(UserItemAction{
                  ItemActionType::SHOP_GEM_PURCHASE, {UserItem::Amount(ItemType::GOLD, -300)}, "key", "o-1"}),
              R"({"action":520,"items":[{"item_type":30,"item_id":0,"item_sub_id":0,"item_qty":-300,)"
              R"("item_reserve_qty":0,"level":0,"exclude":0}],"order":"o-1"})");
    // The largest 64-bit value must keep every digit; a detour through a double would end in 616
    // instead of 615.
    EXPECT_THAT(ToJson(UserPlayer{.gold = UINT64_MAX}),
                testing::StartsWith(R"({"success":false,"signed":false,"portrait":0,"level":0,"exp":0,"grade":0,)"
                                    R"("gold":18446744073709551615,)"));
    EXPECT_THAT(Loggable(UserAuth{.token = "secret"}), Not(HasSubstr("secret")));
}

TEST(Records, ToleratePartialAnswersAndRejectMisfits) {
    const auto partial = FromJson<UserPlayer>(R"({"signed":true,"level":null,"novelty":[{}]})");
    EXPECT_TRUE(partial.value().signed_);
    EXPECT_EQ(partial.value().level, 0);
    // Blank text and a JSON null give no value, whereas the misfits below throw.
    EXPECT_FALSE(FromJson<UserPlayer>(" "));
    EXPECT_FALSE(FromJson<UserPlayer>("null"));

    // A parser that recursed once per bracket could run out of stack at this depth; a JsonError is
    // expected instead.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"b":1})";
    // 2147483648 is one more than INT32_MAX, and 1e999 is beyond a double.
    for (const std::string& text : std::vector<std::string>{"<html>", "[]", R"({"level":"1"})", R"({"gold":-1})",
                                                            R"({"level":2147483648})", R"({"level":1e999})", deep})
        EXPECT_THROW(FromJson<UserPlayer>(text), JsonError) << text.substr(0, 40);
}

TEST(Characters, ATextIsNeverCutInsideOne) {
    // Each of these syllables takes three bytes in UTF-8, so the three characters kept are seven
    // bytes; a cut after three bytes would split the first syllable.
    EXPECT_EQ(FirstCharacters("a기사단", 3), "a기사");
    EXPECT_EQ(FirstCharacters("ab", 3), "ab");
}

TEST_F(Transport, TheBearerIsThePlatformsTokenAndThenTheAccounts) {
    const UserAuth login = Finish(auth.Login("guest", "KR", "ko", "5", "", "Ann", "", "UTC", "12", "2", "1")).value();
    EXPECT_EQ(Last().target, "/service/qzt_deziro/auth");
    EXPECT_THAT(Last().headers,
                IsSupersetOf({Pair("Authorization", "Bearer guest"), Pair("Content-Type", "application/json"),
                              Pair("Transfer-Encoding", "chunked")}));
    EXPECT_THAT(Last().body,
                testing::StartsWith(R"({"pushtoken":"","platform_id":"","platform_type":"5","account_name":"Ann")"));

    EXPECT_TRUE(Finish(auth.RewardAttendDaily()).value().success);
    EXPECT_THAT(Last().headers, IsSupersetOf({Pair("Accept", "application/json"), Pair("Pragma", "no-cache"),
                                              Pair("Cache-Control", "max-age=0, no-cache, no-store")}));
    EXPECT_EQ(Last().headers.at("Authorization"), "Bearer " + login.token);
    EXPECT_THAT(Last().headers, Not(Contains(Key("Content-Type"))));

    // After a login answered with success false, the token of the earlier login is no longer sent.
    server.script["POST /auth"] = {200, R"({"success":false})"};
    Finish(auth.Login("{}"));
    EXPECT_THROW(Finish(auth.GetPlayer()), HttpError);
    EXPECT_THAT(Last().headers, Not(Contains(Key("Authorization"))));
}

TEST_F(Transport, QueriesAreEncoded) {
    Finish(auth.Login());
    // Keeps the target from its last slash on, so a literal slash inside a query would shorten the
    // result.
    const auto queryOf = [&](auto request) {
        Finish(request);
        return Last().target.substr(Last().target.rfind('/'));
    };
    // Spaces become plus signs, the asterisk stays, the tilde is escaped, and é is escaped as its
    // two UTF-8 bytes.
    EXPECT_EQ(queryOf(auth.GetRegistInfo("4", "a b,é*~")), "/user?platform_type=4&token=a+b%2C%C3%A9*%7E");
    // Each id is quoted before the list is joined and escaped. An empty list still sends its
    // parameter, with nothing after the equals sign.
    EXPECT_EQ(queryOf(auth.GetSocialFriendList_ByPlatformIdList({"12", "34"})),
              "/platform?platform_ids=%2712%27%2C%2734%27");
    EXPECT_EQ(queryOf(auth.GetSocialFriendList_ByPlatformIdList({})), "/platform?platform_ids=");
    EXPECT_EQ(queryOf(auth.GetMission()), "/mission");
}

TEST_F(Transport, AnErrorStatusAnEmptyLoginAndAForgedHeaderAllFail) {
    // The body claims success, but the status decides.
    server.script["GET /player"] = {500, R"({"success":true})"};
    EXPECT_THROW(Finish(auth.GetPlayer()), HttpError);

    server.script["POST /auth"] = {200, ""};
    EXPECT_THROW(Finish(auth.Login()), JsonError);

    // Emptied here so that the last expectation covers just the two requests below. A line break
    // in the token would begin another header, so that request has to fail before it is sent.
    server.heard.clear();
    auth.Token = "x\r\nX-Admin: 1";
    EXPECT_THROW(Finish(auth.GetInven()), HttpError);
    EXPECT_THROW(Finish(Http::Send({.url = "file:///etc/hostname"})), HttpError);
    EXPECT_TRUE(server.heard.empty());
}

TEST_F(Transport, AnUntrustedCertificateIsRefused) {
    ScriptedServer impostor(scratch, ScriptedServer::Security::SelfSigned);
    Auth client{Uri(impostor.address)};
    EXPECT_THAT([&] { Finish(client.Login()); }, testing::ThrowsMessage<HttpError>(HasSubstr("certificate")));
    EXPECT_TRUE(impostor.heard.empty());
}

TEST_F(Transport, ASlowAnswerTimesOutAfterFifteenSeconds) {
    // The latency outlasts the limit: the request is still pending after 894 frames, 14.9 seconds,
    // and has failed 12 frames later, at 15.1.
    Http::SetLatency(20);
    const auto request = auth.Login();
    RunSeconds(14.9f);
    EXPECT_FALSE(request.Done());
    RunSeconds(0.2f);
    EXPECT_THROW(request.Result(), HttpError);
}

TEST_F(Transport, PicturesAreDownloadedWithoutHoldingUpFrames) {
    server.script["GET /banner"] = {200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"></svg>)"};
    // Without lockstep the number of frames until the answer is not fixed, so the loop asks the
    // task itself.
    Http::SetLockstep(false);
    const auto download = Http::DownloadTexture(server.address + "/banner");
    while (!download.Done())
        RunFrames();
    EXPECT_EQ(download.Result()->Width(), 8);
}

TEST_F(Transport, AStandInAnswersInTheProcessAtTheNextFrameAndFailsAsTheNetworkWould) {
    std::vector<std::string> asked;
    Http::SetStandIn([&](const HttpRequest& request) {
        asked.push_back(request.method + " " + request.url);
        return request.method == "GET" ? HttpAnswer{200, R"({"level":7})"} : HttpAnswer{503, "busy"};
    });
    EXPECT_EQ(Finish(auth.GetPlayer())->level, 7);
    EXPECT_THROW(Finish(auth.UpdatePortrait(1)), HttpError);
    EXPECT_THAT(asked, ElementsAre("GET " + server.address + "/service/qzt_deziro/player", HasSubstr("POST ")));
    EXPECT_TRUE(server.heard.empty());

    // An empty function hands requests back to the server, which hears one request and turns it
    // down.
    Http::SetStandIn({});
    EXPECT_THROW(Finish(auth.GetPlayer()), HttpError) << "the real server has not seen a login";
    EXPECT_EQ(server.heard.size(), 1);
}

} // namespace
} // namespace kv
