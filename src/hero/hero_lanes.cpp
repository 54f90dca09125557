// The hero's sideways actions: the lane change, its refusals, the turn at a crossroads, the lane count read from
// the floor, and the replay of a buffered jump or roll.
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"
#include "world/obstacle_parts.h"
#include "world/terrain_information.h"

namespace quorvane {
namespace {

constexpr int kBufferedJump = 3;
constexpr int kBufferedRoll = 4;
constexpr float kHoverbikeLaneFactor = 1.5f;
constexpr float kLaneChangeFollow = 0.1f;  ///< The camera follows quickly while the hero changes lanes.
constexpr float kSinkWhileFalling = 15;    ///< Units per second a hero who changes lanes in a fall sinks.
constexpr float kFloorProbeDepth = -150;
const engine::Vec3 kLeft{-1, 0, 0};
const engine::Vec3 kRight{1, 0, 0};

}  // namespace

void HeroController::MoveLeft(bool /*checkMoreMove*/) { SideAction(true); }
void HeroController::MoveRight(bool /*checkMoreMove*/) { SideAction(false); }

// Settles the refusals before anything is shown or heard. The crossroads test comes before the
// edge test, so the hero can still turn at a crossroads from an outer lane during a bonus run or a
// flying power-up.
void HeroController::SideAction(bool left) {
    // Side actions are never buffered: a refused one is simply lost.
    if (Modules::statusGame != StatusGame::play || Modules::runCrossroads) return;
    if (CheckCrossroads(left ? kLeft : kRight)) return;
    // During a bonus run or a flying power-up the hero keeps to lanes -1 to 1: from 0 a left step
    // passes, from -1 it is refused here.
    const bool outward = left ? numberLaneNew < 0 : numberLaneNew > 0;
    if (outward && (Modules::useBonus || FlyingPowerUp())) return;

    AdvanceTutorial(left ? 0 : 1);
    PlaySideSound(left);
    MoveHero(left);

    // A plain jump or a fall keeps its own clip while the hero drifts sideways; by now MoveHero
    // has already dealt with the lane change.
    const bool plainJumpInAir = !doneJumpHero && !FlyingPowerUp();
    if (plainJumpInAir || checkFalling) return;
    PlayOnce(MoveClip(*this, typeAniRun, left, Look()));
    Modules::flyCamCatch = false;
}

void HeroController::PlaySideSound(bool left) {
    if (Modules::useBoat) {
        PlaySound(Modules::audioBoatSwipeMove);
        return;
    }
    const auto* board = Modules::useSkis && skisNow ? skisNow->Get<SkisController>() : nullptr;
    if (board && board->haveSwipe) {
        PlaySound(left ? board->swipeLeft : board->swipeRight);
        return;
    }
    PlaySound(Modules::audioSwipeMove);
}

void HeroController::MoveHero(bool moveLeft) {
    if (!ValidLanes(GetTotalLaneNow()).Contains(numberLaneNew)) return;
    // An unfinished change counts as finished here, so a quick second swipe starts from its
    // target: while moving from 0 to 1, another right gives 2 and a left gives 0.
    if (!doneMoveLeftRight) numberLaneOld = numberLaneNew;

    // 1 blocks steps to the left and 2 blocks steps to the right. A blocked step puts the target
    // lane back to the old one; a step away from the wall lifts the block.
    if (handleJumpSkisWall != 0) {
        const bool towardWall = moveLeft ? handleJumpSkisWall == 1 : handleJumpSkisWall == 2;
        if (towardWall) {
            numberLaneNew = numberLaneOld;
            return;
        }
        stopMoveLeftRight = false;
        handleJumpSkisWall = 0;
    }
    if (!doneBackHero) {
        doneBackHero = true;
        mesStartBack = false;
        numberLaneOld = numberLaneNew;
        listCollCheck.clear();
    }
    ResetDown(false, false);

    const bool hoverbike = Modules::useSkis && Look().hoverbikeBoard;
    speedMove = numSpeedAct * speedMoveLeftRight * (hoverbike || Modules::useBoat ? kHoverbikeLaneFactor : 1);
    if (auto* camera = Camera()) camera->timeFollow = kLaneChangeFollow;

    const engine::Vec3 here = GetNode().Position();
    oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), here.y, 0};
    doneMoveLeftRight = false;
    RemoveForceHero(true);

    stopMoveLeftRight = false;
    mesStartMove = true;
    mesSwipeJump = false;
    // An accepted side step discards a jump or roll that was still waiting.
    addMoreMove = 0;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    CallHook(heroHooks.writeTaskCounter, TaskCounter::timeStay, 0.0f);
    // Sampled once at the start of the change; RunMoveLeftRight sinks the hero only while this and
    // checkFalling are both set.
    checkInAir = CheckOnTheAir();
}

void HeroController::RunMoveLeftRight() {
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::flyScene || status == StatusGame::bonusEffect) mesStartMove = false;
    if (stopMoveLeftRight || !mesStartMove) return;

    engine::Node& self = GetNode();
    const engine::Vec3 here = self.Position();
    const float dt = DeltaTime();
    const float y = checkFalling && checkInAir ? here.y - kSinkWhileFalling * dt : here.y;
    const float x = here.x + speedMove * dt * static_cast<float>(sightCheckMove);
    self.SetPosition({x, y, 0});
    const float target = moveLeftRight * static_cast<float>(numberLaneNew);
    // The product turns zero or negative once the target is reached or passed, in either
    // direction. Moving left with the target at -3 and x at -3.1 gives 0.1 * -1 = -0.1, so the
    // change ends even when a long frame oversteps.
    if ((target - x) * static_cast<float>(sightCheckMove) <= 0) SetDoneMoveLeftRight();
}

// Snaps the hero to the exact lane centre and makes both lane numbers equal before AutoControlLast
// replays a buffered action, so the jump or roll starts from a settled lane.
void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    doneMoveLeftRight = true;
    mesStartMove = false;

    engine::Node& self = GetNode();
    self.SetPosition({moveLeftRight * static_cast<float>(numberLaneNew), self.Position().y, 0});
    numberLaneOld = numberLaneNew;
    oldPointBefore = self.Position();

    SetFallingAfterAction(!mesSwipeJump, true);
    AutoControlLast();
    if (stumbleSide) {
        RemoveSpeedSlow();
        stumbleSide = false;
    }
}

void HeroController::AutoControlLast() {
    if (Modules::statusGame != StatusGame::play) return;
    // The store is not cleared here: an accepted action clears it, a refused one stores itself again.
    if (addMoreMove == kBufferedJump) MoveUp(true);
    if (addMoreMove == kBufferedRoll) MoveDown(true);
}

// Takes the lane count from the X scale of the node that an upward ray from far below hits; a
// scale of 18 gives four lanes. Without physics or a hit the count falls back to three.
int HeroController::GetTotalLaneNow() {
    auto* physics = Physics();
    if (!physics) return LaneCountOfFloor(std::nullopt);
    const auto hit = physics->Raycast({0, kFloorProbeDepth, 0}, {0, 1, 0}, engine::PhysicsWorld::kUnlimited,
                                      engine::PhysicsWorld::kAllLayers, false);
    if (!hit) return LaneCountOfFloor(std::nullopt);
    return LaneCountOfFloor(hit->node->LocalScale().x);
}

bool HeroController::CheckCrossroads(engine::Vec3 direction) {
    // Cleared first, so a miss or a hit without Crossroads reports false. SetRunCrossroads sets it
    // again, and while it stays set SideAction refuses further swipes.
    Modules::runCrossroads = false;
    auto* physics = Physics();
    if (!physics || !pointCheckRay) return false;
    const auto hit = physics->Raycast(pointCheckRay->Position(), direction);
    if (!hit) return false;
    if (const auto* crossroads = hit->node->Get<Crossroads>()) SetRunCrossroads(*crossroads, direction == kLeft);
    return Modules::runCrossroads;
}

void HeroController::SetRunCrossroads(const Crossroads& crObject, bool leftDirect) {
    const NodeRef& piece = crObject.terrainCrossroads;
    const auto* info = piece ? piece->Get<TerrainInformation>() : nullptr;
    // A crossroads without a piece still starts the turn, with a null rotation node and
    // detalTerrain at 0.
    Modules::terrainCrossroads = piece;
    Modules::rotateCrossroads = info ? info->objectRotate : nullptr;
    Modules::runCrossroads = true;
    Modules::leftCrossroads = leftDirect;
    Modules::moveCrossroads = true;
    Modules::detalTerrain = piece ? piece->Position().z : 0;
}

}  // namespace quorvane
