#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kv {

// A profile that cannot be used, or a saved value that cannot be read. The text is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of one player's files, held against other games for as long as this object lives. While no profile is
// open, as in unit tests, the files are kept in memory for the engine's run.
class Profile {
public:
    // Creates the folder. Throws a StorageError when it cannot be written to, or when another game has it open.
    explicit Profile(const std::filesystem::path& folder);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    static std::filesystem::path DefaultFolder();
    static std::optional<std::filesystem::path> Folder(); // of the open profile

    static std::optional<std::string> Read(std::string_view name);

    // Replaces the file in one step and makes it private to the user. A failure keeps the old file and is reported.
    static bool Write(std::string_view name, std::string_view text);

    static void Delete(std::string_view name);

    // Moves a file that makes no sense out of the way, to "NAME.damaged", and reports it.
    static void SetAside(std::string_view name);

private:
    std::filesystem::path folder;
    int lock = -1;
};

} // namespace kv
