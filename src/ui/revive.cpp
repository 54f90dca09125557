// The revive after a crash: the price in keys, the clearing around the hero and the run state put back into play.
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "ui/cast_access.h"
#include "ui/message_save_me.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_hooks.h"
#include "ui/ui_text.h"
#include "world/barrier_controller.h"
#include "world/item_information.h"
#include "world/obstacle_parts.h"

namespace quorvane {

namespace {
constexpr float kReviveLift = 3;  ///< The hero comes back this far above where he fell.
constexpr int kChaserDroppedBack = 2;

/// Track markers that a revive leaves where they are: gates, tunnels and bridges.
bool IsTrackMarker(TypeItems kind) {
    switch (kind) {
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
        case TypeItems::startBridge:
        case TypeItems::endBridge:
            return true;
        default:
            return false;
    }
}

/// Stops and hides every obstacle and pickup near the hero, but for the ones that must stay.
void ClearAround(engine::World& world, engine::Vec3 centre, float radius) {
    auto* physics = world.Service<engine::PhysicsWorld>();
    if (!physics) return;
    // The nodes are collected first and changed afterwards, because hiding them can alter what the
    // physics world holds. The references are tested again in the loop, as handling one node may
    // affect another.
    std::vector<NodeRef> touched;
    for (engine::BoxCollider* collider : physics->OverlapSphere(centre, radius))
        touched.emplace_back(&collider->GetNode());
    for (const NodeRef& node : touched) {
        if (!node) continue;
        // The collider sits on a part, but the whole obstacle it belongs to is reset and hidden. A
        // part marked `neverDestroy` doesn't bring its obstacle down.
        if (auto* part = node->Get<BarrierInformation>(); part && part->parentBarrier && !part->neverDestroy) {
            engine::Node& obstacle = *part->parentBarrier;
            if (auto* barrier = obstacle.Get<BarrierController>()) barrier->ResetBarrier();
            obstacle.SetActive(false);
        }
        if (auto* item = node->Get<ItemInformation>(); item && !IsTrackMarker(item->typeItem)) {
            item->ResetItem();
            node->SetActive(false);
        }
    }
}
}  // namespace

bool Modules::HandleReborn() {
    // The price depends on `timeSaveMe`, which `RebornGame` raises, so it is worked out and paid
    // before the revive. With too few keys nothing changes and the result is false.
    const int price = ReviveKeyPrice(timeSaveMe);
    if (totalKey < price) return false;
    totalKey -= price;
    SaveKey();
    RebornNow();
    if (mainCharacter) timeSaveMeLatest = static_cast<float>(mainCharacter->GetWorld().GetTime().gameTime);
    return true;
}

// Revives without charging; `HandleReborn` takes the keys first. The surroundings are cleared
// before the hero is activated, so he doesn't come back among the obstacles that stopped him.
void Modules::RebornNow() {
    ui::PlaySound(audioKeyReborn);
    NodeRef hero = mainCharacter;
    if (hero) {
        // The cleared radius grows with the game's speed: a `rangeReborn` of 10 at a `speedGame`
        // of 1.5 clears 15 units.
        ClearAround(hero->GetWorld(), hero->Position(), rangeReborn * speedGame);
        hero->SetActive(true);
        if (HeroController* runner = ui::HeroOn(hero.Get())) runner->ResetItemUse();
    }
    // Resets the shared run state before hero and chaser restart, so both `ReStart` calls find no
    // item flag set.
    RebornGame();
    if (HeroController* runner = ui::HeroOn(hero.Get())) runner->ReStart(kReviveLift);
    if (parReborn)
        if (auto* effect = parReborn->Get<engine::ParticleSystem>()) effect->Play();
    ui::PlaySound(audioParReborn);
    // The chaser is reached through the main page; without that page, the hero's revive goes on
    // alone.
    if (PageMainGame* page = ui::MainPage())
        if (EnemyController* chaser = ui::ChaserOn(page->createEnemyLeft.Get())) chaser->ReStart(false);
    if (HeroController* runner = ui::HeroOn(hero.Get())) runner->statusHero = StatusHero::run;
}

void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1;
    speedBoatUp = speedSneakerJump = speedBuleArrow = 0;
    xPointSecretBox = 0;
    xDiamondSecretBox = 1;
    useHoverSecretBox = 0;
    // Each item's flag must be listed here, or its effect would still count as in use after the
    // revive.
    for (bool* flag : {&useSkis, &usePower, &useMagnet, &useRocket, &useJumper, &useXPoint, &useCable, &useJetBall,
                       &useBonus, &useTemple, &useDouble, &useBoat})
        *flag = false;
    distanceEnemy = kChaserDroppedBack;
    // Counts this revive, which `HandleReborn` passes to `ReviveKeyPrice` for the next one.
    ++timeSaveMe;
    ui::SetActive(panelCrackGlass, false);
    runGameOverEffect = false;
    getPointFirst = false;
}

}  // namespace quorvane
