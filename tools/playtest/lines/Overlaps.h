#pragma once

#include <string>
#include <vector>

namespace kv::playtest {

// The shown texts and meters that another one is drawn over, one line for each pair, the upper one first. What a dim
// layer screens off takes no part, nor do a meter and its own label, nor a lone sign between the parts of a number.
std::vector<std::string> ShownOverlaps();

} // namespace kv::playtest
