#pragma once

#include "engine/scene/FieldTypes.h"

#include <map>
#include <tuple>

// Each component class has one table, in its .cpp, of what can be reached by name: by scene files, the event bus,
// buttons and playtest. A class inherits the table of its base.
//
//     COMPONENT(Gate, FIELD(hinge), METHOD(EVENT_HORN), ROUTINE(OPEN_STATE), PROBE(isOpen, self.IsOpen()))
//
// A class that spans several files adds to its table from each: COMPONENT_SECTION(Gate, Locks, FIELD(bolt)).

namespace kv {

struct FieldOps {
    void (*load)(void* field, const Data&, Linker&);
    bool (*bind)(void* field, Node&, const Data& place); // null unless the field holds references
    void (*copy)(const void* from, void* to, const Remap&);
    std::string (*print)(const void* field);
    Printed printed;
    std::vector<std::string> (*names)(); // what a Printed::Name prints
};

struct FieldInfo {
    const FieldOps* ops;
    void* (*address)(Component&);
};

enum class CallResult { Done, WrongCount, WrongType };

struct MethodInfo {
    MethodKey key;
    size_t parameterCount;
    CallResult (*call)(Component&, const Arguments&); // starts a routine; errors pass to the caller
    Arguments (*readArguments)(const Data& list);
};

class ClassInfo {
public:
    struct Probe {
        std::string (*read)(Component&);
        Printed printed;
        std::vector<std::string> (*names)();
    };

    ClassInfo(std::string name, const ClassInfo* base);

    template <class T>
    static ClassInfo Describe(std::string name);

    static const ClassInfo* Find(std::string_view name);

    bool IsA(const ClassInfo& other) const { return this == &other || (base && base->IsA(other)); }
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    // The value of a field or probe as text; none for an unknown name.
    std::optional<std::string> Print(Component& component, std::string_view member) const;
    // What that field or probe prints; none for an unknown name.
    std::optional<Printed> PrintedBy(std::string_view member) const;
    // The names that a field or probe of an enumeration prints; none for any other.
    std::vector<std::string> NamesPrintedBy(std::string_view member) const;

    std::unique_ptr<Component> Make() const;
    void Forget(Component& component) const;
    std::vector<Component*> Instances() const; // those of derived classes and of templates included
    void CopyFields(Component& from, Component& to, const Remap& remap) const;

    void Register() const;

    std::string name;
    const ClassInfo* base;
    std::unique_ptr<Component> (*factory)() = nullptr;
    std::array<bool, 3> overridesHook{};
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;
    std::map<std::string, Probe, std::less<>> probes;

private:
    mutable std::vector<Component*> instances;
};

// The name under which a class table lists a method; empty when none does.
std::string HandlerName(Ref<Object> target, MethodKey key);

// "ON_CLICK_BUY(2)"
template <class... Args>
std::string HandlerName(const Callback<Args...>& callback) {
    return HandlerName(callback.target, callback.key) + callback.label;
}

namespace detail {

template <class T>
constexpr FieldOps MakeFieldOps() {
    FieldOps ops{};
    ops.load = [](void* field, const Data& data, Linker& linker) {
        FieldType<T>::Load(*static_cast<T*>(field), data, linker);
    };
    if constexpr (Bindable<T>) {
        ops.bind = [](void* field, Node& node, const Data& place) {
            return FieldType<T>::Bind(*static_cast<T*>(field), node, place);
        };
    }
    ops.copy = [](const void* from, void* to, const Remap& remap) {
        FieldType<T>::Redirect(*static_cast<T*>(to) = *static_cast<const T*>(from), remap);
    };
    ops.print = [](const void* field) { return FieldType<T>::Print(*static_cast<const T*>(field)); };
    ops.printed = FieldType<T>::kPrinted;
    ops.names = &NamesPrinted<T>;
    return ops;
}

template <class T>
inline constexpr FieldOps kFieldOps = MakeFieldOps<T>();

template <class T>
Value ReadArgument(const Data& data) {
    if constexpr (std::is_same_v<T, std::string> || (std::is_scalar_v<T> && requires(T& value) { Read(data, value); }))
        return data.As<T>();
    else
        data.Fail("this argument cannot be given in a file");
}

template <class Result, class... Parameters>
struct Signature {
    static Arguments ReadArguments([[maybe_unused]] const Data& list) {
        [[maybe_unused]] size_t next = 0;
        return {ReadArgument<Parameters>(list.items[next++])...};
    }

    template <class Self, auto Method, size_t... I>
    static CallResult Call(Component& component, const Arguments& arguments, std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(I))
            return CallResult::WrongCount;
        return [&](std::optional<Parameters>... values) {
            if (!(values && ...))
                return CallResult::WrongType;
            if constexpr (std::is_same_v<Result, Routine>)
                component.StartRoutine((static_cast<Self&>(component).*Method)(*values...), Method);
            else
                (static_cast<Self&>(component).*Method)(*values...);
            return CallResult::Done;
        }(FromValue<Parameters>(arguments[I])...);
    }

    template <class Self, auto Method>
    static MethodInfo Describe() {
        const auto call = [](Component& component, const Arguments& arguments) {
            return Call<Self, Method>(component, arguments, std::index_sequence_for<Parameters...>());
        };
        return {Method, sizeof...(Parameters), call, &ReadArguments};
    }
};

template <class Result, class Class, class... Parameters>
Signature<Result, std::remove_cvref_t<Parameters>...> SignatureOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Result, std::remove_cvref_t<Parameters>...> SignatureOf(Result (Class::*)(Parameters...) const);

// `read` takes the component as its class and answers the value to print.
template <class Self, class Read>
ClassInfo::Probe MakeProbe(Read) {
    using T = std::remove_cvref_t<std::invoke_result_t<Read, Self&>>;
    return {[](Component& component) { return FieldType<T>::Print(Read{}(static_cast<Self&>(component))); },
            FieldType<T>::kPrinted, &NamesPrinted<T>};
}

template <class Self, class Section>
bool RegisterMembers() {
    auto& table = const_cast<ClassInfo&>(Self::StaticClass());
    ClassMembers<Section>::AddTo(table);
    table.Register();
    return true;
}

template <class Pointer>
concept InheritedHook = std::is_same_v<Pointer, void (Component::*)()>;

// A hook that cannot be named from here is a private override.
template <class T>
concept InheritsStep = InheritedHook<decltype(&T::OnStep)>;
template <class T>
concept InheritsFrame = InheritedHook<decltype(&T::OnFrame)>;
template <class T>
concept InheritsLateFrame = InheritedHook<decltype(&T::OnLateFrame)>;

} // namespace detail

template <class T>
ClassInfo ClassInfo::Describe(std::string name) {
    ClassInfo info(std::move(name), &T::Base::StaticClass());
    if constexpr (!std::is_abstract_v<T>)
        info.factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    info.overridesHook = {!detail::InheritsStep<T>, !detail::InheritsFrame<T>, !detail::InheritsLateFrame<T>};
    return info;
}

} // namespace kv

// The table macros stand directly in namespace kv.
#define COMPONENT_SECTION(Name, Section, ...)                                                                          \
    struct Name##Section##Members;                                                                                     \
    template <>                                                                                                        \
    struct ClassMembers<Name##Section##Members> {                                                                      \
        using Self = Name;                                                                                             \
        static void AddTo([[maybe_unused]] ClassInfo& table) {                                                         \
            __VA_ARGS__;                                                                                               \
        }                                                                                                              \
    };                                                                                                                 \
    [[maybe_unused]] static const bool registered##Name##Section =                                                     \
        detail::RegisterMembers<Name, Name##Section##Members>();

#define COMPONENT(Name, ...)                                                                                           \
    const ClassInfo& Name::StaticClass() {                                                                             \
        static ClassInfo info = ClassInfo::Describe<Name>(#Name);                                                      \
        return info;                                                                                                   \
    }                                                                                                                  \
    COMPONENT_SECTION(Name, Own, __VA_ARGS__)

// Set from scene files, copied by Instantiate, readable by playtest.
#define FIELD(name) FIELD_AS(#name, name)
#define FIELD_AS(text, member)                                                                                         \
    void(table.fields[text] = {&detail::kFieldOps<decltype(Self::member)>,                                             \
                               [](Component& self) -> void* { return &static_cast<Self&>(self).member; }})

#define METHOD(name)                                                                                                   \
    void(table.methods[#name] = decltype(detail::SignatureOf(&Self::name))::Describe<Self, &Self::name>())
#define ROUTINE(name) METHOD(name)

// A value that only playtest reads, as an expression of `self`.
#define PROBE(name, ...)                                                                                               \
    void(table.probes[#name] = detail::MakeProbe<Self>([]([[maybe_unused]] Self& self) { return __VA_ARGS__; }))
