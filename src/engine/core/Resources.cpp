/*
 * Finds content files by searching a list of root folders in order, where the first root that has
 * the file wins. Parsed YAML is cached by its relative path, whatever root it came from, so every
 * change of the roots also empties the cache.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace kv::Resources {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots = [] {
        // Two levels above the executable: /x/build/bin/game gives /x/build.
        const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
        return std::vector{build / "content", (build / KV_CONTENT_FROM_BUILD).lexically_normal()};
    }();
    return roots;
}

std::map<std::string, Data, std::less<>> parsed;

} // namespace

std::optional<fs::path> Locate(std::string_view path) {
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        if (fs::is_regular_file(root / path, ignored))
            return root / path;
    }
    return std::nullopt;
}

bool Exists(std::string_view path) {
    return parsed.contains(path) || Locate(path);
}

std::string Text(std::string_view path) {
    // A file that is not found becomes an empty path, which fails to open and so ends in the error
    // below.
    std::ifstream stream(Locate(path).value_or(fs::path()), std::ios::binary);
    if (!stream)
        throw DataError("content/" + std::string(path) + ":1: no such file");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

const Data& Yaml(std::string_view path) {
    auto found = parsed.find(path);
    if (found == parsed.end())
        found = parsed.emplace(path, Data::Parse(Text(path), "content/" + std::string(path))).first;
    // Map nodes do not move, so the reference survives later insertions, but not the clearing of
    // the cache by an Overlay's start or end.
    return found->second;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges a file that several roots have into one entry.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code missingFolder;
        // With an error code, a folder missing from one root yields an empty range instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            if (entry.is_regular_file() && entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {paths.begin(), paths.end()};
}

Overlay::Overlay(const fs::path& folder) {
    Roots().insert(Roots().begin(), folder);
    parsed.clear();
}

Overlay::~Overlay() {
    // Removes whatever root is in front, so overlays must end in the reverse order of their
    // making.
    Roots().erase(Roots().begin());
    parsed.clear();
}

} // namespace kv::Resources
