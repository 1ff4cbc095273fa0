#pragma once

#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace kv {

// The identity of a method, whatever its signature.
class MethodKey {
public:
    MethodKey() = default;

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    MethodKey(Method method) {
        static_assert(sizeof(method) == sizeof(words));
        std::memcpy(words.data(), &method, sizeof(words));
    }

    bool IsSet() const { return words[0] != 0; }
    bool operator==(const MethodKey&) const = default;

private:
    std::array<uintptr_t, 2> words{};
};

// A call bound to an object. It lapses when that object is destroyed, and compares by (object, method).
template <class... Args>
class Callback {
public:
    using Invoker = std::function<void(Object&, Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}

    // Callback(this, &Gate::Open). The method may leave out all of the arguments.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : target(owner), key(method) {
        invoker = [method](Object& object, [[maybe_unused]] Args... args) {
            static_assert(!requires { typename MethodResult<Method>::MustBeStarted; }, "a routine has to be started");
            if constexpr (std::is_invocable_v<Method, Owner&, Args...>)
                (static_cast<Owner&>(object).*method)(args...);
            else
                (static_cast<Owner&>(object).*method)();
        };
    }

    // Callback(this, [this] { ... }). Such a callback equals no other.
    template <std::invocable<Args...> Function>
    Callback(Object* owner, Function function)
        : target(owner), invoker([function](Object&, Args... args) mutable { function(args...); }) {}

    Callback(Ref<Object> target, MethodKey key, Invoker invoker, std::string label)
        : target(target), key(key), invoker(std::move(invoker)), label(std::move(label)) {}

    explicit operator bool() const { return bool(target); }

    void operator()(Args... args) const {
        if (target)
            Invoker{invoker}(*target, args...); // A copy, since the call may overwrite this callback.
    }

    bool operator==(const Callback& other) const {
        return key.IsSet() && key == other.key && target.Id() == other.target.Id() && label == other.label;
    }

    Ref<Object> target;
    MethodKey key;
    Invoker invoker;
    std::string label; // The literal arguments that a scene file gave: "(2)".

private:
    template <class Result, class Class, class... Parameters>
    static Result ResultOf(Result (Class::*)(Parameters...));
    template <class Method>
    using MethodResult = decltype(ResultOf(Method()));
};

using Action = Callback<>;

// A list of callbacks, called in the order they were added. Changes made during a call count from the next one.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> callback) {
        std::erase_if(callbacks, [](const auto& listed) { return !listed; });
        if (std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end())
            callbacks.push_back(std::move(callback));
    }
    void Remove(const Callback<Args...>& callback) { std::erase(callbacks, callback); }
    void Clear() { callbacks.clear(); }

    void operator()(Args... args) const {
        for (const auto& callback : std::vector(callbacks))
            callback(args...);
    }

    std::vector<Callback<Args...>> callbacks;
};

} // namespace kv
