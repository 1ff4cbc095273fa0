#include "backend/LocalServer.h"

#include "backend/ServiceFixture.h"
#include "base/GemPack.h"

#include <fmt/format.h>

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <random>

namespace kv::backend {
namespace {

using namespace std::string_literals;

constexpr const char* kJsonType = "application/json";

std::string SignUp(const std::string& address, const std::string& identity) {
    httplib::Client client(address);
    client.set_bearer_token_auth(identity);
    const std::string token = Json::parse(client.Post("/auth", kGuestLogin.dump(), kJsonType)->body)["token"];
    client.set_bearer_token_auth(token);
    client.Post("/player", kNewPlayer.dump(), kJsonType);
    return token;
}

// The server's own program, on a free port.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& database) {
        const std::string program =
            std::filesystem::canonical("/proc/self/exe").parent_path() / "../bin/knight-volley-server";
        const char* arguments[] = {program.c_str(), "--db", database.c_str(), "--listen", "127.0.0.1:0", nullptr};
        int ends[2] = {};
        EXPECT_EQ(pipe(ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int failure =
            posix_spawn(&id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);

        std::string greeting;
        for (char letter = 0; read(ends[0], &letter, 1) == 1 && letter != '\n';)
            greeting += letter;
        close(ends[0]);
        if (failure != 0)
            throw std::runtime_error("cannot start " + program);
        address = greeting.substr(greeting.rfind(' ') + 1);
    }

    ~ServerProcess() {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    std::string address;

private:
    pid_t id = 0;
};

TEST(LocalServerTest, ABodyOverTheLimitIsTurnedAwayEvenInChunks) {
    const ScratchFolder folder;
    LocalServer server({.database = folder.path / "server.db"});
    httplib::Client client(server.Address());
    client.set_bearer_token_auth(SignUp(server.Address(), "guest"));

    const std::string padded = ItemBody(800, {Gold(-1)}).dump() + std::string(1 << 20, ' ');
    EXPECT_EQ(client.Post("/item", padded, kJsonType)->status, 413);
    const auto inChunks = [&](size_t, httplib::DataSink& sink) {
        sink.write(padded.data(), padded.size());
        sink.done();
        return true;
    };
    const auto chunked = client.Post("/item", inChunks, kJsonType);
    EXPECT_EQ(chunked->status, 413);
    EXPECT_THAT(Json::parse(chunked->body)["message"], testing::HasSubstr("longer than 262144 bytes"));
    EXPECT_EQ(server.GetService().GetPlayer(1).gold, 1000);
    // Nothing is counted where no one asked for it.
    EXPECT_TRUE(server.GetTraffic().received.empty());
}

// The fault search reports what reached the server from this count: a resend under the key of an order is the order
// once, and so is the resend of one that was refused, which the server refuses again. A paid store order that comes
// again without its key is received again, and answered with its first answer, but not applied again.
TEST(LocalServerTest, CountsEachRequestOnceByItsKeyAndWhatWasApplied) {
    const ScratchFolder folder;
    LocalServer server({.database = folder.path / "server.db", .countTraffic = true});
    httplib::Client client(server.Address());
    client.set_bearer_token_auth(SignUp(server.Address(), "guest"));
    const auto post = [&](const std::string& key, const Json& body) {
        const httplib::Headers headers = key.empty() ? httplib::Headers{} : httplib::Headers{{"Idempotency-Key", key}};
        return client.Post("/item", headers, body.dump(), kJsonType)->status;
    };
    const auto buy = [&](const std::string& key, int gold) {
        return post(key, ItemBody(500, {Gold(gold), {Kind::Gun, 10001, 0, 1}}));
    };
    Json pack = ItemBody(520, {Gems(20)});
    pack["order"] = "order-1";

    server.EditFaults([](Faults& faults) { faults.refusedPaths = {"/item"}; });
    EXPECT_EQ(buy("late", 10), 200);
    server.EditFaults([](Faults& faults) { faults = {}; });
    EXPECT_EQ(buy("late", 10), 200);
    EXPECT_EQ(buy("once", 10), 200);
    EXPECT_EQ(buy("once", 10), 200);
    EXPECT_EQ(buy("", 10), 200);
    EXPECT_EQ(buy("", 10), 200);
    EXPECT_EQ(post("gem-pack-order-1", pack), 200);
    EXPECT_EQ(post("", pack), 200);
    client.Post("/item", ItemBody(800, {Gold(-1 << 30)}).dump(), kJsonType);

    const Traffic traffic = server.GetTraffic();
    EXPECT_EQ(traffic.received, (std::map<std::string, int>{{"POST /auth", 1},
                                                            {"POST /player", 1},
                                                            {"POST /item 500", 4},
                                                            {"POST /item 520", 2},
                                                            {"POST /item 800", 1}}));
    EXPECT_EQ(traffic.applied,
              (std::map<std::string, int>{
                  {"POST /auth", 1}, {"POST /player", 1}, {"POST /item 500", 3}, {"POST /item 520", 1}}));
}

// A socket of a client that does not speak as it should, connected to the server.
class RawClient {
public:
    explicit RawClient(const std::string& address) {
        const int port = std::stoi(address.substr(address.rfind(':') + 1));
        sockaddr_in server{
            .sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
    }
    ~RawClient() { close(socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void Send(std::string_view text) const {
        EXPECT_EQ(send(socket, text.data(), text.size(), MSG_NOSIGNAL), ssize_t(text.size()));
    }

    // What the server says before it closes the connection, or within `seconds`.
    std::string Heard(double seconds) const {
        std::string heard;
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (std::array<char, 4096> buffer{}; std::chrono::steady_clock::now() < until;) {
            pollfd readable{.fd = socket, .events = POLLIN};
            if (poll(&readable, 1, 50) <= 0)
                continue;
            const ssize_t length = recv(socket, buffer.data(), buffer.size(), 0);
            if (length <= 0) {
                closed = true;
                break;
            }
            heard.append(buffer.data(), size_t(length));
        }
        return heard;
    }

    // Whether the server has said something or hung up, without waiting for it.
    bool HasSpokenOrGone() const {
        pollfd readable{.fd = socket, .events = POLLIN | POLLRDHUP};
        return poll(&readable, 1, 0) > 0;
    }

    // Sends on, as a client that has not heard the server yet does.
    void SendMore(std::string_view text) const { send(socket, text.data(), text.size(), MSG_NOSIGNAL); }

    mutable bool closed = false;

private:
    int socket = -1;
};

// Clients that connect and say nothing, or stop halfway through a request, as idle connections kept open would, hold
// up no one else, and lose their connection once they have been silent for long.
TEST(LocalServerTest, SilentAndHalfSentConnectionsHoldUpNoOtherClient) {
    constexpr int kEachKind = 12;
    const ScratchFolder folder;
    LocalServer server({.database = folder.path / "server.db"});
    // The last moment by which each silent connection is to have been cut, with room for a slow machine.
    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(LocalServer::kSilenceSeconds + 2);
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 2 * kEachKind; ++i) {
        silent.push_back(std::make_unique<RawClient>(server.Address()));
        if (i % 2 == 1)
            silent.back()->Send("POST /auth HTTP/1.1\r\nHost: here\r\nContent-Length: 100\r\n\r\n{\"plat");
    }

    httplib::Client client(server.Address());
    client.set_read_timeout(std::chrono::minutes(1));
    client.set_bearer_token_auth("guest");
    const auto asked = std::chrono::steady_clock::now();
    const httplib::Result answer = client.Post("/auth", kGuestLogin.dump(), kJsonType);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_LT(waited.count(), LocalServer::kSilenceSeconds)
        << "a login waited " << waited.count() << " s for " << 2 * kEachKind << " silent connections";

    for (const auto& client : silent) {
        client->Heard(std::chrono::duration<double>(due - std::chrono::steady_clock::now()).count());
        EXPECT_TRUE(client->closed) << "a silent connection was kept past " << LocalServer::kSilenceSeconds + 2 << " s";
    }
}

// Clients that send their request a byte at a time, each byte well within the silence allowed, as many as the server
// has workers: each request has a deadline for its headers and body, past which its connection is cut, and a login
// that waited behind them is then served.
TEST(LocalServerTest, ClientsThatDripTheirRequestsAreCutAtTheRequestsDeadline) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kDrip = std::chrono::seconds(1);
    constexpr int kRoom = 3; // seconds, for a slow machine
    const ScratchFolder folder;
    LocalServer server({.database = folder.path / "server.db"});
    const auto started = Clock::now();
    std::vector<std::unique_ptr<RawClient>> drippers;
    for (size_t i = 0; i < LocalServer::kMostWorkers; ++i) {
        drippers.push_back(std::make_unique<RawClient>(server.Address()));
        drippers.back()->Send(i % 2 == 0 ? "POST /auth HTTP/1.1\r\nHost: here\r\nX-Slow: "
                                         : "POST /auth HTTP/1.1\r\nHost: here\r\nContent-Length: 1000\r\n\r\n{");
    }

    // When each was cut; past the last moment of the test the drip stops, cut or not.
    std::vector<std::optional<Clock::time_point>> cut(drippers.size());
    std::jthread drip([&] {
        const auto last = started + std::chrono::seconds(2 * LocalServer::kRequestSeconds + kRoom);
        for (bool dripping = true; dripping && Clock::now() < last; std::this_thread::sleep_for(kDrip)) {
            dripping = false;
            for (size_t i = 0; i < drippers.size(); ++i) {
                if (!cut[i] && drippers[i]->HasSpokenOrGone())
                    cut[i] = Clock::now();
                if (!cut[i])
                    drippers[i]->SendMore("a");
                dripping = dripping || !cut[i];
            }
        }
    });

    httplib::Client client(server.Address());
    client.set_read_timeout(std::chrono::minutes(1));
    client.set_bearer_token_auth("guest");
    const httplib::Result answer = client.Post("/auth", kGuestLogin.dump(), kJsonType);
    const std::chrono::duration<double> waited = Clock::now() - started;
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_LT(waited.count(), LocalServer::kRequestSeconds + kRoom)
        << "a login waited " << waited.count() << " s behind " << drippers.size() << " dripping clients";

    drip.join();
    for (const std::optional<Clock::time_point>& when : cut) {
        ASSERT_TRUE(when) << "a dripping client kept its connection for good";
        EXPECT_LT(std::chrono::duration<double>(*when - started).count(), LocalServer::kRequestSeconds + kRoom);
    }
}

// A header or a query value written twice, of which the service would read one, is refused as a member of a body is.
TEST(LocalServerTest, AValueWrittenTwiceIsRefused) {
    const ScratchFolder folder;
    LocalServer server({.database = folder.path / "server.db"});
    httplib::Client client(server.Address());
    client.set_bearer_token_auth(SignUp(server.Address(), "guest"));
    const auto lookUp = client.Get("/regist/user?platform_type=5&token=guest&platform_type=4");
    EXPECT_EQ(lookUp->status, 400);
    EXPECT_EQ(Json::parse(lookUp->body)["message"], "'platform_type' is written twice");
    const httplib::Headers keys = {{"Idempotency-Key", "a"}, {"Idempotency-Key", "b"}};
    const auto purchase = client.Post("/item", keys, ItemBody(800, {Gold(-1)}).dump(), kJsonType);
    EXPECT_EQ(purchase->status, 400);
    EXPECT_EQ(Json::parse(purchase->body)["message"], "'Idempotency-Key' is written twice");
    EXPECT_EQ(server.GetService().GetPlayer(1).gold, 1000);
}

// What the library turns away before the service sees it says so too.
TEST(LocalServerTest, ARequestThatCannotBeReadIsAnsweredWithWhatIsWrong) {
    const ScratchFolder folder;
    LocalServer server({.database = folder.path / "server.db"});
    for (const std::string& request : {"GARBAGE\r\n\r\n"s, "GET /" + std::string(20'000, 'a') + " HTTP/1.1\r\n\r\n"}) {
        const RawClient client(server.Address());
        client.Send(request);
        const std::string heard = client.Heard(LocalServer::kSilenceSeconds + 3);
        EXPECT_THAT(heard, testing::StartsWith("HTTP/1.1 4")) << request.substr(0, 20);
        EXPECT_THAT(heard, testing::HasSubstr(R"({"message":"the request was turned away with status 4)"))
            << request.substr(0, 20) << ": " << heard;
    }
}

TEST(LocalServerTest, ATakenPortIsAnError) {
    const ScratchFolder folder;
    const LocalServer first({.database = folder.path / "first.db"});
    const int port = std::stoi(first.Address().substr(first.Address().rfind(':') + 1));
    EXPECT_THROW(LocalServer({.database = folder.path / "second.db", .port = port}), std::runtime_error);
}

// Each buyer sends one purchase after another and, like the game, resends the one that got no answer.
TEST(LocalServerTest, KilledUnderLoadItLosesNothingThatItAnsweredAndCountsNothingTwice) {
    constexpr int kKills = 12;
    struct Buyer {
        std::string token;
        int answered = 0;
    };
    const auto buy = [](const std::string& address, Buyer& buyer) {
        httplib::Client client(address);
        client.set_bearer_token_auth(buyer.token);
        const std::string order = fmt::format("order-{}-{}", buyer.token.substr(0, 8), buyer.answered);
        Json pack = ItemBody(520, {Gems(1), {Kind::Gun, 10001, 0, 1}});
        pack["order"] = order;
        const auto answer = client.Post("/item", {{"Idempotency-Key", GemPackKey(order)}}, pack.dump(), kJsonType);
        const bool confirmed = answer && answer->status == 200;
        buyer.answered += confirmed ? 1 : 0;
        return confirmed;
    };

    std::signal(SIGPIPE, SIG_IGN);
    const ScratchFolder folder;
    const std::filesystem::path database = folder.path / "server.db";
    std::optional<ServerProcess> server(database);
    std::vector<Buyer> buyers;
    for (const char* identity : {"a", "b", "c"})
        buyers.push_back({SignUp(server->address, identity)});

    std::minstd_rand random(1);
    for (int kill = 0; kill < kKills; ++kill) {
        std::vector<std::jthread> load;
        for (Buyer& buyer : buyers) {
            load.emplace_back([&, address = server->address] {
                while (buy(address, buyer)) {
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40'000));
        server.reset();
        load.clear();
        server.emplace(database);
    }

    for (Buyer& buyer : buyers)
        ASSERT_TRUE(buy(server->address, buyer));
    server.reset();
    Service service(database, Config::Default());
    for (int i = 0; i < std::ssize(buyers); ++i) {
        EXPECT_EQ(service.GetPlayer(i + 1).gem, 10 + buyers[i].answered);
        EXPECT_EQ(service.GetHoldings(i + 1).at(0).quantity, 1 + buyers[i].answered);
    }
}

} // namespace
} // namespace kv::backend
