/*
 * Keeps handler records by event name and calls them through the class table. Dispatch has
 * CheckListenerObject sort an event's records into living and destroyed, then calls the living
 * ones. Delayed messages wait in `listMessage` until AgeMessages finds them due and dispatches
 * them the same way. The static functions all work on the one Instance.
 */
#include "framework/JxEventListener.h"

namespace kv {

JxEventListener& JxEventListener::Instance() {
    return Engine::Get<JxEventListener>();
}

// The event name doubles as the method name, and the record is bound to the listener's own node,
// so a broadcast targeted at that node reaches it.
void JxEventListener::AddListener(const std::string& event, Ref<Component> listener) {
    if (listener)
        AddListener(event, event, listener, listener->node);
}

void JxEventListener::AddListener(const std::string& event, const std::string& handler, Ref<Component> listener,
                                  Ref<Node> boundTo) {
    // Dispatch calls the result of FindMethod without testing it, and relies on this check.
    if (event.empty() || !listener || !listener->Class().FindMethod(handler))
        return;
    const ListenerMethodStruct record{handler, listener, boundTo};
    auto& database = Instance().m_ListenerDatabase;
    // The destroyed are otherwise dropped only when their event is raised, and some are not raised again for a long
    // while: each scene would leave its listeners to them behind.
    std::erase_if(database[event], [](const ListenerMethodStruct& old) { return !old.listener; });
    // Handler, listener and bound node must all match to count as a duplicate; one handler may be
    // registered again for another node.
    if (!database.ContainsValue(event, record))
        database.Add(event, record);
}

void JxEventListener::AddListeners(Ref<Component> listener, std::initializer_list<const char*> events) {
    for (const char* event : events)
        AddListener(event, listener);
}

// Compares ids because CheckListenerObject passes listeners that already read as none.
void JxEventListener::RemoveListener(Ref<Component> listener) {
    Instance().RemoveFirstOfEachEvent([&](const auto& record) { return record.listener.Id() == listener.Id(); });
}

void JxEventListener::RemoveListener(const std::string& handler, Ref<Component> listener) {
    Instance().RemoveFirstOfEachEvent([&](const auto& record) {
        return record.listener.Id() == listener.Id() && record.listenerMethodName == handler;
    });
}

// Removes at most one record from each event per call. A component with two handlers on one event
// needs two calls, which CheckListenerObject makes by calling once per dead record.
void JxEventListener::RemoveFirstOfEachEvent(const std::function<bool(const ListenerMethodStruct&)>& matches) {
    for (auto& [event, records] : m_ListenerDatabase) {
        if (const auto found = std::find_if(records.begin(), records.end(), std::cref(matches)); found != records.end())
            records.erase(found);
    }
}

void JxEventListener::CheckListenerObject(const std::string& event) {
    JxEventListener& bus = Instance();
    bus.activeList.clear();
    bus.deactiveList.clear();
    for (const ListenerMethodStruct& record : bus.m_ListenerDatabase[event])
        (record.listener ? bus.activeList : bus.deactiveList).push_back(record);
    // Removal waits until the loop above has ended, since erasing from the records while walking
    // them would invalidate the walk.
    for (const ListenerMethodStruct& record : bus.deactiveList)
        RemoveListener(record.listener);
}

void JxEventListener::Dispatch(const std::string& event, std::optional<Ref<Node>> target, const Arguments& arguments) {
    CheckListenerObject(event);
    // Handlers register, remove and broadcast; none of that may change this dispatch.
    for (const ListenerMethodStruct& record : std::exchange(activeList, {})) {
        // Without a target everyone is called. With one, a record is skipped only if it is bound
        // to a different node; a target of none therefore reaches unbound records alone.
        if (target && record.listenerGameObject && record.listenerGameObject != *target)
            continue;
        const std::string& handler = record.listenerMethodName;
        const char* fault = " is wrong.";
        // Tested again because an earlier handler in this loop may have destroyed this listener.
        if (record.listener) {
            const CallResult result = record.listener->Class().FindMethod(handler)->call(*record.listener, arguments);
            if (result == CallResult::Done)
                continue;
            fault = result == CallResult::WrongCount ? " has different number of parameters."
                                                     : " has wrong parameter matches.";
        }
        Log::Write(target ? Log::Level::Warning : Log::Level::Error, "Target Method: " + handler + fault);
    }
}

void JxEventListener::BroadcastDelayed(const std::string& event, float delay, Ref<Node> target, Arguments arguments) {
    Instance().listMessage.push_back({target, event, std::move(arguments), delay});
}

// Due messages are collected first and dispatched afterwards, in the order they were queued.
// Whatever a handler queues meanwhile lands in the new `listMessage` and starts ageing at the next
// call. The comparison is strict: with a delay of 1 and steps of 0.5, the message goes out on the
// third call.
void JxEventListener::AgeMessages(float elapsed) {
    JxEventListener& bus = Instance();
    std::vector<Message> listMessageDelete;
    for (Message& message : std::exchange(bus.listMessage, {})) {
        message.timeAccum += elapsed;
        (message.timeAccum > message.timeDelay ? listMessageDelete : bus.listMessage).push_back(std::move(message));
    }
    for (const Message& message : listMessageDelete) {
        // A message whose target reads as none goes to every listener, unlike BroadcastToTarget
        // with none.
        const auto target = message.targetObject ? std::optional(message.targetObject) : std::nullopt;
        bus.Dispatch(message.methodName, target, message.arrayParam);
    }
}

} // namespace kv
