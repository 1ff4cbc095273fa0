#include "backend/Calendar.h"

#include <fmt/chrono.h>

#include <ctime>

namespace kv::backend {

std::string FormatServiceDate(int64_t instant) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(instant + kServiceZoneOffset));
}

std::optional<int64_t> ParseServiceDate(const std::string& text) {
    std::tm parts{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
    if (!rest || *rest)
        return std::nullopt;
    return timegm(&parts) - kServiceZoneOffset;
}

} // namespace kv::backend
