/*
 * Turns the social network's JSON answer into a plain list of friend ids, through two small
 * records that mirror its shape.
 */
#include "live/friends/SocialGraph.h"

#include "engine/core/Log.h"
#include "engine/net/JsonRecord.h"

namespace kv {

struct GraphFriend {
    std::string id;
};

struct GraphFriendList {
    std::vector<GraphFriend> data;
};

JSON_RECORD(GraphFriend, id)
JSON_RECORD(GraphFriendList, data)

std::vector<std::string> ReadFriendIds(std::string_view json) {
    std::vector<std::string> ids;
    try {
        const GraphFriendList list = FromJson<GraphFriendList>(json).value_or(GraphFriendList());
        for (const GraphFriend& entry : list.data)
            ids.push_back(entry.id);
    } catch (const JsonError& error) {
        Log::Warning("The social network's friend list cannot be read: {}", error.what());
    }
    // An entry with an empty id would make the list look filled to the caller, which tests it for
    // emptiness.
    std::erase(ids, "");
    return ids;
}

} // namespace kv
