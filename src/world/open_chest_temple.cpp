/*
 * Draws one of two prizes when the chest opens, shows its model and pays it out after a delay.
 * StartOpen keeps the draw in indexBonus and HandleBonus reads it when the timer fires, so the two
 * must agree on what each index means. ResetChest sends the animator back to idle, hides the
 * effect and destroys the model that StartOpen left in modelBonus.
 */
#include "world/open_chest_temple.h"

#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "state/state_hooks.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

/// The chest's prizes, by `indexBonus`: what is paid and how many, drawn in min..max.
struct ChestPrize {
    BonusIndex kind;
    int min;
    int max;
};
// The row order has to match listItemBonus, because one index picks both the model there and the
// payment here.
constexpr ChestPrize kPrizes[] = {{BonusIndex::hoverboards, 8, 18}, {BonusIndex::scoreBoosters, 3, 6}};
constexpr int kPrizeCount = static_cast<int>(std::size(kPrizes));

}  // namespace

void OpenChestTemple::Describe(engine::Fields<OpenChestTemple>& fields) {
    fields.Value("listItemBonus", &OpenChestTemple::listItemBonus);
    fields.Link("effectOpen", &OpenChestTemple::effectOpen);
    fields.Link("containModelBonus", &OpenChestTemple::containModelBonus);
    fields.Link("myAnimator", &OpenChestTemple::myAnimator);
    fields.Value("audioOpen", &OpenChestTemple::audioOpen);
    fields.Value("timeBonus", &OpenChestTemple::timeBonus);
}

void OpenChestTemple::StartOpen() {
    indexBonus = engine::Clock::Range(0, kPrizeCount - 1);
    // A model list that is too short or an unset container only leaves the chest empty; the timer
    // below still pays.
    if (indexBonus < static_cast<int>(listItemBonus.size()) && containModelBonus) {
        try {
            engine::Node* model = engine::Instantiate(GetWorld(), listItemBonus[static_cast<size_t>(indexBonus)],
                                                      containModelBonus.Get());
            // The template's own root offset, turn and size are dropped, so the prize sits exactly
            // at the container.
            model->SetLocalPosition(engine::Vec3(0));
            model->SetLocalRotation(engine::Quat(1, 0, 0, 0));
            model->SetLocalScale(engine::Vec3(1));
            modelBonus = model;
        } catch (const engine::LoadError& error) {
            // A model that fails to load is logged and the opening carries on, with modelBonus
            // left as it was.
            engine::Log("temple chest: {}", error.what());
        }
    }
    if (myAnimator) myAnimator->SetTrigger("TriOpen");
    if (effectOpen) {
        effectOpen->SetActive(true);
        if (auto* particles = effectOpen->Get<engine::ParticleSystem>()) particles->Play();
    }
    if (audioOpen) CallHook(worldHooks.playAudioClipFree, audioOpen);
    After("HandleBonus", timeBonus, [this] { HandleBonus(); });
}

void OpenChestTemple::HandleBonus() {
    // Index 0 takes the first row and every other value the second, so this lookup can't run past
    // the table.
    const ChestPrize& prize = kPrizes[indexBonus == 0 ? 0 : 1];
    CallHook(worldHooks.bonusMissionsChallenge, prize.kind, std::string(), engine::Clock::Range(prize.min, prize.max),
             false);
}

void OpenChestTemple::ResetChest() {
    if (myAnimator) myAnimator->SetTrigger("TriIdle");
    if (effectOpen) effectOpen->SetActive(false);
    if (modelBonus) GetWorld().Destroy(modelBonus.Get());
    modelBonus.Reset();
}

}  // namespace quorvane
