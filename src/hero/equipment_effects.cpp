/*
 * Starts and resets the particle effects carried by equipment models. The free functions at the
 * end look for the effect component on the model's node and do nothing when it is absent, so
 * callers need not know which models have effects. Flames differ from sparks in that a burst only
 * raises the particle speed and a timer lowers it again.
 */
#include "hero/equipment_effects.h"

#include "engine/render/particle_system.h"

namespace quorvane {
namespace {

// Stopped first, so a system that is still running starts over. Null is accepted, which covers
// unlinked sides and children without particles.
void Restart(engine::ParticleSystem* system) {
    if (!system) return;
    system->Stop(true);
    system->Play();
}

void SetStartSpeed(engine::ParticleSystem* system, float speed) {
    if (system) system->speed = {speed, speed};
}

}  // namespace

void PlaySparksBoat::Describe(engine::Fields<PlaySparksBoat>& fields) {
    fields.Link("containSparks", &PlaySparksBoat::containSparks);
}

void PlaySparksBoat::ShowHideSparks(bool valueShow) {
    if (!containSparks) return;
    // The container is switched on before its children's systems are restarted.
    containSparks->SetActive(valueShow);
    if (!valueShow) return;
    for (size_t i = 0; i < containSparks->ChildCount(); ++i)
        Restart(containSparks->Child(i)->Get<engine::ParticleSystem>());
}

void PlaySparksSkis::Describe(engine::Fields<PlaySparksSkis>& fields) {
    fields.Link("parLeft", &PlaySparksSkis::parLeft);
    fields.Link("parRight", &PlaySparksSkis::parRight);
}

void PlaySparksSkis::PlayParticle(bool leftSide) { Restart(leftSide ? parLeft.Get() : parRight.Get()); }

void FlameSkisEffect::Describe(engine::Fields<FlameSkisEffect>& fields) {
    fields.Link("effect", &FlameSkisEffect::effect);
    fields.Value("normalValue", &FlameSkisEffect::normalValue);
    fields.Value("speedValue", &FlameSkisEffect::speedValue);
}

void PlayFlameSkis::Describe(engine::Fields<PlayFlameSkis>& fields) {
    fields.Value("listFrames", &PlayFlameSkis::listFrames);
    fields.Value("timeReset", &PlayFlameSkis::timeReset);
}

void PlayFlameSkis::PlaySpeedFlame() {
    for (const auto& flame : listFrames) SetStartSpeed(flame.effect.Get(), flame.speedValue);
    // Each burst sets its own timer. With `timeReset` 3, rolls at 0 and 2 seconds bring the flames
    // down at 3; the second timer at 5 then sets the same normal speeds again.
    After("ResetStatus", timeReset, [this] { ResetStatus(); });
}

void PlayFlameSkis::ResetStatus() {
    for (const auto& flame : listFrames) SetStartSpeed(flame.effect.Get(), flame.normalValue);
}

void ShowHideSparks(engine::Node& boat, bool show) {
    if (auto* sparks = boat.Get<PlaySparksBoat>()) sparks->ShowHideSparks(show);
}

void PlayBoardSparks(engine::Node& board, bool leftSide) {
    if (auto* sparks = board.Get<PlaySparksSkis>()) sparks->PlayParticle(leftSide);
}

void PlaySpeedFlame(engine::Node& board) {
    if (auto* flames = board.Get<PlayFlameSkis>()) flames->PlaySpeedFlame();
}

}  // namespace quorvane
