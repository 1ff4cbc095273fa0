#pragma once

#include "engine/core/Data.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The game's files, by their path below the content folder ("sprites/coin.svg"). What the build derives is searched
// before content/ itself.
namespace kv::Resources {

std::optional<std::filesystem::path> Locate(std::string_view path);
bool Exists(std::string_view path);

// Both throw a DataError for a missing file. A YAML file is parsed once and kept.
std::string Text(std::string_view path);
const Data& Yaml(std::string_view path);

// The paths of all files below a folder, at any depth, that end in `extension` (".svg"). Sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// Puts a folder in front of the shipped content for as long as it lives.
class Overlay {
public:
    explicit Overlay(const std::filesystem::path& folder);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
};

} // namespace kv::Resources
