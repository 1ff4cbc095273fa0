/*
 * Keeps the tables by which component classes, fields, methods and probes are found by name, and
 * tracks the instances of each class. Register enters a class under its own name and in the family
 * of each ancestor; lookups climb from a class to its bases, while Instances goes down through the
 * family. Make and Forget have to be called on the same ClassInfo for a component, since each
 * holds only those it made itself.
 */
#include "engine/scene/ClassTable.h"

namespace kv {
namespace {

// Each class with those derived from it, by name.
auto& Families() {
    [[clang::no_destroy]] static std::map<const ClassInfo*, std::map<std::string, const ClassInfo*>> families;
    return families;
}

std::map<std::string, const ClassInfo*, std::less<>>& Registry() {
    // Local to a function so that it exists before the first class registers, which happens during
    // static initialisation.
    static std::map<std::string, const ClassInfo*, std::less<>> registry;
    return registry;
}

// Looks in the class's own table, then in those of its bases.
template <class Table>
const typename Table::mapped_type* Lookup(const ClassInfo* type, Table ClassInfo::* table, std::string_view name) {
    // The nearest class wins, so a derived entry hides one of the same name in a base.
    for (; type; type = type->base) {
        if (const auto found = (type->*table).find(name); found != (type->*table).end())
            return &found->second;
    }
    return nullptr;
}

std::string NameIn(const ClassInfo* type, MethodKey key) {
    for (; type; type = type->base) {
        for (const auto& [name, method] : type->methods) {
            if (method.key == key)
                return name;
        }
    }
    return {};
}

} // namespace

ClassInfo::ClassInfo(std::string name, const ClassInfo* base) : name(std::move(name)), base(base) {}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    return Lookup(this, &ClassInfo::fields, fieldName);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
    return Lookup(this, &ClassInfo::methods, methodName);
}

std::optional<std::string> ClassInfo::Print(Component& component, std::string_view member) const {
    // Probes go first: even an inherited one hides a field of the same name. PrintedBy and
    // NamesPrintedBy keep this order, so that the three describe the same member.
    if (const Probe* probe = Lookup(this, &ClassInfo::probes, member))
        return probe->read(component);
    if (const FieldInfo* field = FindField(member))
        return field->ops->print(field->address(component));
    return std::nullopt;
}

std::optional<Printed> ClassInfo::PrintedBy(std::string_view member) const {
    if (const Probe* probe = Lookup(this, &ClassInfo::probes, member))
        return probe->printed;
    if (const FieldInfo* field = FindField(member))
        return field->ops->printed;
    return std::nullopt;
}

std::vector<std::string> ClassInfo::NamesPrintedBy(std::string_view member) const {
    if (const Probe* probe = Lookup(this, &ClassInfo::probes, member))
        return probe->names();
    if (const FieldInfo* field = FindField(member))
        return field->ops->names();
    return {};
}

std::unique_ptr<Component> ClassInfo::Make() const {
    if (!factory)
        throw std::logic_error(name + " is abstract");
    std::unique_ptr<Component> component = factory();
    component->instanceIndex = instances.size();
    instances.push_back(component.get());
    return component;
}

void ClassInfo::Forget(Component& component) const {
    // The last instance takes the freed slot: forgetting B in [A, B, C, D] gives D index 1 and
    // leaves [A, D, C]. Forgetting the last one just pops it.
    instances.back()->instanceIndex = component.instanceIndex;
    instances[component.instanceIndex] = instances.back();
    instances.pop_back();
}

std::vector<Component*> ClassInfo::Instances() const {
    std::vector<Component*> found;
    for (const auto& [typeName, type] : Families()[this])
        found.insert(found.end(), type->instances.begin(), type->instances.end());
    return found;
}

void ClassInfo::CopyFields(Component& from, Component& to, const Remap& remap) const {
    // Both components must be of this class or derived from it, since `address` casts them
    // unchecked.
    if (base)
        base->CopyFields(from, to, remap);
    for (const auto& [fieldName, field] : fields)
        field.ops->copy(field.address(from), field.address(to), remap);
}

void ClassInfo::Register() const {
    // Runs once for each section of a class; later runs write the same entries again.
    Registry()[name] = this;
    for (const ClassInfo* ancestor = this; ancestor; ancestor = ancestor->base)
        Families()[ancestor][name] = this;
}

std::string HandlerName(Ref<Object> target, MethodKey key) {
    const Ref<Component> component = target.As<Component>();
    return component ? NameIn(&component->Class(), key) : std::string();
}

Component& RequireComponent(Node& node, const ClassInfo& type, const Data& place) {
    Component* found = node.GetInChildren(type, Search::All);
    // Relies on Fail not returning, as `found` is null here and dereferenced below.
    if (!found)
        place.Fail(fmt::format("'{}' has no {}", node.name, type.name));
    return *found;
}

} // namespace kv
