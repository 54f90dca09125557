/*
 * Gives an effect its sound, its lifetime and its removal, and lets a clip's event destroy or
 * switch off a panel. `OnStart` plays the sound and then sets the timer that destroys the node;
 * `OnDestroy` fires the show trigger, whether the timer or something else ended the effect.
 */
#include "state/effect_lifetime.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "state/state_hooks.h"

namespace quorvane {
namespace {

/// The coin's own sound rises in pitch when it is heard in quick succession.
constexpr const char* kCoinSoundName = "EatCoin";

// An empty link or a node without an animator is passed over, so `hideObjects` may stay unset.
void FireTrigger(const NodeRef& node, const char* trigger) {
    if (!node) return;
    if (auto* animator = node->Get<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

void DestroyParticle::Describe(engine::Fields<DestroyParticle>& fields) {
    fields.Value("sound", &DestroyParticle::sound);
    fields.Value("listSound", &DestroyParticle::listSound);
    fields.Value("timeMore", &DestroyParticle::timeMore);
    fields.Link("hideObjects", &DestroyParticle::hideObjects);
}

void DestroyParticle::OnStart() {
    // The pick overwrites `sound`, so the name test below looks at the clip that is really played.
    if (!listSound.empty()) sound = listSound[engine::Clock::Range(0, static_cast<int>(listSound.size()) - 1)];
    Modules::PlayAudioClipFree(sound, sound && sound->Name() == kCoinSoundName);
    // A negative `timeMore` leaves before the hide trigger and the timer, so the effect stays
    // until something else destroys it.
    if (timeMore < 0) return;
    float lifetime = timeMore;
    // Particles of 2 s with a `timeMore` of 0.5 live 2.5 s; without a particle system `timeMore`
    // is the whole lifetime.
    if (const auto* particles = GetNode().Get<engine::ParticleSystem>()) lifetime += particles->Duration();
    FireTrigger(hideObjects, "TriHide");
    After("ShowPanelHide", lifetime, [this] { GetWorld().Destroy(&GetNode()); });
}

void DestroyParticle::OnDestroy() { FireTrigger(hideObjects, "TriShow"); }

void DestroyMe::DestroyObjects() { GetWorld().Destroy(&GetNode()); }

void DisableMe::DisableObjects() { GetNode().SetActive(false); }

void DisableMe::DisableShowCardPage() {
    GetNode().SetActive(false);
    CallHook(stateHooks.showScratchCardPage);
}

}  // namespace quorvane
