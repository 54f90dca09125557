/*
 * Searches for coins around an attractor at intervals and flies the accepted ones to a target,
 * where they are credited. The physics step does the search and gives each coin a `MoveToMagnet`
 * component, which from then on moves the coin by itself, frame by frame. That component is also
 * the mark of a taken coin: while it is attached, no attractor picks the coin up again.
 */
#include "hero/magnet_controller.h"

#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "hero/hero_rules.h"
#include "state/modules.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"

namespace quorvane {
namespace {

constexpr double kScanInterval = 0.1;

void SetCollidersEnabled(engine::Node& coin, bool enabled) {
    if (auto* collider = coin.Get<engine::BoxCollider>()) collider->SetEnabled(enabled);
}

}  // namespace

void MagnetController::Describe(engine::Fields<MagnetController>& f) {
    f.Value("radiusMagnet", &MagnetController::radiusMagnet);
    f.Value("speedMove", &MagnetController::speedMove);
    f.Value("radiusEnd", &MagnetController::radiusEnd);
    f.Value("typeMagnet", &MagnetController::typeMagnet);
}

bool MagnetController::IsFreeCoin(engine::Node& coin) {
    if (coin.Get<MoveToMagnet>()) return false;
    if (coin.ChildCount() == 0 || !coin.Child(0)->ActiveSelf()) return false;
    const auto* item = coin.Get<ItemInformation>();
    return item && item->typeItem == TypeItems::coin;
}

void MagnetController::OnPhysicsStep() {
    const double now = GetWorld().GetTime().gameTime;
    if (now - oldTime < kScanInterval) return;
    // The time is noted before the checks below, so a scan that finds the attractor switched off
    // uses up its interval too.
    oldTime = static_cast<float>(now);
    if (!AttractorScans(typeMagnet, Modules::useMagnet, Modules::usePower)) return;
    auto* physics = GetWorld().Service<engine::PhysicsWorld>();
    if (!physics) return;

    engine::Node* hero = Modules::mainCharacter.Get();
    // The magnet kind draws coins to its own node; the other kinds draw them to the hero and so
    // cannot work without him.
    const bool towardHero = typeMagnet != TypeMagnet::magnet;
    if (towardHero && !hero) return;
    engine::Node& target = towardHero ? *hero : GetNode();
    for (auto* collider : physics->OverlapSphere(GetNode().Position(), radiusMagnet)) {
        engine::Node& coin = collider->GetNode();
        if (!IsFreeCoin(coin)) continue;
        if (towardHero && !AttractorPulls(typeMagnet, hero->Position(), coin.Position())) continue;
        SetupCoins(coin, target);
    }
}

void MagnetController::SetupCoins(engine::Node& coinSet, engine::Node& objectFollow) {
    // A coin caught twice in one scan keeps its first flight.
    if (coinSet.Get<MoveToMagnet>()) return;
    auto* flight = coinSet.Add<MoveToMagnet>();
    flight->myMagnet = &objectFollow;
    flight->speedMove = speedMove;
    flight->radiusEnd = radiusEnd;
}

void MoveToMagnet::OnStart() {
    engine::Node& coin = GetNode();
    oldParent = coin.Parent();
    coin.SetParent(nullptr, true);
    // With its collider off the coin takes no contacts in flight; `DestroyMe` turns it on again.
    SetCollidersEnabled(coin, false);
}

void MoveToMagnet::OnFrame() {
    if (ended) return;
    // If the target is gone or the game is over, the coin is put away without being credited.
    if (!myMagnet || Modules::statusGame == StatusGame::over) {
        DestroyMe();
        return;
    }
    engine::Node& coin = GetNode();
    const engine::Vec3 target = myMagnet->Position();
    const engine::Vec3 here = coin.Position();
    // Arrival is tested before the move, so the credit comes a frame after the coin gets in range.
    // With `radiusEnd` 1, a distance of 5 and 3 units a frame, the coin goes to 2, then to 0, and
    // is credited on the third frame.
    if (glm::distance(here, target) > radiusEnd) {
        // Turned toward the target and moved along its facing, never past it.
        if (glm::distance(here, target) > 0) coin.SetRotation(engine::LookRotation(target - here));
        coin.SetPosition(CoinFlightStep(here, target, speedMove, GetWorld().GetTime().deltaTime));
        return;
    }
    if (auto* pools = HighItemsController::Main()) pools->PlayEffectEatCoins(here);
    CreditCoin(true);
    DestroyMe();
}

// Undoes `OnStart` and puts the coin away inactive. The component removes itself last, since
// nothing here may touch its members afterwards.
void MoveToMagnet::DestroyMe() {
    if (ended) return;
    ended = true;
    engine::Node& coin = GetNode();
    if (oldParent) coin.SetParent(oldParent.Get(), true);
    SetCollidersEnabled(coin, true);
    if (auto* item = coin.Get<ItemInformation>()) item->ResetItem();
    coin.SetActive(false);
    coin.RemoveComponent(this);
}

}  // namespace quorvane
