#pragma once

#include <filesystem>
#include <string>

// Ways out of the app. The share sheet and an opened address send the game to the background until the player returns.
namespace kv::sdk::Sharing {

struct Item {
    std::string type = "text/plain";
    std::string subject;
    std::string text;
    std::filesystem::path attachment;
};

void Share(const Item& item, const std::string& chooserTitle);
// Writes a picture of the screen into the external storage, to be attached.
std::filesystem::path SaveScreenshot(const std::string& fileName);

void OpenAddress(const std::string& address);
void OpenStorePage();
void CopyToClipboard(const std::string& text);

} // namespace kv::sdk::Sharing
