/*
 * Drives a component's hooks and the routines it owns. SyncLifecycle weighs the created, enabled,
 * doomed and active states against liveFlag and calls the hooks that a change requires, so it has
 * to run after one of those states changes. Routines run on strands listed in ownStrands, which
 * StopRoutine searches by key.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/World.h"

namespace kv {

const ClassInfo& Component::StaticClass() {
    static const ClassInfo info("Component", nullptr);
    return info;
}

std::string Component::Describe() const {
    return fmt::format("{} on {}", Class().name, node ? node->Path() : "none");
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabledFlag, value) != value && createdFlag)
        SyncLifecycle();
}

void Component::DestroyComponent() {
    Engine::Get<World>().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, MethodKey name) {
    if (!node->IsActiveInHierarchy() || destroyedFlag) {
        Log::Warning("{} is inactive and cannot start the routine {}", Describe(), HandlerName(this, name));
        return {};
    }
    const auto strand = std::make_shared<Strand>();
    strand->key = name;
    // Joined before Begin, whose Run checks the subjects. The strand then takes over the frame, so
    // `routine` is left with none to destroy.
    routine.Join(*strand);
    strand->Begin(std::exchange(routine.frame, nullptr), this);
    return RoutineHandle(strand);
}

void Component::StopRoutine(MethodKey name) {
    // A copy, since stopping can destroy frames whose destructors change ownStrands.
    for (const auto& strand : std::vector(ownStrands)) {
        if (!strand->isTask && strand->key == name)
            strand->Stop();
    }
}

void Component::StopAllRoutines() {
    for (const auto& strand : std::vector(ownStrands)) {
        if (!strand->isTask)
            strand->Stop();
    }
}

void Component::StartRoutineNamed(std::string_view name) {
    // An unknown name, or a routine that takes parameters, starts nothing.
    if (const MethodInfo* routine = Class().FindMethod(name))
        routine->call(*this, {});
}

void Component::StopRoutineNamed(std::string_view name) {
    if (const MethodInfo* routine = Class().FindMethod(name))
        StopRoutine(routine->key);
}

void Component::SyncLifecycle() {
    if (!createdFlag && !doomedFlag && node->IsActiveInHierarchy()) {
        createdFlag = true;
        Guard([this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may itself disable the component.
    const bool wanted = createdFlag && enabledFlag && !doomedFlag && node->IsActiveInHierarchy();
    // The flag changes before the hook runs, so a nested call from the hook compares with the new
    // state.
    if (std::exchange(liveFlag, wanted) == wanted)
        return;
    if (wanted) {
        Engine::Get<World>().Enlist(*this);
        Guard([this] { OnEnable(); });
    } else {
        Guard([this] { OnDisable(); });
    }
}

void Component::ReportCurrentError() {
    Engine::Report(std::current_exception(), Describe());
}

} // namespace kv
