// The hero's answer to every solid contact: how it touched him, landing, the bounce back to his lane, the board's
// wall ride, stumbles and the chaser's step, the board that absorbs a crash, death and the save-me box, and the
// moment he leaves the surface he stood on.
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/enemy_controller.h"
#include "hero/equipment_effects.h"
#include "hero/hero_controller.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"
#include "world/barrier_controller.h"
#include "world/item_information.h"
#include "world/obstacle_parts.h"

namespace quorvane {
namespace {

constexpr float kPush = 5;
constexpr float kNearGround = 5.5f;
constexpr float kBounceRange = 15;
constexpr float kSideBounce = 1;
constexpr float kStumbleSlow = 0.5f;  ///< A slowing obstacle halves the scrolling.
constexpr float kStopScrolling = 0;   ///< A bounce or a graze halts the track until it ends.
constexpr float kCentredLanding = 0.5f;
constexpr float kBackSceneFollow = 0.01f;
constexpr float kSplashAboveSurface = 0.1f;
constexpr const char* kWaterTag = "WaterSurface";
constexpr const char* kTerrainLayer = "WQJ-Terrain";
constexpr const char* kBarrierLayer = "WQJ-Barrier";

// RebornSkis asks this for each item in its radius and leaves the ones that match active and not
// reset. A new kind of marker that must survive a board crash has to be added here.
bool IsMarker(TypeItems kind) {
    return kind == TypeItems::nextGate || kind == TypeItems::startTunner || kind == TypeItems::endTunner ||
           kind == TypeItems::startBridge || kind == TypeItems::endBridge;
}

// Flattens the obstacle into plain values, so that ClassifyContact and ApplyObstacleKind work
// without touching the scene. The height is taken from the parent barrier, not from the touched
// part.
ObstacleTraits TraitsOf(const BarrierInformation& obstacle) {
    ObstacleTraits traits;
    traits.typeBarrier = obstacle.typeBarrier;
    traits.isWallLeft = obstacle.isWallLeft;
    traits.isWallRight = obstacle.isWallRight;
    traits.parentY = obstacle.ParentBarrier().Position().y;
    return traits;
}

/// The contact patch's mean in the unit space of the hero's collision box.
engine::Vec3 InHeroBox(const engine::Contact& contact, const engine::Node& fallback) {
    // Subtracting the centre and dividing by the size puts a point inside the box between -0.5 and
    // 0.5 on each axis: in a box 2 high, a point 1 below the centre gives y = -0.5. The tiny lower
    // bound on the size prevents a division by zero on a flat box. Without a box the point stays
    // in the fallback node's own space, with no scaling by size.
    const engine::BoxCollider* box = contact.ownCollider.Get();
    if (!box) return fallback.InverseTransformPoint(contact.point);
    const engine::Vec3 local = box->GetNode().InverseTransformPoint(contact.point) - box->centre;
    return local / glm::max(box->size, engine::Vec3(1e-6f));
}

// The default covers policeCatch and every kind not listed, so a new TypeFalling gets the catch
// clip until it has its own case.
const ClipName& DeathClip(const HeroClipNames& clips, TypeFalling kind) {
    switch (kind) {
        case TypeFalling::front:
            return clips.aniDieFront;
        case TypeFalling::back:
            return clips.aniDieBack;
        case TypeFalling::backScene:
            return clips.aniDieBackScene;
        default:
            return clips.aniDieCatch;
    }
}

}  // namespace

void HeroController::OnContactEnter(const engine::Contact& contact) { HandleContact(contact); }

// Works in stages that depend on their order: contacts that need no classification leave early,
// then the touch is classified and adjusted by the obstacle's kind, then terrain swaps the boat in
// or out, and last the switch picks the response. typeCollider carries the result between the
// stages.
void HeroController::HandleContact(const engine::Contact& contact) {
    if (!contact.node) return;
    engine::Node& touched = *contact.node;
    engine::Node& self = GetNode();
    const engine::Vec3 hero = self.Position();
    const BarrierInformation* obstacle = touched.Get<BarrierInformation>();
    const StatusGame status = Modules::statusGame;

    // A hero dying with status fallA who reaches water is replaced by a splash. The splash sits
    // half the water node's scale plus 0.1 above its position: at y = 2 with a scale of 4, that is
    // 4.1.
    if (status == StatusGame::over && statusHero == StatusHero::fallA && touched.tag == kWaterTag) {
        if (Modules::parWaterDown) {
            engine::Node* splash = GetWorld().Clone(*Modules::parWaterDown, nullptr);
            const float surface = touched.Position().y + 0.5f * touched.LocalScale().y + kSplashAboveSurface;
            splash->SetPosition({hero.x, surface, hero.z});
            splash->SetRotation(engine::Quat(1, 0, 0, 0));
            splash->SetActive(true);
        }
        SetActiveShadow(false);
        self.SetActive(false);
        return;
    }

    // Just after a revive the hero stands in the middle lane among cleared obstacles: ignore what he touches
    // there for a moment, but walls still count.
    const double sinceRevive = GetWorld().GetTime().gameTime - Modules::timeSaveMeLatest;
    const bool wall = obstacle && (obstacle->isWallLeft || obstacle->isWallRight);
    // Rounding half to even makes any x from -0.5 to 0.5 count as the middle lane, both ends
    // included.
    if (engine::RoundHalfEven(hero.x) == 0 && sinceRevive < Modules::timeSaveMeAllow && !wall) return;

    // Outside play and flight the touch has no effect but is still remembered as the support, so
    // that OnContactExit recognises it if he leaves it once play is on.
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        checkEnterExitCol = &touched;
        return;
    }
    doneJumpHero = true;
    // CheckAniAllowJump and SetReturnRunBasic go by the kind of the current clip, so a touch
    // clears it and a finished jump no longer holds them back. In flight it must stay, because
    // LandOn tells balloon from drone by it, and during a wall ride the ride's own clip keeps its
    // kind.
    if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;

    ContactGeometry geometry;
    geometry.hasPoints = !contact.points.empty();
    geometry.mean = contact.point;
    geometry.local = InHeroBox(contact, myCollider ? *myCollider : self);
    geometry.touchedPosition = touched.Position();
    geometry.touchedScaleY = touched.LocalScale().y;
    geometry.touchedTiltX = touched.LocalEuler().x;
    geometry.heroPosition = hero;
    geometry.oldX = oldPointBefore.x;
    geometry.rolling = isDown;
    const std::optional<ObstacleTraits> traits =
        obstacle ? std::optional<ObstacleTraits>(TraitsOf(*obstacle)) : std::nullopt;
    const ObstacleTraits* traitsPtr = traits ? &*traits : nullptr;

    const Classification classified = ClassifyContact(geometry, traitsPtr);
    // Stored in the member before the graze test, because CheckStumbleSide may overwrite it with
    // front or bottom. ApplyObstacleKind must therefore be given typeCollider and not
    // classified.type, or the graze's verdict would be lost.
    typeCollider = classified.type;
    if (classified.landsCentred) maxHeightJump = hero.y - kCentredLanding;
    if (classified.grazeTest) CheckStumbleSide(geometry.mean.x, geometry.touchedPosition.x);
    const KindOutcome kind = ApplyObstacleKind(typeCollider, traitsPtr);
    typeCollider = kind.type;
    if (kind.recordSupport) checkEnterExitCol = &touched;

    // A flying power-up stops here: the touch type and the support are already recorded, but there
    // is no landing, bounce, crash or boat change.
    if (FlyingPowerUp()) return;

    const bool side = typeCollider == TypeCollider::left || typeCollider == TypeCollider::right;
    // The boat follows the surface: water calls it and any other terrain removes it. Side touches
    // are left out, so brushing the edge of another surface does not swap it.
    if (touched.Layer() == GetWorld().LayerIndex(kTerrainLayer) && !side && status != StatusGame::flyScene) {
        const bool water = touched.tag == kWaterTag;
        if (!Modules::useBoat && water) CallBoats();
        if (Modules::useBoat && !water) RemoveSkisItem(true, false);
    }

    switch (typeCollider) {
        case TypeCollider::top:
            return;
        case TypeCollider::left:
        case TypeCollider::right:
            SideResponse(touched, obstacle, kind.resetLane);
            return;
        case TypeCollider::bottom:
            LandOn(touched, obstacle);
            break;
        case TypeCollider::front:
            // With a board the crash costs the board and clears the surroundings instead of ending
            // the run. Without one only a node that carries BarrierInformation kills, since the
            // kind of death is read from it.
            if (Modules::useSkis) {
                RebornSkis(kind.resetLane);
            } else if (obstacle) {
                PlaySound(Modules::audioColliderDie);
                ColliderWithBarrier(obstacle->typeFalling);
            }
            break;
        case TypeCollider::slower:
            if (!Modules::useBoat && !Modules::useSkis) PlayOnce({nullptr, &aniStumble, TypeAniRun::stumble, 1});
            // SetReturnRunBasic looks at this flag when the stumble clip has ended, and then lifts
            // the slowdown and clears it.
            stumbleSlow = true;
            ColliderObjectSlowSpeed(kStumbleSlow);
            break;
    }
    // Set only after the response, because LandOn compares the touched node with the previous one.
    // Setting it earlier would make every landing look like a repeat and no landing task would
    // count.
    oldCol = &touched;
}

// Handles two landings, both only while checkFalling is set: in normal play he returns to the
// ground state and the landing is counted by the parent's tag, while in the flight scene the
// current clip decides which vehicle lands. The boat's sparks and sounds follow any bottom
// contact, falling or not.
void HeroController::LandOn(engine::Node& touched, const BarrierInformation* obstacle) {
    const StatusGame status = Modules::statusGame;
    if (checkFalling && status != StatusGame::flyScene) {
        HandleOnTerrain();
        typeRunOn = "Null";
        const engine::Node* parent = obstacle ? &obstacle->ParentBarrier() : nullptr;
        // Touching the same node again counts no second landing and plays no second stumble.
        if (parent && oldCol != &touched) {
            if (parent->tag == "Barrier") {
                tasks::CountTasks(tasks::kLandOnBarrier);
                typeRunOn = "Barrier";
                PlaySound(Modules::audioCollider);
                // Only shown: no slowdown and no step of the chaser.
                if (!Modules::useBoat && !Modules::useSkis) {
                    PlayOnce({nullptr, &aniStumble, TypeAniRun::stumble, 1});
                    stumbleSlow = true;
                }
            } else if (parent->tag == "MonoTrain") {
                tasks::CountTasks(tasks::kLandOnMonoTrain);
                typeRunOn = "MonoTrain";
            } else if (parent->tag == "GroundTrain") {
                tasks::CountTasks(tasks::kLandOnGroundTrain);
                typeRunOn = "GroundTrain";
            }
        }
        // The run clip would cut off a roll or the stumble just started, so in those cases the
        // return is left to the moment the clip ends.
        if (!isDown && !stumbleSlow) SetReturnRunBasic(false);
        AutoControlLast();
    } else if (checkFalling) {
        // Only the cruising clips lead to a landing; while a take-off or landing clip plays, the
        // touch does nothing here.
        if (mesAniRunNow == TypeAniRun::balloonDriver) {
            LandBalloon(touched);
        } else if (mesAniRunNow == TypeAniRun::flyCamSway) {
            LandFromDrone();
        }
    }
    if (Modules::useBoat && boatNow) {
        ShowHideSparks(*boatNow, true);
        PlaySound(Modules::audioBoatDown);
        if (Modules::containMainGame) {
            CallHook(heroHooks.playAudioClipLoop, *Modules::containMainGame, Modules::audioBoatRun, false);
        }
    }
}

void HeroController::SideResponse(engine::Node& touched, const BarrierInformation* obstacle, bool resetLane) {
    // The order of the tests sets the priority: a second hit during a bounce is a crash, a wall
    // ride already under way ignores further side hits, a board on a supporting wall starts a
    // ride, and everything else bounces him back.
    if (!doneBackHero) {
        // A second side hit while bouncing back.
        if (Modules::useSkis) {
            RebornSkis(resetLane);
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
        }
        return;
    }
    if (handleJumpSkisWall != 0) return;
    if (obstacle && obstacle->supportSkis && Modules::useSkis) {
        WallRide(typeCollider == TypeCollider::left);
        return;
    }
    ColliderObjectSlowSpeed(kStopScrolling);
    // The obstacles around him are collected before the bounce starts, because RunBackHero tests
    // only this list and does not search again.
    GetCollWhenBack();
    // Tested again because the slowdown above can end in a catch, and Die then starts the bounce
    // itself. Without the test the bounce would start and be counted twice.
    if (doneBackHero) {
        BackHero(kSideBounce);
        doneMoveLeftRight = stopMoveLeftRight = true;
    }
    oldCol = &touched;
}

void HeroController::WallRide(bool wallOnLeft) {
    JumpHero(false);
    // 1 is a wall on the left, 2 on the right, and 0 means no ride. SetDoneBackHero sets it back
    // to 0.
    handleJumpSkisWall = wallOnLeft ? 1 : 2;
    PlayOnce(WallRideClip(*this, wallOnLeft, Look()));
    if (skisNow) PlayBoardSparks(*skisNow, wallOnLeft);
    doneMoveLeftRight = stopMoveLeftRight = true;
}

// --- stumbles and the chaser -----------------------------------------------------------------------------------------

void HeroController::ColliderObjectSlowSpeed(float moreSpeed) {
    // The tutorial forgives every stumble.
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    const StumbleOutcome outcome =
        StumbleChaser(Modules::distanceEnemy, Modules::useTemple, Modules::useBoat, Modules::useSkis, FlyingPowerUp());
    // Stored before the branches, since a catch goes on to ColliderWithBarrier and Die, which
    // write their own chaser distance over it.
    Modules::distanceEnemy = outcome.step;
    if (outcome.boardLost) {
        CallHook(heroHooks.removeItemPanels, TypeItems::hoverboard, true);
        statusHero = StatusHero::run;
    } else if (outcome.caught) {
        ColliderWithBarrier(TypeFalling::policeCatch);
    } else if (outcome.slowdown) {
        // The argument is added to a base: if speedSlowCollider were 0, a slowing obstacle would
        // leave a factor of 0.5 and a bounce a factor of 0. RemoveSpeedSlow later lifts either one
        // to 1.
        Modules::speedAddMoreUse = Modules::speedSlowCollider + moreSpeed;
        // Each new stumble restarts the wait, so the chaser falls back only after timeFarEnemy has
        // passed without another one.
        CancelTimer("UpdateFarEnemy");
        After("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    }
    PlaySound(Modules::audioCollider);
    Pulse(engine::HapticKind::Warning);
}

void HeroController::UpdateFarEnemy() { Modules::distanceEnemy = ChaserFallsBack(Modules::distanceEnemy); }

void HeroController::RemoveSpeedSlow() {
    // Only lifts a slowdown: 0.5 becomes 1, while a boost of 1.5 stays as it is.
    if (Modules::speedAddMoreUse < 1) Modules::speedAddMoreUse = 1;
}

// Refines a side touch before the obstacle's kind is applied. A crash turns it into a front hit
// and leaves the rest to HandleContact, while a light graze becomes a bottom touch with a look to
// the side, the stun effect and a stumble that may bring the chaser closer.
void HeroController::CheckStumbleSide(float pointA, float pointB) {
    const Graze graze = GrazeOf(pointA, pointB, oldPointBefore.x, Modules::useBoat || Modules::useSkis);
    if (graze == Graze::none) return;
    if (graze == Graze::crash) {
        stumbleSide = false;
        typeCollider = TypeCollider::front;
        return;
    }
    typeCollider = TypeCollider::bottom;
    if (graze == Graze::lookLeft) {
        CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1, 0, -1);
    } else {
        CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1, 0, -1);
    }
    if (effectStunned) {
        effectStunned->SetActive(true);
        PlayParticles(effectStunned.Get());
    }
    stumbleSide = true;
    ColliderObjectSlowSpeed(kStopScrolling);
}

// --- the bounce back -------------------------------------------------------------------------------------------------

void HeroController::GetCollWhenBack() {
    // Cleared before the physics check, so that without physics the bounce meets an empty list and
    // not obstacles from an earlier one.
    listCollCheck.clear();
    auto* physics = Physics();
    if (!physics) return;
    const uint32_t mask = engine::PhysicsWorld::LayerBit(GetWorld().LayerIndex(kBarrierLayer));
    for (auto* collider : physics->OverlapSphere(GetNode().Position(), kBounceRange, mask)) {
        listCollCheck.emplace_back(collider);
    }
}

// Only sets up the bounce: the target lane becomes the old one, gravity is off so he is not pulled
// down on the way, and the flags switch from lane change to bounce. RunBackHero then moves him
// step by step and SetDoneBackHero closes it.
void HeroController::BackHero(float timeMore) {
    tasks::CountTasks(tasks::kBounceStarts);
    RemoveForceHero(true);
    numberLaneNew = numberLaneOld;
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    sightCheckBack = oldPointBefore.x < GetNode().Position().x ? -1 : 1;
    doneBackHero = false;
    if (myRigid) {
        myRigid->isKinematic = false;
        myRigid->useGravity = false;
    }
    mesStartMove = false;
    mesStartBack = true;
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack) return;
    engine::Node& self = GetNode();
    // The list may hold colliders that have gone since it was filled, hence the null test. One
    // obstacle around his position is enough, so the loop stops at the first. With a board he
    // loses it and keeps bouncing; without one he dies.
    for (const auto& collider : listCollCheck) {
        if (!collider || !collider->Bounds().Contains(self.Position())) continue;
        // Bounced into another obstacle.
        if (Modules::useSkis) {
            RebornSkis(false);
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
        }
        break;
    }
    const engine::Vec3 here = self.Position();
    const float oldX = oldPointBefore.x;
    self.SetPosition(engine::MoveToward(here, {oldX, here.y, 0}, speedBack * DeltaTime()));
    // The sign makes one test serve both directions. Going from x = 3 back to 0, sightCheckBack is
    // -1: at x = 1 the product is 1 and he goes on, at x = 0 it is 0 and the bounce ends.
    if ((oldX - self.Position().x) * static_cast<float>(sightCheckBack) <= 0) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    tasks::CountTasks(tasks::kBounceCompletes);
    RemoveSpeedSlow();
    // The flags are cleared before the early return, so a bounce that ends in a flight or bonus
    // effect is still closed and the next side hit is not taken for a second one.
    doneBackHero = true;
    mesStartBack = false;
    handleJumpSkisWall = 0;
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || FlyingPowerUp()) return;

    engine::Node& self = GetNode();
    self.SetPosition({oldPointBefore.x, self.Position().y, 0});
    SetRigibodyNormal();
    if (status == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
        if (engine::Clock::Chance(50)) {
            CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1, 0, -1);
        } else {
            CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1, 0, -1);
        }
        if (effectStunned) {
            effectStunned->SetActive(true);
            PlayParticles(effectStunned.Get());
        }
    }
    RemoveForceHero(false);
    AddForceHero(kPush);
}

void HeroController::HandleBackHero(float timeMore) {
    // A bounce under way is not restarted, which would count it again and reset its speed.
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = stopMoveLeftRight = true;
}

// --- the board absorbs a crash ---------------------------------------------------------------------------------------

void HeroController::RebornSkis(bool resetLane) {
    PlayParticles(Modules::parSkisCollider.Get());
    PlaySound(Modules::audioParColSkis);

    // Everything near the hero is cleared away, as at a revive; gates, tunnels and bridges stay marked.
    auto* physics = Physics();
    const engine::Node* centre = Modules::mainCharacter ? Modules::mainCharacter.Get() : &GetNode();
    if (physics) {
        // The cleared radius grows with the game speed: a range of 20 at speed 1.5 clears 30 units
        // around the hero.
        const float radius = Modules::rangeReborn * Modules::speedGame;
        for (auto* collider : physics->OverlapSphere(centre->Position(), radius)) {
            engine::Node& node = collider->GetNode();
            if (const auto* obstacle = node.Get<BarrierInformation>()) {
                if (obstacle->neverDestroy) continue;
                // Resets and hides the whole parent, since the collider found may be just one part
                // of the obstacle.
                engine::Node& parent = obstacle->ParentBarrier();
                if (auto* barrier = parent.Get<BarrierController>()) barrier->ResetBarrier();
                parent.SetActive(false);
            } else if (auto* item = node.Get<ItemInformation>()) {
                if (IsMarker(item->typeItem)) continue;
                item->ResetItem();
                node.SetActive(false);
            }
        }
    }
    // The board goes at its panel's next step once the hero is on the ground, not counted as a clean ride.
    CallHook(heroHooks.removeItemPanels, TypeItems::hoverboard, true);
    Modules::distanceEnemy = kChaserFar;
    statusHero = StatusHero::run;
    if (!resetLane) return;
    // The lane numbers, the position and oldPointBefore move to the middle together. If
    // oldPointBefore kept its old value, the next bounce would carry him back to the lane he was
    // just taken from.
    numberLaneOld = numberLaneNew = 0;
    engine::Node& self = GetNode();
    self.SetPosition({0, self.Position().y, 0});
    oldPointBefore = self.Position();
}

// --- death -----------------------------------------------------------------------------------------------------------

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop) return;
    bool overWater = false;
    // A catch on foot first looks straight down for water, because ResolveDeathKind needs to know.
    // Over water the chaser is also set far away.
    if (typeDie == TypeFalling::policeCatch && !Modules::useBoat) {
        auto* physics = Physics();
        if (physics && pointCheckRay) {
            const auto hit = physics->Raycast(pointCheckRay->Position(), {0, -1, 0});
            overWater = hit && hit->node->tag == kWaterTag;
        }
        if (overWater) Modules::distanceEnemy = kChaserFar;
    }
    Die(ResolveDeathKind(typeDie, Modules::useBoat, overWater));
}

// Drops the board first, so this also holds for a crash that merely ends a bonus or temple
// stretch. For a real death it stops jump, camera offset, boosts and timers, then applies the row
// for this kind: status, clip and the delay of the save-me box.
void HeroController::Die(TypeFalling kind) {
    if (effectStunned) effectStunned->SetActive(false);
    RemoveSkisItem(false, false);
    // On the bonus road and in the temple a crash ends the stretch instead of the run.
    if (Modules::useBonus) {
        SetDownBonusRoad(1, 0, true);
        return;
    }
    if (Modules::useTemple) {
        SetDownTempleRun(1, 0, true);
        return;
    }
    doneJumpHero = true;
    mesStartJump = false;
    SetBackObjectFollow();
    // A death during a bounce leaves that bounce alone and does not start another.
    if (doneBackHero) {
        BackHero(kSideBounce);
        doneMoveLeftRight = stopMoveLeftRight = true;
    }
    RemoveBoatSpeedUp();
    RemoveBlueArrow();
    // Must come before ShowBoxSaveMe is scheduled below, or that timer would be cancelled as well.
    CancelTimers();

    const DeathRow row = DeathRowOf(kind);
    statusHero = row.status;
    const bool caught = row.status == StatusHero::fallC;
    if (caught) {
        const float runTime = CallHook(heroHooks.readTaskCounter, TaskCounter::timeRun);
        for (const auto& goal : tasks::kCaughtEarly)
            CallHook(heroHooks.handleTaskLess, goal.task, runTime, goal.target);
    }
    CallAniNew(DeathClip(*this, kind), row.clip, false, 1, 0, -1);
    if (kind == TypeFalling::backScene) {
        if (auto* camera = Camera()) camera->timeFollow = kBackSceneFollow;
    }
    if (caught) {
        Modules::distanceEnemy = kChaserCaught;
        if (auto* chaser = Chaser()) chaser->SetNearFarPoint(false);
    }

    if (Modules::panelChallenge) Modules::panelChallenge->SetActive(false);
    Modules::statusGame = StatusGame::over;
    After("ShowBoxSaveMe", row.saveMeDelay, [this] { ShowBoxSaveMe(); });
    CallHook(heroHooks.updateScoreNow);
    Pulse(engine::HapticKind::Warning);
}

void HeroController::ShowBoxSaveMe() {
    // The state is checked again because the box opens after a delay, and the game may no longer
    // be over by then.
    if (Modules::statusGame != StatusGame::over || !Modules::mesSaveMeBox) return;
    Modules::mesSaveMeBox->SetActive(true);
    if (auto* animator = Modules::mesSaveMeBox->Get<engine::Animator>()) animator->SetTrigger("TriOpen");
    CallHook(heroHooks.startSaveMe);
}

void HeroController::ShowPanelCrack() {
    // ReturnRunBasic keeps asking while a fallB death has finished its clip, so the active test
    // makes the glass crack and sound only once.
    if (!Modules::panelCrackGlass || Modules::panelCrackGlass->ActiveSelf()) return;
    Modules::panelCrackGlass->SetActive(true);
    PlaySound(Modules::audioBrokenGlass);
    if (auto* camera = Camera()) camera->ResetTimeFollow();
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    // The cap of 1 keeps the idle clip from speeding up with the run: with numSpeedAni at 1.4 it
    // still plays at 1.
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    if (Modules::panelBGEffectBonus) Modules::panelBGEffectBonus->SetActive(false);
    CancelTimers();
}

void HeroController::SetBackObjectFollow() {
    if (auto* camera = Camera()) camera->ResetDeltaPoint();
    usingNextGate = false;
}

// --- leaving a support -----------------------------------------------------------------------------------------------

void HeroController::OnContactExit(const engine::Contact& contact) {
    // Only leaving the recorded support counts; parting from other nodes he brushed against
    // changes nothing.
    if (Modules::statusGame != StatusGame::play || !contact.node || contact.node != checkEnterExitCol) return;
    if (mesStartJump) {
        const auto* obstacle = contact.node->Get<BarrierInformation>();
        const engine::Node* parent = obstacle ? &obstacle->ParentBarrier() : nullptr;
        if (parent && (parent->tag == "GroundTrain" || parent->tag == "MonoTrain")) {
            tasks::CountTasks(tasks::kLeaveTrainTopJumping);
        }
    }
    // A lane change, jump or bounce already controls his motion, so only running off an edge goes
    // on to the fall check.
    if (mesStartMove || mesStartJump || mesStartBack) return;
    SetRigibodyNormal();
    AddForceHero(kPush);
    // During a roll, or with ground within 5.5 units, he drops without a fall clip. Otherwise
    // checkFalling is set, which LandOn needs to treat the next bottom contact as a landing.
    if (isDown || CheckNearGround(kNearGround)) return;
    checkFalling = true;
    SetAniFalling();
    if (auto* camera = Camera()) camera->ResetTimeFollow();
}

}  // namespace quorvane
