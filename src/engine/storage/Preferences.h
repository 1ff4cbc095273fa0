#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Switches and small state under plain keys. Changes reach the disk at `Flush`, and by themselves on
// pause and on quit. A key that is absent, or that holds another type, reads as the fallback.
namespace kv::Preferences {

int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

void Flush();

} // namespace kv::Preferences
