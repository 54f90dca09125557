/*
 * Registers the fields of the obstacle components for scene data and carries out a trap's
 * explosion. DestroyMyTrap is registered as a handler, so scene data can bind to it by name; it
 * reports a random coin amount through a world hook, then spawns the effect and hides the trap.
 */
#include "world/obstacle_parts.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "state/state_hooks.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

constexpr int kTrapCoinsMin = 10;
constexpr int kTrapCoinsMax = 29;

}  // namespace

void BarrierInformation::Describe(engine::Fields<BarrierInformation>& fields) {
    fields.Value("supportSkis", &BarrierInformation::supportSkis);
    fields.Value("typeBarrier", &BarrierInformation::typeBarrier);
    fields.Value("typeFalling", &BarrierInformation::typeFalling);
    fields.Value("isWallLeft", &BarrierInformation::isWallLeft);
    fields.Value("isWallRight", &BarrierInformation::isWallRight);
    fields.Value("neverDestroy", &BarrierInformation::neverDestroy);
    fields.Link("parentBarrier", &BarrierInformation::parentBarrier);
}

void DestroyTrap::Describe(engine::Fields<DestroyTrap>& fields) {
    fields.Value("effectDestroy", &DestroyTrap::effectDestroy);
    fields.Link("parentTrap", &DestroyTrap::parentTrap);
    fields.Handler("DestroyMyTrap", &DestroyTrap::DestroyMyTrap);
}

void DestroyTrap::DestroyMyTrap() {
    // Runs before the parentTrap test, so the coin hook is called even for a trap with no node
    // linked.
    CallHook(worldHooks.exploTrapBoom, engine::Clock::Range(kTrapCoinsMin, kTrapCoinsMax));
    if (!parentTrap) return;
    if (!effectDestroy.empty()) {
        try {
            // The effect goes under the trap's parent, because as a child of the trap it would
            // vanish when the trap is deactivated below.
            engine::Instantiate(GetWorld(), effectDestroy, parentTrap->Parent());
        } catch (const engine::LoadError& error) {
            engine::Log("trap: {}", error.what());
        }
    }
    parentTrap->SetActive(false);
}

}  // namespace quorvane
