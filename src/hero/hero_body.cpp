// The hero's body: pushes, the end of a roll, the fall test, the ground and air probes, the landing, and the
// half-second check of the room above him.
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"
#include "world/bonus_road_down.h"
#include "world/obstacle_parts.h"

namespace quorvane {
namespace {

constexpr float kPush = 5;
constexpr float kNearGround = 5.5f;
constexpr float kAirborneHeight = 1;  ///< Above the ground by this much, a hero counts as in the air.
constexpr int kGroundRays = 6;
// Each further ray of GetGroundNear starts this far below the last hit, so that it does not find
// the same surface again.
constexpr float kBelowHit = 0.1f;
constexpr float kWaterSurfaceLift = 2.5f;
constexpr float kTaskClockStep = 0.5f;
constexpr int kDefaultLayer = 0;
constexpr const char* kWaterTag = "WaterSurface";
constexpr const char* kTerrainLayer = "WQJ-Terrain";
const engine::Vec3 kDown{0, -1, 0};
const engine::Vec3 kUp{0, 1, 0};

std::optional<engine::RayHit> SolidRay(engine::PhysicsWorld& physics, engine::Vec3 from, engine::Vec3 direction) {
    return physics.Raycast(from, direction, engine::PhysicsWorld::kUnlimited, engine::PhysicsWorld::kAllLayers, false);
}

}  // namespace

// The hook runs only when the permission changes, so the repeated calls from CheckCeintBlock do
// not refresh the display each time.
void SetAllowHoverbike(bool valueSet) {
    if (valueSet == Modules::allowUseHoverbike) return;
    Modules::allowUseHoverbike = valueSet;
    CallHook(heroHooks.showHeadStartAllowed, valueSet);
}

// Sets a downward velocity instead of adding to the old one, so pushes do not pile up. A value of
// 5 at game speed 2 and action factor 1 gives y = -10.
void HeroController::AddForceHero(float value) {
    RemoveForceHero(false);
    if (!myRigid) return;
    myRigid->SetVelocity({0, -value * Modules::speedGame * numSpeedAct, 0});
}

void HeroController::RemoveForceHero(bool sleep) {
    if (!myRigid) return;
    myRigid->SetVelocity(engine::Vec3(0));
    if (sleep) myRigid->Sleep();
}

void HeroController::SetRigibodyNormal() {
    if (!myRigid) return;
    myRigid->isKinematic = false;
    myRigid->useGravity = true;
}

// Ends a roll and gives the collider back its upright height and centre. The result tells whether
// a fall clip was started, not whether a roll was ended.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    isDown = false;
    if (myCollider) {
        engine::Vec3 scale = myCollider->LocalScale();
        engine::Vec3 position = myCollider->LocalPosition();
        scale.y = originScaleY;
        position.y = originPointY;
        myCollider->SetLocalScale(scale);
        myCollider->SetLocalPosition(position);
    }
    return SetFallingAfterAction(addFore, checkDown);
}

// Returns true only when the fall clip starts. The push comes before the doneJumpHero test, so a
// hero whose jump is not done can still be pressed down without getting the fall clip.
bool HeroController::SetFallingAfterAction(bool addForce, bool checkDown) {
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || FlyingPowerUp()) return false;
    if (addForce && !mesStartJump) AddForceHero(kPush);
    if (!doneJumpHero) return false;
    SetRigibodyNormal();
    if (!checkDown || CheckNearGround(kNearGround) || isDown) return false;
    checkFalling = true;
    SetAniFalling();
    return true;
}

// Having no physics or no hit counts as near, so a gap without any collider starts no fall. With
// the probe at y 8 and ground at 2.5 the distance is 5.5, which still passes kNearGround.
bool HeroController::CheckNearGround(float heightCheck) {
    auto* physics = Physics();
    if (!physics) return true;
    const engine::Vec3 from = pointCheckRay ? pointCheckRay->Position() : GetNode().Position();
    const auto hit = SolidRay(*physics, from, kDown);
    if (!hit) return true;
    // A bonus-road slab that has started to fall is no ground.
    if (const auto* slab = hit->node->Get<BonusRoadDown>()) return !slab->startRunTrap;
    return from.y - hit->point.y <= heightCheck;
}

// Measures from the hero's own node rather than pointCheckRay. Here a missing hit means in the
// air, the reverse of what CheckNearGround assumes about the ground.
bool HeroController::CheckOnTheAir() {
    auto* physics = Physics();
    if (!physics) return true;
    const engine::Vec3 here = GetNode().Position();
    const auto hit = SolidRay(*physics, here, kDown);
    if (!hit) return true;
    return here.y >= hit->point.y + kAirborneHeight;
}

// Closes a jump or fall. The stored point takes its x from the lane number, not from the node, so
// a hero between two lanes is recorded at the lane's centre: lane -1 at spacing 3 gives -3.
void HeroController::HandleOnTerrain() {
    oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), GetNode().Position().y, 0};
    doneJumpHero = true;
    checkFalling = false;
    mesStartJump = false;
    Modules::speedSneakerJump = 0;
    if (auto* camera = Camera()) camera->ResetTimeFollow();
    statusHero = StatusHero::run;
}

// Finds the ground height at x 0 and z 0, whatever lane the hero is in, starting from his probe's
// height. It passes through up to six surfaces and gives 0 when none of them is ground.
float HeroController::GetGroundNear() {
    auto* physics = Physics();
    if (!physics || !pointCheckRay) return 0;
    const int terrainLayer = GetWorld().LayerIndex(kTerrainLayer);
    engine::Vec3 from{0, pointCheckRay->Position().y, 0};
    for (int ray = 0; ray < kGroundRays; ++ray) {
        const auto hit = SolidRay(*physics, from, kDown);
        if (!hit) return 0;
        // For an obstacle neverDestroy alone decides, even if it lies on the terrain layer; the
        // layer counts for everything else.
        const auto* obstacle = hit->node->Get<BarrierInformation>();
        const bool ground = obstacle ? obstacle->neverDestroy : hit->node->Layer() == terrainLayer;
        // The water tag raises the result: a hit at y 1 gives 3.5.
        if (ground) return hit->point.y + (hit->node->tag == kWaterTag ? kWaterSurfaceLift : 0);
        from = {0, hit->point.y - kBelowHit, 0};
    }
    return 0;
}

// A free view upwards allows the hover-bike and a hit outside the default layer forbids it. A hit
// on the default layer leaves the permission as it was.
void HeroController::CheckCeintBlock() {
    const bool mayCheck = Modules::statusGame == StatusGame::play && Modules::gameGuide != "YES" &&
                          !Modules::useBonus && !Modules::useTemple;
    auto* physics = Physics();
    if (mayCheck && physics && pointCheckRay) {
        const auto hit = SolidRay(*physics, pointCheckRay->Position(), kUp);
        if (!hit) {
            SetAllowHoverbike(true);
        } else if (hit->node->Layer() != kDefaultLayer) {
            SetAllowHoverbike(false);
        }
    }
    // The clocks advance by a fixed half second per call, not by measured time, so the call rate
    // must match kTaskClockStep. They also run when the room above is not checked.
    const float run = CallHook(heroHooks.readTaskCounter, TaskCounter::timeRun) + kTaskClockStep;
    const float stay = CallHook(heroHooks.readTaskCounter, TaskCounter::timeStay) + kTaskClockStep;
    CallHook(heroHooks.writeTaskCounter, TaskCounter::timeRun, run);
    CallHook(heroHooks.writeTaskCounter, TaskCounter::timeStay, stay);
    for (const auto& goal : tasks::kLaneStay) CallHook(heroHooks.handleTaskStay, goal.task, stay, goal.target);
}

}  // namespace quorvane
