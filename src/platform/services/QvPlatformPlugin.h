#pragma once

#include "sdk/Device.h"

namespace kv::QvPlatformPlugin {

// The device's country, in the form that the server's country lists use; empty when unknown.
inline std::string GetCountry() {
    return sdk::Device::CountryCode();
}

} // namespace kv::QvPlatformPlugin
