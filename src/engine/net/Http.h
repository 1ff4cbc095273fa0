#pragma once

#include "engine/routines/Task.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kv {

class Texture;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    bool chunked = false; // how the body travels
};

// An answer that did not cross the network.
struct HttpAnswer {
    int status = 200;
    std::string body;
};

// No connection, no answer in time, or a status of 400 or above. The text never holds the address, since a query may
// carry a token.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// HTTP and HTTPS, with certificates checked. Nothing here blocks a frame, and answers come at the start of one.
namespace Http {

inline constexpr int kTimeoutSeconds = 15;

// Yields the body of the answer, or fails with an HttpError.
Task<std::string> Send(HttpRequest request);
Task<std::shared_ptr<Texture>> DownloadTexture(std::string url);

// Requests whose tasks have not had their answers yet.
int InFlight();

// For runs on a simulated clock: each frame begins by carrying out the requests made so far, one after the other,
// however long that takes. So the outcome does not depend on the speed of the machine.
void SetLockstep(bool lockstep);

// A slow network for such runs: answers are held until so much of the engine's real time has passed.
void SetLatency(float seconds);

// Until it is cleared with none, every request is answered in this process by `standIn`, when it is made, and the
// answer reaches its task at the start of the next frame as a real one would. Statuses of 400 and above fail alike.
void SetStandIn(std::function<HttpAnswer(const HttpRequest&)> standIn);

} // namespace Http
} // namespace kv
