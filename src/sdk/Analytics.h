/*
 * Declares the call that reports a named event with whole-number parameters.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace kv::sdk::Analytics {

void CustomEvent(const std::string& name, const std::map<std::string, int64_t>& parameters = {});

} // namespace kv::sdk::Analytics
