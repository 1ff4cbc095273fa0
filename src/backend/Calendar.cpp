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
    if (!rest || *rest || parts.tm_year + 1900 < 1)
        return std::nullopt;
    // timegm carries what overflows into the next field, so a date that does not exist reads back as another one.
    std::tm read = parts;
    const int64_t instant = timegm(&read);
    if (read.tm_year != parts.tm_year || read.tm_mon != parts.tm_mon || read.tm_mday != parts.tm_mday ||
        read.tm_hour != parts.tm_hour || read.tm_min != parts.tm_min || read.tm_sec != parts.tm_sec)
        return std::nullopt;
    return instant - kServiceZoneOffset;
}

} // namespace kv::backend
