#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace kv {

class Strand;

struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

// Anything that weak handles can point at and that routines and tasks can belong to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return objectId; }

    // How the log names this object.
    virtual std::string Describe() const;

protected:
    // Ends this object's routines and tasks where they stand.
    void EndStrands();
    // From here on every handle to this object reads as none.
    void Expire();

private:
    friend class Component;
    friend class Scheduler;

    ObjectId objectId;
    std::vector<std::shared_ptr<Strand>> ownStrands;
};

// Thrown by the use of a handle that reads as none.
class NoneError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
extern const uint32_t* generations;
[[noreturn]] void ThrowNone(const std::type_info& handleType);
} // namespace detail

// A weak handle. It reads as none once its target is destroyed, and using none throws a NoneError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), id(object ? object->Id() : ObjectId()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return pointer && detail::generations[id.slot] == id.generation ? pointer : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        T* object = get();
        if (!object)
            detail::ThrowNone(typeid(Ref));
        return object;
    }
    T& operator*() const { return *operator->(); }

    // The same target as a derived class, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    // Stays the same after the target is gone, so it can key a map.
    ObjectId Id() const { return id; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() ? id == other.Id() : !other;
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* pointer = nullptr;
    ObjectId id;
};

} // namespace kv
