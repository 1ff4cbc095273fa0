#pragma once

#include "sdk/SystemLanguage.h"

#include <string>
#include <vector>

// Facts about the phone and the app.
namespace kv::sdk::Device {

std::string Model();
std::string OperatingSystem();
std::string UniqueId();

SystemLanguage Language();
std::string CountryCode(); // "KR"; empty when unknown

bool IsInternetReachable();
std::vector<std::string> InstalledPackages();

std::string AppVersion();
std::string PackageId();

// The system's own "busy" mark.
void ShowActivityIndicator(bool shown);

} // namespace kv::sdk::Device
