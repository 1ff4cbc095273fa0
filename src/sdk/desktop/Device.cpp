/*
 * Describes the simulated phone from the settings, the environment and the simulation. Language
 * and CountryCode both cut their answer out of the text that Locale finds, so one setting changes
 * the two together.
 */
#include "sdk/Device.h"

#include "engine/storage/Settings.h"
#include "sdk/desktop/PhoneStore.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <map>

namespace kv::sdk::Device {
namespace {

// "ko_KR.UTF-8"
std::string Locale() {
    // The setting wins over the environment. The variables follow in their usual POSIX precedence,
    // and an empty one is passed over.
    if (std::string chosen = Settings::Get("device.locale"); !chosen.empty())
        return chosen;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

} // namespace

std::string Model() {
    return "Simulated phone";
}

std::string OperatingSystem() {
    return Settings::Get("device.system");
}

std::string UniqueId() {
    return PhoneStore::Token("device.id");
}

SystemLanguage Language() {
    using enum SystemLanguage;
    static const std::map<std::string, SystemLanguage> kByCode{
        {"ar", Arabic},   {"zh", Chinese}, {"fr", French},     {"de", German},  {"it", Italian},
        {"ja", Japanese}, {"ko", Korean},  {"pt", Portuguese}, {"es", Spanish}, {"tr", Turkish}};
    // "ko_KR.UTF-8" is cut to "ko" and gives Korean. English has no entry of its own: "en", "C"
    // and an empty locale all reach it as the fallback.
    const auto found = kByCode.find(Locale().substr(0, 2));
    return found == kByCode.end() ? English : found->second;
}

std::string CountryCode() {
    const std::string locale = Locale();
    const size_t underscore = locale.find('_');
    // "ko_KR.UTF-8" gives "KR", and "C.UTF-8", which has no underscore, gives an empty text.
    return underscore == std::string::npos ? "" : locale.substr(underscore + 1, 2);
}

bool IsInternetReachable() {
    // Only the outcome Fail counts as offline.
    return OutcomeOf(Simulation::Service::Internet) != Simulation::Outcome::Fail;
}

std::vector<std::string> InstalledPackages() {
    return {PackageId()};
}

std::string AppVersion() {
    return KV_VERSION;
}

std::string PackageId() {
    return Settings::Get("app.package_id");
}

void ShowActivityIndicator(bool shown) {
    // Has to come before the static below, which is set once, by the first call that gets that
    // far.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    static SDL_Cursor* const busy = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    SDL_SetCursor(shown ? busy : SDL_GetDefaultCursor());
}

} // namespace kv::sdk::Device
