/*
 * Builds the addresses of the status board and the game server for a location: a fixed port on the
 * configured local host for LOCAL, otherwise a path below the configured service address.
 */
#include "server/status/ServiceAddresses.h"

#include "engine/storage/Settings.h"

namespace kv {
namespace {

std::string OnLocalMachine(int port) {
    return fmt::format("http://{}:{}", Settings::Get("service.local_host"), port);
}

std::string OnServiceHost(SERVER_LOCATION location) {
    std::string address = Settings::Get("service.address");
    // The suffixes added here and by the callers begin with a slash, so one left at the end would
    // be doubled.
    while (address.ends_with('/'))
        address.pop_back();
    // LOCAL must not come here, as it would get the same path as REL; both callers branch it off
    // first.
    return address + (location == SERVER_LOCATION::DEV1 ? "/dev" : "/service");
}

} // namespace

std::string BoardAddress(SERVER_LOCATION location) {
    constexpr int kLocalPort = 6090;
    return (location == SERVER_LOCATION::LOCAL ? OnLocalMachine(kLocalPort) : OnServiceHost(location) + "/qzk") +
           "/v4/global/board";
}

std::string GameServerAddress(SERVER_LOCATION location) {
    constexpr int kLocalPort = 7021;
    return location == SERVER_LOCATION::LOCAL ? OnLocalMachine(kLocalPort) : OnServiceHost(location) + "/qzt_deziro";
}

} // namespace kv
