#pragma once

#include <cstdint>

namespace kv {

// The languages of the string table, whose columns bear these names. The numbers are stored in the preferences.
enum class SystemLanguage : int32_t {
    Arabic = 1,
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Spanish = 34,
    Turkish = 37,
};

} // namespace kv
