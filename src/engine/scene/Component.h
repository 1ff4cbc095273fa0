#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Node.h"

namespace kv {

class Data;
struct Contact;

// The hooks that the frame loop calls on the components that override them.
enum class Hook { Step, Frame, LateFrame };

// One behaviour of a node. Every hook is a catch boundary, and may hide, reparent or destroy the node.
class Component : public Object {
public:
    static const ClassInfo& StaticClass();
    virtual const ClassInfo& Class() const { return StaticClass(); }
    std::string Describe() const override;

    virtual void OnLoaded(const Data& /*source*/) {} // its fields were read from a file; not called on copies
    virtual void OnCreate() {}                       // once, at the node's first activation
    virtual void OnEnable() {}
    virtual void OnStart() {} // once, before its first OnStep or OnFrame
    virtual void OnStep() {}  // before each physics step
    virtual void OnFrame() {}
    virtual void OnLateFrame() {} // after the routines and the animations
    virtual void OnDisable() {}
    virtual void OnDestroy() {}        // only if it was created
    virtual void OnReparented(Keep) {} // its own node was given another parent, active or not
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnTriggerBegin(const Contact&) {}

    // Disabling a component leaves its routines running; deactivating its node stops them.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabledFlag; }
    // Between OnEnable and OnDisable: enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return liveFlag; }

    // Removes this component alone, at the end of the frame. `node->Destroy()` destroys the whole node.
    void DestroyComponent();

    // Starting runs a routine to its first wait; a second start is a second copy. On an inactive node nothing starts.
    // StartRoutine(&Gate::Swing, 2.0f) can be stopped by that name; StartRoutine(Swing(2.0f)) only by its handle.
    RoutineHandle StartRoutine(Routine routine, MethodKey name = {});

    template <class Self, class... Parameters, class... Args>
    RoutineHandle StartRoutine(Routine (Self::*routine)(Parameters...), Args&&... args) {
        return StartRoutine((static_cast<Self*>(this)->*routine)(std::forward<Args>(args)...), routine);
    }

    template <class Self, class... Parameters, class... Args>
    RoutineHandle RestartRoutine(Routine (Self::*routine)(Parameters...), Args&&... args) {
        StopRoutine(routine);
        return StartRoutine(routine, std::forward<Args>(args)...);
    }

    void StopRoutine(MethodKey name); // every copy
    void StopAllRoutines();

    // The same through the class table. A name that it does not list starts and stops nothing.
    void StartRoutineNamed(std::string_view name);
    void StopRoutineNamed(std::string_view name);

    // Runs `work` behind a catch boundary that blames this component.
    template <class Work>
    void Guard(Work&& work) {
        try {
            work();
        } catch (...) {
            ReportCurrentError();
        }
    }

    Ref<Node> node;

private:
    friend class ClassInfo;
    friend class Node;
    friend class World;

    // Calls whichever of OnCreate, OnEnable and OnDisable the present flags make due.
    void SyncLifecycle();
    void ReportCurrentError();

    bool enabledFlag = true;
    bool createdFlag = false;
    bool liveFlag = false;
    bool startedFlag = false;
    bool doomedFlag = false;
    bool destroyedFlag = false;
    std::array<bool, 3> hookListed{};
    size_t instanceIndex = 0;
};

// Gives a component class its static field `Static`: `Static = this;` in OnCreate publishes the instance, and the
// field reads as none again once that instance is destroyed.
template <class T>
struct Published {
    static inline Ref<T> Static;
};

} // namespace kv

// Opens the declaration of a component class. Its table, COMPONENT(...), stands in the .cpp.
#define DECLARE_COMPONENT(Name, ...)                                                                                   \
    template <class>                                                                                                   \
    friend struct ::kv::ClassMembers;                                                                                  \
                                                                                                                       \
public:                                                                                                                \
    using Base = __VA_ARGS__;                                                                                          \
    static const ::kv::ClassInfo& StaticClass();                                                                       \
    const ::kv::ClassInfo& Class() const override {                                                                    \
        return Name::StaticClass();                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    static_assert(true)
