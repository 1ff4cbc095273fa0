/*
 * Follows gem packs from the simulated store to the player's account through logins, lost answers
 * and refusals. A charged pack stays open in the store until its delivery is answered; a login
 * sends the player's open packs to the server before it reads the player's record. The tests
 * compare the store's open orders with the server's gems, and in most cases with the game's own
 * count. Requests heard earlier are cleared before the login under study, so that the lists hold
 * only its traffic.
 */
#include "shop/stores/GemPackDelivery.h"

#include "data/QvInven.h"
#include "platform/QvNetManager.h"
#include "sdk/desktop/Simulation.h"
#include "server/OnlineTest.h"

#include <nlohmann/json.hpp>

namespace kv {
namespace {

using sdk::Purchases::Purchase;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kPlayer = 1;
constexpr uint32_t kOtherPlayer = 2;
constexpr int32_t kNetworkTrouble = 10217;
constexpr int32_t kDuplicateLogin = 10291;

// The key that a pack goes under on the wire, written out rather than built as the game builds it: servers of every
// version read a pack's order from it, and a file of an earlier server finds the packs that it paid by it.
std::string WireKey(const std::string& order) {
    return "gem-pack-" + order;
}

// Gem packs that the store holds open, against the real service. The player is account 1.
class GemPackDelivery : public OnlineTest {
protected:
    // The store's outcome is set before any purchase, and the starting gems are read after the
    // login, so the tests measure only what the packs add.
    GemPackDelivery() {
        sdk::Simulation::SetOutcome(sdk::Simulation::Service::Purchases, sdk::Simulation::Outcome::Succeed);
        LogIn();
        startingGems = ServerGems();
    }

    // Charged as the store's sheet would charge it, for `gems` as the store showed them.
    Purchase Charge(int product, uint32_t buyer, int gems) {
        // The callback writes to this local, so the store must answer within the two frames below.
        // If it does not, the failure is recorded and an empty purchase returned.
        std::optional<Purchase> charged;
        // The buyer and the gem count travel with the purchase as text, which lets a later login
        // tell whose pack it is. Nothing is delivered here.
        sdk::Purchases::Buy(product, std::to_string(buyer), std::to_string(gems),
                            {QvNetManager::Static.get(), [&](std::optional<Purchase> bought) { charged = bought; }});
        RunFrames(2);
        EXPECT_TRUE(charged);
        return charged.value_or(Purchase{});
    }

    // The requests are cleared after the return to the title and before the login, so neither the
    // old session nor the way out of it is counted.
    void Relaunch() {
        GoBackToTitle();
        server.heard.clear();
        LogIn();
    }

    std::vector<std::string> ItemKeys() const {
        std::vector<std::string> keys;
        for (const ScriptedServer::Heard& heard : server.heard) {
            // A POST without the key makes at() throw, which fails the test.
            if (heard.line == "POST /item")
                keys.push_back(heard.headers.at("Idempotency-Key"));
        }
        return keys;
    }

    // The store's orders that the item actions name in their bodies.
    std::vector<std::string> ItemOrders() const {
        std::vector<std::string> orders;
        for (const ScriptedServer::Heard& heard : server.heard) {
            if (heard.line == "POST /item")
                orders.push_back(nlohmann::json::parse(heard.body).value("order", "(none)"));
        }
        return orders;
    }

    static std::vector<std::string> OpenOrders() {
        std::vector<std::string> orders;
        for (const Purchase& purchase : sdk::Purchases::Unfinished())
            orders.push_back(purchase.order);
        return orders;
    }

    // Asks the service itself and not the game, whose count may lag behind when an answer is lost.
    int64_t ServerGems() { return server.service.GetPlayer(kPlayer).gem; }

    int64_t startingGems = 0;
};

TEST_F(GemPackDelivery, TheLoginDeliversTheBuyersOpenPacksOnceBeforeItReadsTheRecord) {
    const Purchase first = Charge(0, kPlayer, 20);
    const Purchase another = Charge(0, kOtherPlayer, 20);
    const Purchase second = Charge(1, kPlayer, 85); // in a month of extra gems, since ended
    EXPECT_THAT(OpenOrders(), ElementsAre(first.order, another.order, second.order));

    Relaunch();
    EXPECT_THAT(ItemKeys(), ElementsAre(WireKey(first.order), WireKey(second.order)));
    EXPECT_THAT(ItemOrders(), ElementsAre(first.order, second.order));
    const std::vector<std::string> lines = server.TakeLines();
    // Were the record read first, the game would show the gems from before the delivery. The two
    // packs bring 20 + 85 = 105.
    EXPECT_LT(std::ranges::find(lines, "POST /item"), std::ranges::find(lines, "GET /player"));
    EXPECT_EQ(ServerGems(), startingGems + 105);
    EXPECT_EQ(QvInven::Static->haveGem, ServerGems());
    EXPECT_THAT(OpenOrders(), ElementsAre(another.order));

    Relaunch();
    EXPECT_THAT(ItemKeys(), IsEmpty());
    EXPECT_EQ(ServerGems(), startingGems + 105);
}

TEST_F(GemPackDelivery, APackThatTheServerPaidWithoutAWordIsNotPaidAgain) {
    const Purchase pack = Charge(0, kPlayer, 20);
    // The server carries out the request but its answer is dropped: the account has the 20 gems
    // while the store still holds the order open.
    server.answersToLose = 10;
    // Inside the fixture the plain name means the fixture class, so the shop's class needs its
    // namespace.
    kv::GemPackDelivery::Deliver(pack);
    EXPECT_TRUE(RunUntil([] { return Shows(kNetworkTrouble); }, 3));
    EXPECT_EQ(ServerGems(), startingGems + 20);
    EXPECT_THAT(OpenOrders(), ElementsAre(pack.order));

    Relaunch();
    // The pack goes out again under the same key, by which the server knows it: the gems stay at
    // 20 more, not 40, and the order closes.
    EXPECT_THAT(ItemKeys(), ElementsAre(WireKey(pack.order)));
    EXPECT_EQ(ServerGems(), startingGems + 20);
    EXPECT_EQ(QvInven::Static->haveGem, ServerGems());
    EXPECT_THAT(OpenOrders(), IsEmpty());
}

TEST_F(GemPackDelivery, AtTheLoginAPackWithoutAnAnswerHoldsTheLoginUntilTheRetryBringsOne) {
    const Purchase pack = Charge(0, kPlayer, 20);
    GoBackToTitle();
    // The scripted answer takes the place of the service's, so this attempt grants nothing.
    server.script["POST /item"] = {502, ""};
    StartLogin();
    EXPECT_TRUE(RunUntil([] { return Shows(kNetworkTrouble); }, 5));
    // Two more seconds show that the login really waits and does not move on by itself.
    RunSeconds(2);
    EXPECT_EQ(QvNetManager::Static->GetState(), QvNetManager::State::SERVER_DATA_EXIST_CHECK);
    EXPECT_EQ(ServerGems(), startingGems);

    // The script must go before OK is pressed, or the retry would meet the same 502.
    server.script.clear();
    server.heard.clear();
    PressNetworkOk();
    EXPECT_TRUE(RunUntil([] { return QvNetManager::Static->GetState() == QvNetManager::State::FINISH; }));
    const std::vector<std::string> lines = server.TakeLines();
    // The iterator range below needs at least two lines, hence an assertion that stops the test.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 2), ElementsAre("POST /item", "GET /player"));
    EXPECT_EQ(ServerGems(), startingGems + 20);
    EXPECT_EQ(QvInven::Static->haveGem, ServerGems());
    EXPECT_THAT(OpenOrders(), IsEmpty());
}

TEST_F(GemPackDelivery, ALoginElsewhereEndsTheLoginsWaitForItsPacksAndLeavesThemOpen) {
    const Purchase first = Charge(0, kPlayer, 20);
    const Purchase second = Charge(1, kPlayer, 65);
    GoBackToTitle();
    server.heard.clear();
    // This refusal, unlike a 502, does not hold the login: it reaches FINISH, the second pack is
    // not sent, and both orders stay open for another login.
    server.script["POST /item"] = {200, R"({"success": false, "status": 2, "action": 520, "items": []})"};
    StartLogin();
    EXPECT_TRUE(RunUntil([] { return QvNetManager::Static->GetState() == QvNetManager::State::FINISH; }));
    EXPECT_TRUE(Shows(kDuplicateLogin));
    EXPECT_THAT(ItemKeys(), ElementsAre(WireKey(first.order))) << "the box ends the game; the rest wait for it";
    EXPECT_EQ(ServerGems(), startingGems);
    EXPECT_THAT(OpenOrders(), ElementsAre(first.order, second.order));
}

} // namespace
} // namespace kv
