#pragma once

#include "backend/Service.h"
#include "backend/Store.h"

#include <nlohmann/json.hpp>

namespace kv::backend {

using Json = nlohmann::json;

inline constexpr int kOk = 200;
inline constexpr int kMalformed = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kInternalError = 500;

// No sound client sends this. It is answered with an error status, and changes nothing.
class BadRequest : public std::runtime_error {
public:
    explicit BadRequest(const std::string& cause, int status = kMalformed) : runtime_error(cause), status(status) {}

    int status;
};

// The rules say no. What the request has changed is undone, and its answer has `success` false.
class Refusal : public std::exception {};

inline void RefuseUnless(bool condition) {
    if (!condition)
        throw Refusal();
}

// One request while it is served.
struct Call {
    std::string QueryValue(const std::string& name) const;

    Store& store;
    const Config& config;
    const Request& request;
    const Json body;
    const int64_t now;

    int64_t account = 0;
    int64_t subject = 0; // what the request made or found, for its report: a mail, a login's owner
    bool succeeded = false;
    Json answer;
};

// Each of these throws a BadRequest for a member that is missing, of another type or out of range.
int64_t ReadNumber(const Json& object, const char* name, int64_t min, int64_t max);
int32_t ReadInt32(const Json& object, const char* name);
std::string ReadText(const Json& object, const char* name);
Row ReadRow(const Json& object);
std::vector<Row> ReadRows(const Json& object, const char* name);

Json WriteRows(const std::vector<Row>& rows);

// Tokens are kept and compared in this form only.
std::string Digest(std::string_view token);
std::string RandomToken();

} // namespace kv::backend
