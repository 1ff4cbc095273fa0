/*
 * Writes each event as one line of text into the simulation's journal.
 */
#include "sdk/Analytics.h"

#include "sdk/desktop/Simulation.h"

#include <fmt/format.h>

namespace kv::sdk::Analytics {

// Nothing leaves the machine.
void CustomEvent(const std::string& name, const std::map<std::string, int64_t>& parameters) {
    std::string line = "analytics " + name;
    // The map is sorted by key, so {time: 40, level: 3} gives " level=3 time=40".
    for (const auto& [key, value] : parameters)
        line += fmt::format(" {}={}", key, value);
    Simulation::Journal().push_back(line);
}

} // namespace kv::sdk::Analytics
