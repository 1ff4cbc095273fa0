#pragma once

#include <string>
#include <vector>

namespace kv::playtest {

// The shown texts and meters that another one is drawn over, one line for each pair, the upper one first. What a dim
// layer screens off takes no part, nor do a meter and its own label, nor a lone sign between the parts of a number.
// Also each text or meter that a picture of a later screen cuts, such as a hint that peeks out from under a panel,
// unless a layer too dark to read through lies between them.
std::vector<std::string> ShownOverlaps();

} // namespace kv::playtest
