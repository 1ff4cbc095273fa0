#pragma once

#include "engine/Engine.h"
#include "framework/Multimap.h"

namespace kv {

// The event bus. A broadcast calls, at once and in registration order, the method named like the event on every
// registered component that still exists, active or not. Handlers are found in the class table (METHOD), and an error
// inside one ends the dispatch and reaches the raiser.
class JxEventListener {
public:
    static JxEventListener& Instance();

    // Registering twice, or for an event that the component has no method for, does nothing.
    static void AddListener(const std::string& event, Ref<Component> listener);
    static void AddListener(const std::string& event, const std::string& handler, Ref<Component> listener,
                            Ref<Node> boundTo);
    static void AddListeners(Ref<Component> listener, std::initializer_list<const char*> events);

    static void RemoveListener(Ref<Component> listener);
    static void RemoveListener(const std::string& handler, Ref<Component> listener);

    template <class... Args>
    static void Broadcast(const std::string& event, Args... args) {
        Instance().Dispatch(event, std::nullopt, {ToValue(std::move(args))...});
    }

    // Reaches only the registrations that are bound to `target`, or to no node.
    template <class... Args>
    static void BroadcastToTarget(const std::string& event, Ref<Node> target, Args... args) {
        Instance().Dispatch(event, target, {ToValue(std::move(args))...});
    }

    // Queued until calls of AgeMessages have added up to more than `delay`.
    static void BroadcastDelayed(const std::string& event, float delay, Ref<Node> target, Arguments arguments);
    static void AgeMessages(float elapsed);

    // Drops the destroyed listeners of an event, from every event.
    static void CheckListenerObject(const std::string& event);

private:
    struct ListenerMethodStruct {
        std::string listenerMethodName;
        Ref<Component> listener;
        Ref<Node> listenerGameObject;

        bool operator==(const ListenerMethodStruct&) const = default;
    };

    struct Message {
        Ref<Node> targetObject;
        std::string methodName;
        Arguments arrayParam;
        float timeDelay = 0;
        float timeAccum = 0;
    };

    void Dispatch(const std::string& event, std::optional<Ref<Node>> target, const Arguments& arguments);
    void RemoveFirstOfEachEvent(const std::function<bool(const ListenerMethodStruct&)>& matches);

    Multimap<std::string, ListenerMethodStruct> m_ListenerDatabase;
    std::vector<ListenerMethodStruct> activeList;
    std::vector<ListenerMethodStruct> deactiveList;
    std::vector<Message> listMessage;
};

} // namespace kv
