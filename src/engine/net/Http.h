#pragma once

#include "engine/routines/Task.h"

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

} // namespace Http
} // namespace kv
