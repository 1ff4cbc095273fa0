/*
 * Turns an input into one request, serves it in the process and reports a server error or a body
 * that is not JSON. The service and the login token are made at the first input and then kept.
 * Later inputs therefore meet whatever earlier ones left in the database.
 */
#include "backend/Service.h"
#include "engine/text/Format.h"
#include "fuzz/Target.h"

#include <nlohmann/json.hpp>

namespace kv::fuzz {
namespace {

// "POST /item?key=value", from a player who is logged in.
backend::Request ReadRequest(const Addressed& input) {
    // The separator added before each split gives the second index something to read: "/item"
    // becomes "/item?", with an empty query.
    const std::vector<std::string> words = Split(input.address + " ", " ");
    const std::vector<std::string> target = Split(words[1] + "?", "?");
    backend::Request request{.method = words[0], .path = "/service/qzt_deziro" + target[0], .body = input.payload};
    for (const std::string& pair : Split(target[1], "&")) {
        const std::vector<std::string> sides = Split(pair + "=", "=");
        request.query[sides[0]] = sides[1];
    }
    return request;
}

std::string LogIn(backend::Service& service) {
    backend::Request login = ReadRequest(Addressed("POST /auth\n{\"platform_type\": \"5\", \"account_name\": \"\"}"));
    login.bearer = "guest";
    return nlohmann::json::parse(service.Serve(login).body).at("token");
}

const Target requests("requests", [](std::string_view input) {
    static backend::Service service(Scratch() / "server.db", backend::Config::Default());
    static const std::string token = LogIn(service);

    backend::Request request = ReadRequest(Addressed(input));
    request.bearer = token;
    const backend::Response response = service.Serve(request);
    // A refusal below 500 is a fair answer, provided that its body parses.
    if (response.status >= 500 || !nlohmann::json::accept(response.body))
        Finding(response.body);
});

} // namespace
} // namespace kv::fuzz
