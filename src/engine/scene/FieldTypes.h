#pragma once

#include "engine/core/Data.h"
#include "engine/core/Value.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kv {

// From the objects of an original to those of its copy.
using Remap = std::unordered_map<const Object*, Object*>;

// Resolves what a field of a scene file names, as seen from the component that is being read.
class Linker {
public:
    virtual Node& FindNode(const Data& path) = 0;
    // "Class.METHOD" or "Class.METHOD(2)". Without literal arguments the method takes `given` ones, or none.
    virtual Callback<const Arguments&> FindHandler(const Data& call, size_t given) = 0;

protected:
    ~Linker() = default;
};

// The component of that class on a node or, failing that, below it.
Component& RequireComponent(Node& node, const ClassInfo& type, const Data& place);

// What a field or probe prints, so that a reader can tell a value that it never prints: "true" or "false", a number,
// one of the names of an enumeration, or any text (a place, "none").
enum class Printed { Truth, Number, Name, Text };

// How a class table reads, copies, binds and prints a field of type T. A plain value needs only an overload of
// `Read(const Data&, T&)`. A record lists its members: `void Members(auto visit) { visit("icon", icon); ... }`.
// Every name that a value of T prints, for an enumeration; none for any other type.
template <class T>
std::vector<std::string> NamesPrinted() {
    if constexpr (std::is_enum_v<T>)
        return DeclaredNames<T>();
    else
        return {};
}

template <class T>
struct FieldType {
    static constexpr bool kIsRecord = requires(T& record) { record.Members([](const char*, auto&) {}); };
    static constexpr Printed kPrinted = std::is_same_v<T, bool>   ? Printed::Truth
                                        : std::is_arithmetic_v<T> ? Printed::Number
                                        : std::is_enum_v<T>       ? Printed::Name
                                                                  : Printed::Text;

    static void Load(T& value, const Data& data, [[maybe_unused]] Linker& linker) {
        if constexpr (kIsRecord) {
            for (const Data& entry : data.Entries()) {
                bool known = false;
                value.Members([&]<class M>(const char* name, M& member) {
                    if (entry.key == name) {
                        FieldType<M>::Load(member, entry, linker);
                        known = true;
                    }
                });
                if (!known)
                    entry.Fail("unknown field '" + entry.key + "'");
            }
        } else if constexpr (requires { Read(data, value); }) {
            Read(data, value);
        } else {
            data.Fail("this field cannot be set from a file");
        }
    }

    static void Redirect([[maybe_unused]] T& value, [[maybe_unused]] const Remap& remap) {
        if constexpr (kIsRecord)
            value.Members([&]<class M>(const char*, M& member) { FieldType<M>::Redirect(member, remap); });
    }

    static std::string Print([[maybe_unused]] const T& value) {
        if constexpr (std::is_enum_v<T>)
            return EnumName(value);
        else if constexpr (std::is_same_v<T, Vec3>)
            return fmt::format("{},{},{}", value.x, value.y, value.z);
        else if constexpr (std::is_same_v<T, Color>) { // as a file writes it
            const auto byte = [](float part) { return int(std::lround(std::clamp(part, 0.0f, 1.0f) * 255)); };
            return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
            return fmt::format("{}", value);
        else
            return "?";
    }
};

template <class T>
struct FieldType<Ref<T>> {
    static constexpr Printed kPrinted = Printed::Text;

    static void Load(Ref<T>& value, const Data& data, Linker& linker) {
        value = nullptr;
        Bind(value, linker.FindNode(data), data);
    }

    // False when the field is taken.
    static bool Bind(Ref<T>& value, Node& node, [[maybe_unused]] const Data& place) {
        if (value)
            return false;
        if constexpr (std::is_same_v<T, Node>)
            value = &node;
        else
            value = static_cast<T*>(&RequireComponent(node, T::StaticClass(), place));
        return true;
    }

    static void Redirect(Ref<T>& value, const Remap& remap) {
        if (const auto found = remap.find(value.get()); found != remap.end())
            value = static_cast<T*>(found->second);
    }

    static std::string Print(const Ref<T>& value) { return value ? value->Describe() : "none"; }
};

namespace detail {

template <class T>
concept Bindable = requires { &FieldType<T>::Bind; };

// Lists print their length. Binding fills the next free place.
template <class List, class T>
struct ListFieldType {
    static constexpr bool kGrows = requires(List& list) { list.emplace_back(); };
    static constexpr Printed kPrinted = Printed::Number;

    static void Load(List& list, const Data& data, Linker& linker) {
        if constexpr (kGrows)
            list = List(data.List().size());
        if (list.size() != data.List().size())
            data.Fail(fmt::format("expected a list of {}", list.size()));
        for (size_t i = 0; i < list.size(); ++i) {
            T item = list[i];
            FieldType<T>::Load(item, data.items[i], linker);
            list[i] = std::move(item);
        }
    }

    static bool Bind(List& list, Node& node, const Data& place)
        requires Bindable<T>
    {
        if constexpr (kGrows)
            return FieldType<T>::Bind(list.emplace_back(), node, place);
        else
            return std::ranges::any_of(list, [&](T& item) { return FieldType<T>::Bind(item, node, place); });
    }

    static void Redirect([[maybe_unused]] List& list, [[maybe_unused]] const Remap& remap) {
        if constexpr (std::is_class_v<T>) {
            for (T& item : list)
                FieldType<T>::Redirect(item, remap);
        }
    }

    static std::string Print(const List& list) { return std::to_string(list.size()); }
};

} // namespace detail

template <class T>
struct FieldType<std::vector<T>> : detail::ListFieldType<std::vector<T>, T> {};

template <class T, size_t N>
struct FieldType<std::array<T, N>> : detail::ListFieldType<std::array<T, N>, T> {};

template <class... Args>
struct FieldType<Callback<Args...>> {
    static constexpr Printed kPrinted = Printed::Text;

    static void Load(Callback<Args...>& value, const Data& data, Linker& linker) {
        const auto handler = linker.FindHandler(data, sizeof...(Args));
        const auto invoker = [call = handler.invoker](Object& object, Args... args) {
            call(object, Arguments{ToValue(args)...});
        };
        value = Callback<Args...>(handler.target, handler.key, invoker, handler.label);
    }

    static void Redirect(Callback<Args...>& value, const Remap& remap) {
        FieldType<Ref<Object>>::Redirect(value.target, remap);
    }

    static std::string Print(const Callback<Args...>& value) { return value ? "set" : "none"; }
};

// A file gives one handler, or a list of them.
template <class... Args>
struct FieldType<Signal<Args...>> {
    using List = FieldType<std::vector<Callback<Args...>>>;
    static constexpr Printed kPrinted = List::kPrinted;

    static void Load(Signal<Args...>& signal, const Data& data, Linker& linker) {
        if (data.IsScalar())
            FieldType<Callback<Args...>>::Load(signal.callbacks.emplace_back(), data, linker);
        else
            List::Load(signal.callbacks, data, linker);
    }

    static void Redirect(Signal<Args...>& signal, const Remap& remap) { List::Redirect(signal.callbacks, remap); }
    static std::string Print(const Signal<Args...>& signal) { return List::Print(signal.callbacks); }
};

} // namespace kv
