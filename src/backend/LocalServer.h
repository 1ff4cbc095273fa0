#pragma once

#include "backend/Service.h"

#include <map>
#include <set>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace kv::backend {

// What tests can do to the server's traffic.
struct Faults {
    bool down = false;                  // every connection is cut before its request is served
    int answersToLose = 0;              // so many of the next requests are committed, and their connections then cut
    double delaySeconds = 0;            // between the commit and the answer
    std::set<std::string> refusedPaths; // "/item"
    std::set<std::string> hollowPaths;  // answered with a success and none of their records
};

// What the server was asked for since it started, by endpoint ("POST /item 600" for an item action of that code) and
// by outcome. A request sent again under the key of one already counted is not received again, and an answer given
// again, under whatever key, is not applied again.
struct Traffic {
    // What the applied requests of one account carried in their rows.
    struct Credit {
        int times = 0;
        int64_t gold = 0;
        int64_t gems = 0;
    };

    std::map<std::string, int> received;
    std::map<std::string, int> applied;                        // acted on, as the service says
    std::map<std::string, std::map<int64_t, Credit>> credited; // of the applied ones that carry rows, by account
};

// The service over HTTP, on threads of its own, for as long as this lives.
class LocalServer {
public:
    struct Options {
        std::filesystem::path database;
        std::string host = "127.0.0.1";
        int port = 0; // 0: any free one
        Config config = Config::Default();
        Clock clock;
        // For tools that read `GetTraffic`: each request is read once more, and every key is kept until the end.
        bool countTraffic = false;
    };

    // How long a connection may keep its worker while it sends nothing, before its request and within it. Every
    // client of this server sends its whole request as soon as it has connected, and this one is near, on this
    // machine or its network: one that is silent for so long has gone, or means harm.
    static constexpr int kSilenceSeconds = 2;
    // How long a request may take to come whole, its headers and its body, from when a worker takes up its
    // connection: a client that sends a byte now and then, each within the silence allowed, keeps its worker no
    // longer than this.
    static constexpr int kRequestSeconds = 5;
    // Each connection has a worker of its own, up to this many at once, so that a few silent ones, or a client's
    // connections kept open, cannot hold up the others. Past it, connections wait for a worker in turn.
    static constexpr size_t kMostWorkers = 64;

    // Is listening when it returns. Throws when the database cannot be opened or the port is taken.
    explicit LocalServer(Options options);
    ~LocalServer();

    // "http://127.0.0.1:40123"
    const std::string& Address() const { return address; }
    Service& GetService() { return service; }

    void EditFaults(const std::function<void(Faults&)>& edit);
    // Empty unless the options asked for it to be counted.
    Traffic GetTraffic();

private:
    void Route();
    int Bind(const Options& options);
    void Answer(const httplib::Request& in, std::string body, httplib::Response& out);
    Faults Admit();
    void Count(const Request& request, const Response& response);

    Service service;
    std::unique_ptr<httplib::Server> http;
    std::string address;
    std::thread listener;
    bool countsTraffic;

    std::mutex mutex; // guards the faults and the traffic
    Faults faults;
    Traffic traffic;
    std::set<std::string> receivedKeys;
};

} // namespace kv::backend
