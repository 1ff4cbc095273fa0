#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kv::fuzz {

// A way in from outside. An input is a finding when it crashes, trips a sanitizer, throws or logs an error.
// Its seeds are in seeds/<name>.
struct Target {
    Target(std::string_view name, void (*feed)(std::string_view input));
};

// Inputs begin with a line that says where the rest goes: an endpoint, a file or a table.
struct Addressed {
    explicit Addressed(std::string_view input);

    std::string address;
    std::string payload;
};

// A folder that lasts as long as the process.
const std::filesystem::path& Scratch();

[[noreturn]] void Finding(std::string_view what);

} // namespace kv::fuzz
