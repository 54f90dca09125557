/*
 * Turns changes of the enabled flag into life hooks and hands timers and routines to the world,
 * with the component itself as their owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (enabled && !created && node->Active() && !removing) {
        // Set before the hook, so a SetEnabled call from inside OnCreate can't run it a second
        // time.
        created = true;
        OnCreate();
    }
    // Evaluated afresh, since OnCreate may have disabled the component or deactivated its node.
    GetWorld().OnComponentActive(*this, enabled && node->Active() && !removing);
}

void Component::After(std::string name, float seconds, std::function<void()> fn) {
    // The period of -1 marks a timer that fires once.
    GetWorld().AddTimer(*this, std::move(name), seconds, -1, std::move(fn));
}

void Component::Every(std::string name, float first, float period, std::function<void()> fn) {
    GetWorld().AddTimer(*this, std::move(name), first, period, std::move(fn));
}

void Component::CancelTimer(std::string_view name) { GetWorld().CancelTimers(*this, name, false); }

void Component::CancelTimers() { GetWorld().CancelTimers(*this, {}, true); }

bool Component::HasTimer(std::string_view name) const { return GetWorld().HasTimer(*this, name); }

void Component::StartRoutine(Routine routine) { GetWorld().AddRoutine(*this, std::move(routine)); }

void Component::StopRoutines() { GetWorld().StopRoutines(*this); }

}  // namespace engine
