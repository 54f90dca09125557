// The particle effects the hero sets off, and the speed boosts that end with the speed lines.
#include "hero/hero_effects.h"

#include <vector>

#include "engine/render/particle_system.h"
#include "hero/hero_controller.h"
#include "state/modules.h"

namespace quorvane {

void PlayParticles(engine::Node* effect) {
    if (!effect) return;
    std::vector<engine::ParticleSystem*> systems;
    effect->GetAllInTree(systems);
    for (auto* system : systems) {
        system->Stop(true);
        system->Play();
    }
}

void StopParticles(engine::Node* effect) {
    if (!effect) return;
    std::vector<engine::ParticleSystem*> systems;
    effect->GetAllInTree(systems);
    for (auto* system : systems) system->Stop();
}

void HeroController::RemoveBoatSpeedUp() {
    Modules::speedBoatUp = 0;
    SetStopEffectQuick();
}

void HeroController::RemoveBlueArrow() {
    Modules::speedBuleArrow = 0;
    SetStopEffectQuick();
}

void HeroController::SetStopEffectQuick() {
    // The speed lines stay while anything else still drives them.
    if (Modules::speedBoatUp != 0 || Modules::speedBuleArrow != 0 || FlyingPowerUp()) return;
    StopParticles(Modules::parSpeedFly.Get());
}

}  // namespace quorvane
