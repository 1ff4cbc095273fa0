/*
 * Gives every object a slot and a generation in one table for the whole process, against which
 * weak handles check whether their target still lives. Expiring an object raises its slot's
 * generation, so old handles stop matching even after a new object takes the slot.
 */
#include "engine/core/Object.h"

#include "engine/routines/Scheduler.h"

#include <cxxabi.h>

#include <cstdlib>

namespace kv {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

// Never destroyed: handles in static storage may be read while the process ends.
Slots& AllSlots() {
    [[clang::no_destroy]] static Slots slots;
    return slots;
}

std::string ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace

// Points into the table's vector, so it must be set again whenever the vector grows and may have
// moved.
const uint32_t* detail::generations = nullptr;

void detail::ThrowNone(const std::type_info& handleType) {
    throw NoneError("used a " + ReadableName(handleType) + " that is none");
}

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
        detail::generations = slots.generations.data();
    }
    objectId = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    Expire();
    EndStrands();
}

std::string Object::Describe() const {
    return ReadableName(typeid(*this));
}

void Object::EndStrands() {
    // The list is taken out before its strands are stopped, so changes to it meanwhile cannot
    // upset the iteration; strands added by then get another round.
    while (!ownStrands.empty()) {
        for (const auto& strand : std::exchange(ownStrands, {}))
            strand->Stop();
    }
}

void Object::Expire() {
    Slots& slots = AllSlots();
    // The destructor expires again what may have expired already. Freeing the slot twice would
    // give it to two objects.
    if (slots.generations[objectId.slot] != objectId.generation)
        return;
    ++slots.generations[objectId.slot];
    slots.free.push_back(objectId.slot);
}

} // namespace kv
