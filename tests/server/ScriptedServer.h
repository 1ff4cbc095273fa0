#pragma once

#include "backend/Service.h"

#include <thread>

namespace httplib {
class Server;
}

namespace kv {

// The real service behind a socket that shows every request as it came, and answers whatever a test scripts instead.
// Use it with Http::SetLockstep, so that it works only while the test's own thread waits.
class ScriptedServer {
public:
    enum class Security { Plain, SelfSigned };

    struct Heard {
        std::string line;   // "GET /player", without the base path and the query
        std::string target; // as sent
        std::map<std::string, std::string> headers;
        std::string body;
    };

    explicit ScriptedServer(const std::filesystem::path& folder, Security security = Security::Plain);
    ~ScriptedServer();

    std::vector<std::string> TakeLines();

    backend::Service service;
    std::string address;
    std::vector<Heard> heard;
    std::map<std::string, backend::Response> script; // by line; the board's is "GET board"
    int answersToLose = 0;                           // so many requests are committed and then answered with an error

private:
    backend::Response Answer(const backend::Request& request, const std::string& line);

    std::unique_ptr<httplib::Server> http;
    std::thread listener;
};

} // namespace kv
