/*
 * Stores a player's files by name, either in a locked folder on disk or, while no Profile object
 * is open, in a map held by the engine. Constructing a Profile checks and locks the folder, then
 * publishes it through openProfile, which the static file functions consult on each call. A write
 * to disk goes to a draft first, which is synced and then renamed over the old file.
 */
#include "engine/storage/Profile.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateFile = 0600;
constexpr std::uintmax_t kLeastFreeBytes = 1 << 20;

const Profile* openProfile = nullptr;

struct MemoryFiles {
    std::map<std::string, std::string> texts;
};

std::map<std::string, std::string>& InMemory() {
    return Engine::Get<MemoryFiles>().texts;
}

[[noreturn]] void Refuse(const fs::path& folder, std::string_view cause) {
    throw StorageError(fmt::format("Cannot keep the game's progress in {}: {}. Use --profile DIR for another folder.",
                                   folder.string(), cause));
}

// These leave the cause of a failure in errno.
bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno != EINTR)
            return false;
        // An interrupted write returns -1 and removes nothing, so the loop tries again; a partial
        // write removes just the part that got through.
        text.remove_prefix(size_t(std::max<ssize_t>(written, 0)));
    }
    return true;
}

bool WriteToDisk(const fs::path& path, std::string_view text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFile);
    if (file < 0)
        return false;
    const bool written = WriteAll(file, text) && fsync(file) == 0;
    // close is called first so that the descriptor is released even after a failed write. An error
    // from close counts as a failure too.
    return close(file) == 0 && written;
}

// Makes a rename in the folder outlast a power cut.
void SyncFolder(const fs::path& folder) {
    if (const int file = open(folder.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        fsync(file);
        close(file);
    }
}

} // namespace

Profile::Profile(const fs::path& path) : folder(fs::absolute(path)) {
    std::error_code error;
    // create_directories returns false for a folder that is already there, so only a new one has
    // its permissions set.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (error)
        Refuse(folder, error.message());
    if (access(folder.c_str(), W_OK) != 0)
        Refuse(folder, "the folder is read-only");
    // When the query itself fails, space gives the largest possible number, and the check lets the
    // folder through.
    if (fs::space(folder, error).available < kLeastFreeBytes)
        Refuse(folder, "the disk is full");

    lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateFile);
    if (lock < 0)
        Refuse(folder, std::strerror(errno));
    // The lock belongs to the open descriptor, so the system drops it even when the game crashes.
    // Only a lock held elsewhere refuses the profile; other flock errors do not.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor has to be closed
        // here.
        close(lock);
        Refuse(folder, "another copy of the game is running there");
    }
    openProfile = this;
}

Profile::~Profile() {
    openProfile = nullptr;
    close(lock);
}

fs::path Profile::DefaultFolder() {
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    const fs::path dataHome = variable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "knight-volley";
}

std::optional<fs::path> Profile::Folder() {
    return openProfile ? std::optional(openProfile->folder) : std::nullopt;
}

std::optional<std::string> Profile::Read(std::string_view name) {
    if (!openProfile) {
        const auto found = InMemory().find(std::string(name));
        return found == InMemory().end() ? std::nullopt : std::optional(found->second);
    }
    const fs::path path = openProfile->folder / name;
    std::error_code ignored;
    if (!fs::exists(path, ignored))
        return std::nullopt;
    // A file that cannot be read comes back empty, as a damaged one, so that nobody writes over it.
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

bool Profile::Write(std::string_view name, std::string_view text) {
    if (!openProfile) {
        InMemory()[std::string(name)] = text;
        return true;
    }
    const fs::path path = openProfile->folder / name;
    // The draft sits beside its target because rename cannot cross file systems. Until the rename
    // succeeds, the old file is untouched.
    const fs::path draft = path.string() + ".new";
    if (!WriteToDisk(draft, text) || rename(draft.c_str(), path.c_str()) != 0) {
        // Logged before the unlink, which may overwrite errno.
        Log::Warning("Cannot save {}: {}", path.string(), std::strerror(errno));
        unlink(draft.c_str());
        return false;
    }
    SyncFolder(openProfile->folder);
    return true;
}

void Profile::Delete(std::string_view name) {
    if (openProfile)
        unlink((openProfile->folder / name).c_str());
    else
        InMemory().erase(std::string(name));
}

void Profile::SetAside(std::string_view name) {
    // Earlier damaged copies are kept: progress.json becomes progress.json.damaged, the next one
    // progress.json.damaged-2, then -3.
    std::string aside = fmt::format("{}.damaged", name);
    for (int copy = 2; Read(aside); ++copy)
        aside = fmt::format("{}.damaged-{}", name, copy);

    if (openProfile) {
        rename((openProfile->folder / name).c_str(), (openProfile->folder / aside).c_str());
    } else {
        Write(aside, Read(name).value_or(""));
        Delete(name);
    }
    Log::Warning("{} was damaged and has been set aside as {}", name, (Folder().value_or("") / aside).string());
}

} // namespace kv
