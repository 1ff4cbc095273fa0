#pragma once

#include <string>

namespace kv {

enum class SERVER_LOCATION { LOCAL, DEV1, REL };

// Built from the settings "service.address" and "service.local_host".
std::string BoardAddress(SERVER_LOCATION location);
std::string GameServerAddress(SERVER_LOCATION location);

} // namespace kv
