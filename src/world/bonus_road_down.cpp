/*
 * Takes a slab through dip, rise, wait and fall with three phase flags and a clock for each. A
 * solid contact that reaches HandleContact sets the first flag; from then on OnFrame clears one
 * flag before the next phase begins, so a single phase moves the slab at a time. The wait has no
 * flag of its own: a named timer bridges it and calls StartTrap. OnActivate arms the slab again.
 */
#include "world/bonus_road_down.h"

#include "engine/core/clock.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"

namespace quorvane {
namespace {
constexpr const char* kHeroLayer = "WQJ-Hero";
}  // namespace

void BonusRoadDown::Describe(engine::Fields<BonusRoadDown>& fields) {
    fields.Link("parentTran", &BonusRoadDown::parentTran);
    fields.Value("timeFall", &BonusRoadDown::timeFall);
    fields.Value("timeDownStart", &BonusRoadDown::timeDownStart);
    fields.Value("speedDownStart", &BonusRoadDown::speedDownStart);
    fields.Value("timeDownEnd", &BonusRoadDown::timeDownEnd);
    fields.Value("speedDownEnd", &BonusRoadDown::speedDownEnd);
    fields.Value("timeDownTrap", &BonusRoadDown::timeDownTrap);
    fields.Value("speedDownTrap", &BonusRoadDown::speedDownTrap);
    fields.Value("percentPlay", &BonusRoadDown::percentPlay);
}

void BonusRoadDown::OnActivate() {
    statusRun = false;
    // A timer left waiting from an earlier activation would drop the newly armed slab untouched,
    // so it is cancelled by the name OnFrame gives it.
    CancelTimer("StartTrap");
    runStart = runEnd = runTrap = 0;
    startRunStart = startRunEnd = startRunTrap = false;
}

void BonusRoadDown::HandleContact(const engine::Node& other) {
    // Set until the next activation, so further contacts can't restart a dip or a fall under way.
    if (statusRun) return;
    // The roll comes first: a failed one leaves the slab armed for the next contact.
    if (!engine::Clock::Chance(percentPlay)) return;
    if (GetWorld().LayerName(other.Layer()) != kHeroLayer) return;
    runStart = 0;
    statusRun = true;
    startRunStart = true;
}

void BonusRoadDown::OnContactEnter(const engine::Contact& contact) {
    if (!contact.isTrigger && contact.node) HandleContact(*contact.node);
}

void BonusRoadDown::StartTrap() {
    startRunTrap = true;
    runTrap = 0;
}

void BonusRoadDown::OnFrame() {
    const float dt = GetWorld().GetTime().deltaTime;
    if (startRunStart) {
        // With the defaults the dip covers 0.2 x 16 = 3.2 units and the rise 0.4 x 8 = 3.2, so the
        // slab comes back about level; phases end on whole frames, which leaves a small
        // difference.
        if (runStart < timeDownStart) {
            MoveSlab(-speedDownStart * dt);
            runStart += dt;
            return;
        }
        startRunStart = false;
        runEnd = 0;
        startRunEnd = true;
        return;
    }
    if (startRunEnd) {
        if (runEnd < timeDownEnd) {
            MoveSlab(speedDownEnd * dt);
            runEnd += dt;
            return;
        }
        startRunEnd = false;
        After("StartTrap", engine::Clock::Range(timeFall.first, timeFall.second), [this] { StartTrap(); });
        return;
    }
    if (startRunTrap) {
        if (runTrap < timeDownTrap) {
            MoveSlab(-speedDownTrap * dt);
            runTrap += dt;
            return;
        }
        startRunTrap = false;  // down for good; the slab stays where it fell
    }
}

void BonusRoadDown::MoveSlab(float dy) {
    if (parentTran) parentTran->Translate(engine::Vec3(0, dy, 0));
}

}  // namespace quorvane
