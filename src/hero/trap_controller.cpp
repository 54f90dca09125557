/*
 * Lets a trap fall from a given point, sets it down on whatever solid thing it meets and makes it
 * act on the hero. `SetTrapDrop` raises `mesDrop`, and while it is up `OnFrame` looks one step
 * ahead with a ray: a free path goes to `HandleDrop`, solid ground to `Land`. Landing or falling
 * too deep lowers the flag again. `SetTrapPlay` refuses a trap whose flag is still up, so the fall
 * has to end first.
 */
#include "hero/trap_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"
#include "world/item_information.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

// At the default `speedGrow` of 1 a trap needs 0.9 seconds from here to full size.
constexpr float kStartScale = 0.1f;
constexpr float kWornScale = 0.35f;  ///< A shut snapper round the ankle, small beside the foot.
constexpr float kLostBelow = -50;
constexpr float kSinkIntoGround = 0.3f;
constexpr int kExplosionCost = 100;
constexpr const char* kWaterTag = "WaterSurface";

void Fire(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void TrapController::Describe(engine::Fields<TrapController>& f) {
    f.Value("speedDrop", &TrapController::speedDrop);
    f.Value("speedGrow", &TrapController::speedGrow);
    f.Link("myAni", &TrapController::myAni);
    f.Link("aniFloat", &TrapController::aniFloat);
    f.Value("exploNow", &TrapController::exploNow);
    f.Link("effectDestroy", &TrapController::effectDestroy);
    f.Link("effectFloat", &TrapController::effectFloat);
}

void TrapController::SetTrapDrop(engine::Vec3 pointStart, engine::Node* containTrap) {
    engine::Node& self = GetNode();
    self.SetParent(containTrap, false);
    // A reused trap may still float from an earlier landing on water, so the animation and the
    // effect are put back first.
    Fire(aniFloat, "TriIdle");
    if (effectFloat) effectFloat->SetActive(false);
    self.SetLocalScale(engine::Vec3(kStartScale));
    // World position, set after the change of parent, so the container's own place does not shift
    // the start point.
    self.SetPosition(pointStart);
    self.SetRotation(engine::Quat(1, 0, 0, 0));
    mesDrop = true;
}

void TrapController::HandleDrop(float speedNew, float growNew) {
    engine::Node& self = GetNode();
    const float scale = std::min(self.LocalScale().x + growNew, 1.0f);
    self.SetLocalScale(engine::Vec3(scale));
    self.SetPosition(self.Position() - engine::Vec3(0, speedNew, 0));
    // Measured in the container's space, not in the world.
    if (self.LocalPosition().y < kLostBelow) {
        mesDrop = false;
        self.SetActive(false);
    }
}

void TrapController::OnFrame() {
    if (!mesDrop) return;
    const float step = speedDrop * GetWorld().GetTime().deltaTime;
    auto* physics = GetWorld().Service<engine::PhysicsWorld>();
    // The ray is as long as this frame's fall, so ground within the step is found before the trap
    // can pass it: speed 5 and a frame of 0.02 s give 0.1 units. Without a physics service the
    // trap falls until it is lost.
    const auto hit = physics ? physics->Raycast(GetNode().Position(), {0, -1, 0}, step) : std::nullopt;
    // Trigger volumes do not stop a trap.
    if (!hit || (hit->collider && hit->collider->isTrigger)) {
        HandleDrop(step, speedGrow * GetWorld().GetTime().deltaTime);
        return;
    }
    Land(*hit->node, hit->point, hit->node->tag == kWaterTag);
}

void TrapController::Land(engine::Node& ground, engine::Vec3 point, bool water) {
    if (water) {
        Fire(aniFloat, "TriPlay");
        if (effectFloat) {
            effectFloat->SetActive(true);
            PlayParticles(effectFloat.Get());
        }
    }
    engine::Node& self = GetNode();
    // The trap becomes a sibling of the ground it hit. Full scale is set next, because a short
    // fall may end before the trap has grown.
    self.SetParent(ground.Parent(), true);
    self.SetLocalScale(engine::Vec3(1));
    self.SetPosition(point - engine::Vec3(0, kSinkIntoGround, 0));
    if (auto* item = self.Get<ItemInformation>()) item->CallStart();
    mesDrop = false;
}

void TrapController::SetTrapPlay(engine::Node& boneTrap) {
    // Only a trap lying on the track acts; one still falling from the drone passes by.
    if (mesDrop) return;
    engine::Node& self = GetNode();
    if (auto* item = self.Get<ItemInformation>()) item->startNow = false;
    if (exploNow) {
        CallHook(worldHooks.exploTrapBoom, kExplosionCost);
        if (effectDestroy) {
            // The copy gets no parent, so switching the trap off below does not hide the effect.
            engine::Node* effect = GetWorld().Clone(*effectDestroy, nullptr);
            effect->SetPosition(self.Position());
            effect->SetActive(true);
        }
        self.SetActive(false);
        return;
    }
    self.SetParent(&boneTrap, true);
    self.SetLocalScale(engine::Vec3(kWornScale));
    // Overrides the world position kept by the change of parent and puts the trap right at the
    // bone.
    self.SetLocalPosition(engine::Vec3(0));
    if (Modules::audioTrapClose) CallHook(heroHooks.playAudioClipFree, Modules::audioTrapClose);
    Fire(myAni, "TriPlay");
}

}  // namespace quorvane
