#pragma once

#include <string>
#include <vector>

namespace kv {

// The ids in the social network's answer to "/me/friends". An answer of any other shape holds no friends.
std::vector<std::string> ReadFriendIds(std::string_view json);

} // namespace kv
