// The particle effects and HUD touches of the hero, and the speed boosts that end with the speed lines.
#include "hero/hero_effects.h"

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hero/hero_controller.h"
#include "state/modules.h"

namespace quorvane {

void PlayParticles(engine::Node* effect) {
    if (!effect) return;
    std::vector<engine::ParticleSystem*> systems;
    effect->GetAllInTree(systems);
    for (auto* system : systems) {
        // The stop comes first so that an effect still playing from an earlier call begins again
        // from its start.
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

void SetLabelText(engine::Node* node, std::string text) {
    if (auto* label = node ? node->Get<engine::Label>() : nullptr) label->SetText(std::move(text));
}

void SetImageEnabled(engine::Node* node, bool enabled) {
    if (auto* image = node ? node->Get<engine::Image>() : nullptr) image->SetEnabled(enabled);
}

std::string CurrentText(const TextEntry& entry) {
    // A negative language index wraps to a huge size_t here, so the single bound check below
    // rejects both ends: with three entries, 2 gives the last text, while 3 and -1 give an empty
    // string.
    const auto index = static_cast<size_t>(Modules::indexLanguage);
    return index < entry.size() ? entry[index] : std::string();
}

void HeroController::RemoveBoatSpeedUp() {
    // The boost is zeroed before the call because SetStopEffectQuick reads it; the other way
    // round, the speed lines would stay on after the boost has ended.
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
