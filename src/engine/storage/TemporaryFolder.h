#pragma once

#include <filesystem>

namespace kv {

// A new, empty folder that is deleted with all it holds when this object goes: a profile for a test or a tool.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace kv
