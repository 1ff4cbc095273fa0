/*
 * Exercises the development game server through the bare Auth client, one request per step, and
 * logs the outcome. QvTest pulls the player record and inventory into the game's own state and
 * sends back what that state then holds, while TestSV looks an account up by its social login.
 * Connect has to run first, since every step dereferences the client it creates. Step swallows a
 * failure after logging it, so the later steps run even when the login was refused.
 */
#include "server/testing/TestClients.h"

#include "data/QvInven.h"
#include "engine/storage/Settings.h"
#include "server/QvServer.h"
#include "server/protocol/Codes.h"
#include "server/status/ServiceAddresses.h"

namespace kv {

using namespace QwSocket;

namespace {

constexpr size_t kRuleLength = 60;

void AddGun(const UserItem& row) {
    const auto gun = std::make_shared<QvInven::Unit>(row.item_id, row.item_qty);
    gun->level = row.level;
    gun->exclude = row.IsExcluded();
    // A gun listed twice, or one already held before the download, stops the reading here. Step
    // logs the error; guns added so far stay.
    if (!QvInven::Static->GetWeaponList().emplace(row.item_id, gun).second)
        throw std::invalid_argument(fmt::format("weapon {} is in the list already", row.item_id));
}

void AddBall(const UserItem& row, CannonList& cannons) {
    auto cannon = std::ranges::find(cannons, row.item_id, &QvInven::Cannon::cannonSlot);
    // insert returns the position of the new cannon, so the line below can add the ball through
    // the same iterator in both cases.
    if (cannon == cannons.end())
        cannon = cannons.insert(cannon, std::make_shared<QvInven::Cannon>(row.item_id));
    (*cannon)->listBall.push_back(std::make_shared<QvInven::CannonBall>(row.item_sub_id, row.level));
}

void ReadGunsAndBalls(const UserInven& answer) {
    CannonList cannons;
    for (const UserItem& row : answer.items) {
        if (row.item_type == ItemType::WEAPON)
            AddGun(row);
        else if (row.item_type == ItemType::CANNONBALL)
            AddBall(row, cannons);
    }
    // Cannons are gathered aside and put in place only after all rows were read, so an exception
    // on the way leaves the old list untouched.
    QvInven::Static->GetCannonList() = std::move(cannons);
}

std::vector<UserItem> GunAndBallRows() {
    std::vector<UserItem> rows;
    for (const auto& [id, gun] : QvInven::Static->GetWeaponList())
        rows.emplace_back(ItemType::WEAPON, id, 0, gun->qty, 0, gun->level, gun->exclude ? 1 : 0);
    for (const auto& cannon : QvInven::Static->GetCannonList()) {
        // The index is the ball's place within its own cannon and starts over for each: two
        // cannons with two balls each give 0, 1, 0, 1.
        int32_t index = 0;
        for (const auto& ball : cannon->listBall)
            rows.emplace_back(ItemType::CANNONBALL, cannon->cannonSlot, index++, 1, 0, ball->level, 0);
    }
    return rows;
}

Reply<UserAuth> LogInWith(Auth& auth, const std::string& token, const std::string& platform) {
    return auth.Login(token, "", "", platform, "", "", "", "", "", "", "");
}

void LogRule() {
    Log::Info("{}", std::string(kRuleLength, '='));
}

} // namespace

COMPONENT(ServerTestClient)

void ServerTestClient::OnCreate() {
    googleusertoken = Settings::Get("developer.games_token");
}

void ServerTestClient::Connect() {
    // Fixed to DEV1, so the uploads of these test steps do not go to the REL address.
    auth = std::make_unique<Auth>(Uri(GameServerAddress(SERVER_LOCATION::DEV1)));
}

COMPONENT(QvTest)

Task<> QvTest::Test() {
    Connect();
    co_await Login();
    co_await GetPlayer();
    co_await UpdatePlayer();
    // Must finish before UpdateInven, which builds its rows from QvInven when it is called. If
    // this step fails, the upload carries whatever QvInven holds at that moment.
    co_await GetInven();
    co_await UpdateInven();
}

Task<> QvTest::Login() {
    return Step("Login",
                googleusertoken.empty() ? auth->Login() : LogInWith(*auth, googleusertoken, PLATFORM_TYPE::GOOGLEPLAY));
}

Task<> QvTest::GetPlayer() {
    return Step("GetPlayer", auth->GetPlayer(), QvServer::CopyRecord);
}

Task<> QvTest::UpdatePlayer() {
    return Step("UpdatePlayer", QvServer::UploadRecord(*auth));
}

Task<> QvTest::GetInven() {
    return Step("GetInven", auth->GetInven(), ReadGunsAndBalls);
}

Task<> QvTest::UpdateInven() {
    return Step("UpdateInven", auth->UpdateInven(GunAndBallRows()));
}

COMPONENT(TestSV)

void TestSV::OnStart() {
    // Set before Test starts, because both look-ups send this token.
    fbusertoken = Settings::Get("developer.social_token");
    Test();
}

Task<> TestSV::Test() {
    Connect();
    co_await Login();
    try {
        // These two calls bypass Step, so only the names of the records are logged, not their
        // contents, and a failure of the first skips the second.
        co_await auth->GetRegistInfo(PLATFORM_TYPE::FACEBOOK, fbusertoken);
        LogRule();
        Log::Info("QwSocket.UserRegistInfo");
        LogRule();
        co_await auth->GetPlayerInfo(PLATFORM_TYPE::FACEBOOK, fbusertoken);
        Log::Info("QwSocket.UserPlayer");
        LogRule();
    } catch (const std::runtime_error&) {
        co_return; // A failed look-up just ends the sequence.
    }
}

Task<> TestSV::Login() {
    return Step("Login", LogInWith(*auth, googleusertoken, ""));
}

Task<> TestSV::GetPlayer() {
    // No function is passed to take the answer, so unlike QvTest this step only logs the record.
    return Step("GetPlayer", auth->GetPlayer());
}

Task<> TestSV::UpdatePlayer() {
    return Step("UpdatePlayer", auth->UpdatePlayer(1, 2, 3, 1, 4, 5, 0, 0, 0, 0, 0, 0));
}

Task<> TestSV::GetInven() {
    return Step("GetInven", auth->GetInven());
}

Task<> TestSV::UpdateInven() {
    return Step("UpdateInven", auth->UpdateInven({UserItem(ItemType::WEAPON, 1000, 0, 0, 0, 0, 0)}));
}

} // namespace kv
