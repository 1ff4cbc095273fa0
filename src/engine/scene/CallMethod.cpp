/*
 * Offers a named call to each component of a node through its class table, and tells whether one
 * took it.
 */
#include "engine/scene/CallMethod.h"

#include "engine/scene/ClassTable.h"

namespace kv {

bool CallMethod(Node& node, std::string_view name, const Arguments& arguments) {
    bool taken = false;
    for (const Ref<Component>& component : node.GetAll<Component>()) {
        const MethodInfo* method = component->Class().FindMethod(name);
        if (!method)
            continue;
        // Stays Done when the method throws, so a failed call still counts as taken.
        CallResult result = CallResult::Done;
        component->Guard([&] { result = method->call(*component, arguments); });
        taken |= result == CallResult::Done;
    }
    return taken;
}

} // namespace kv
