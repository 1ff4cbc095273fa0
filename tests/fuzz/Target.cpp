/*
 * Picks one registered target from the command line and passes it the inputs that libFuzzer makes.
 * Targets register while statics are constructed, so the registry is filled before the choice is
 * made. Once a target is chosen, a logged error ends the process just as a direct call of Finding
 * does.
 */
#include "fuzz/Target.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <map>
#include <span>

namespace kv::fuzz {
namespace {

using Feed = void (*)(std::string_view);

// A local static is built at its first use, so targets in other files can register in whatever
// order their statics are constructed.
std::map<std::string_view, Feed>& Targets() {
    static std::map<std::string_view, Feed> targets;
    return targets;
}

Feed chosen = nullptr;

struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp writes the folder's final name over the X's, so it needs a string that it may
        // change.
        std::string pattern = std::filesystem::temp_directory_path() / "knight-volley-fuzz-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    // Runs at a normal exit; the abort in Finding skips it and leaves the folder behind.
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

} // namespace

Target::Target(std::string_view name, Feed feed) {
    Targets()[name] = feed;
}

Addressed::Addressed(std::string_view input) {
    // Without a line break, the whole input is the address and the payload stays empty.
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    address = input.substr(0, lineEnd);
    payload = input.substr(std::min(lineEnd + 1, input.size()));
}

const std::filesystem::path& Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

void Finding(std::string_view what) {
    fmt::print(stderr, "finding: {}\n", what);
    std::abort();
}

// libFuzzer leaves arguments that begin with two dashes to the program.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const std::string_view argument : std::span(*arguments, size_t(*count))) {
        if (argument.starts_with("--") && Targets().contains(argument.substr(2)))
            chosen = Targets()[argument.substr(2)];
    }
    if (!chosen) {
        for (const auto& [name, feed] : Targets())
            fmt::print(stderr, "usage: fuzzer --{} [LIBFUZZER ARGUMENTS]\n", name);
        std::exit(2);
    }
    Log::Redirect([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            Finding(line);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    chosen({bytes, size});
    return 0;
}

} // namespace kv::fuzz
