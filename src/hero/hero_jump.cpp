// The hero's vertical actions: the jump as the player gives it, the start of every kind of jump, the rise frame
// by frame, the hang at the top and the fall, the bonus road's hand-over at the top, the roll, and the heights
// below which he has dropped out of the world.
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/enemy_controller.h"
#include "hero/equipment.h"
#include "hero/equipment_effects.h"
#include "hero/hero_controller.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "state/saved_keys.h"
#include "world/terrain_controller.h"

namespace quorvane {
namespace {

// These two codes go into addMoreMove when a swipe comes too early. 0 means that nothing is
// waiting, and a jump or roll that goes through sets it back to 0.
constexpr int kBufferedJump = 3;
constexpr int kBufferedRoll = 4;
constexpr float kPush = 5;
constexpr float kRollPush = 25;  ///< A roll in the air drops the hero at once.
constexpr float kForwardBoost = 0.35f;
constexpr float kRoofRoom = 3.6f;  ///< Room a high jump needs above its top.
constexpr float kBridgeRoom = 4;   ///< Under a bridge, a hero this far above the ground keeps the plain height.
constexpr float kBoatSpeedUp = 0.18f;
constexpr float kBoatSpeedUpSeconds = 10;
constexpr float kWallJumpBounce = 0.3f;
// Limit for both the bonus road and the temple run. It lies far above kOutOfWorld, so falling out
// of either stretch is handled before the fall could end the run.
constexpr float kOutOfBonusScene = -5;
constexpr float kOutOfWorld = -50;
constexpr const char* kBonusCoverState = "BGEffectBonusRoadShow";
const engine::Vec3 kBonusCameraPoint{0, 19.5f, -5.5f};
const engine::Vec3 kBonusCameraAngle{25, 0, 0};
constexpr float kBonusCameraFollow = 1;

void SetTrigger(const NodeRef& node, std::string_view trigger) {
    if (!node) return;
    if (auto* animator = node->Get<engine::Animator>()) animator->SetTrigger(trigger);
}

// Switches the direct children only, so the hero's own node stays active while what hangs below it
// is hidden.
void SetChildrenActive(engine::Node& node, bool active) {
    for (size_t i = 0; i < node.ChildCount(); ++i) node.Child(i)->SetActive(active);
}

// Called for sneaker and plain jumps only; trampoline bounces, flights and the bonus rise neither
// count as jumps nor reset the no-jump score.
void CountJump() {
    CallHook(heroHooks.writeTaskCounter, TaskCounter::scoreNoJump, 0.0f);
    tasks::CountTasks(tasks::kJump);
    if (Modules::useBoat) tasks::CountTasks(tasks::kJumpOnBoat);
}

}  // namespace

void HeroController::MoveUp(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // A hero in the air may still take off while a bounce back is under way or a wall jump is
    // pending. Otherwise the swipe is kept for later, or dropped when checkMoreMove is false.
    const bool mayJump = doneJumpHero || !doneBackHero || handleJumpSkisWall != 0;
    if (!mayJump || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = kBufferedJump;
        return;
    }
    AdvanceTutorial(2);

    const auto* board = skisNow ? skisNow->Get<SkisController>() : nullptr;
    // The order sets which sound wins: a board comes before the sneakers, so a hero with both
    // makes the board's sound.
    if (Modules::useSkis) {
        PlaySound(board && board->haveSwipe ? board->swipeUp : Modules::audioSkisJumpStart);
    } else if (Modules::usePower) {
        PlaySound(Modules::audioSneakerJump);
    } else if (Modules::useBoat) {
        PlaySound(Modules::audioBoatJump);
    } else {
        PlaySound(Modules::audioSwipeUp);
    }
    if (Modules::useBoat && boatNow) {
        ShowHideSparks(*boatNow, false);
        if (Modules::containMainGame) CallHook(heroHooks.stopAudioClipLoop, *Modules::containMainGame);
    }

    JumpHero(false);

    // The look is read after JumpHero, because a board whose time is up is removed in there, which
    // also changes typeAniRun. Read earlier, it could pick a riding clip for a hero who no longer
    // has a board.
    const RideLook look = Look();
    switch (CheckCatchFlyCam()) {
        case DroneCatch::missed: {
            PlayOnce(DroneJumpClip(*this, false, look));
            const ClipList& voices = maleHero ? Modules::audioMissCatchMale : Modules::audioMissCatchFemale;
            if (!voices.empty()) PlaySound(voices[engine::Clock::Range(0, int(voices.size()) - 1)]);
            break;
        }
        case DroneCatch::caught:
            // The catch is only noted here. The coins are paid by CatchFlyCam when SetFallJumpHero
            // runs at the top, and a roll before that point clears the flag.
            Modules::flyCamCatch = true;
            tasks::CountTasks(tasks::kDroneCaught);
            PlayOnce(DroneJumpClip(*this, true, look));
            break;
        default:
            PlayOnce(JumpClip(*this, typeAniRun, look));
            break;
    }
    statusHero = StatusHero::jump;
}

void HeroController::JumpHero(bool useWaterRamp) {
    RemoveSkisBeforeJump();
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;

    engine::Node& self = GetNode();
    const float y = self.Position().y;
    // The start point is taken at the lane's centre, and only while no other move is running; a
    // lane change or bounce under way keeps the point it started from. This has to be read before
    // doneJumpHero is cleared below.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero) {
        oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), y, 0};
    }
    if (myRigid) myRigid->isKinematic = false;
    countTimeFallNormal = 0;

    JumpSituation situation;
    // The same three conditions make up handOver in SetFallJumpHero and must stay in step with it:
    // a jump planned as a bonus rise has to end in the hand-over at the top.
    situation.bonusRise = Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !Modules::useTemple;
    situation.trampoline = Modules::useJumper;
    situation.jetpack = Modules::useRocket;
    situation.hoverbike = Modules::useCable;
    situation.jetBall = Modules::useJetBall;
    situation.sneakers = Modules::usePower;
    situation.waterRamp = useWaterRamp;
    if (situation.sneakers && !useWaterRamp) {
        const auto* camera = Camera();
        // With a basic camera height of 10, a hero at 14.5 under a bridge counts as high and one
        // at 14 does not.
        const bool highUnderBridge = Modules::underBridge && camera && y > camera->GetHeightBasicNow() + kBridgeRoom;
        bool lowRoof = false;
        if (auto* physics = Physics(); physics && pointCheckRay) {
            const auto roof = physics->Raycast(pointCheckRay->Position(), {0, 1, 0}, engine::PhysicsWorld::kUnlimited,
                                               engine::PhysicsWorld::kAllLayers, false);
            // With the hero at 1 and a jumpPowerHeight of 5 the limit is 9.6: a roof at 9 counts
            // as low, one at 10 does not. No hit means open sky.
            lowRoof = roof && roof->point.y <= y + jumpPowerHeight + kRoofRoom;
        }
        situation.lowHeadroom = highUnderBridge || lowRoof;
    }

    // PlanJump settles the kind, speed, height and camera lerp. The switch below only adds what
    // goes with each kind: sounds, task counts and hang timers.
    const JumpStart start = PlanJump(*this, numSpeedAct, y, situation);
    if (myRigid && start.kinematic) myRigid->isKinematic = true;
    speedJump = start.speed;
    timeLerpJump = start.cameraLerp;
    maxHeightJump = start.targetHeight;

    switch (start.kind) {
        case JumpKind::bonusRise:
            // Cleared so that BonusRoadHandOver holds him at the top until the flag is set again.
            Modules::startBonusRoad = false;
            if (Modules::panelBGEffectBonus) {
                Modules::panelBGEffectBonus->SetActive(true);
                SetTrigger(Modules::panelBGEffectBonus, "TriOpen");
            }
            Modules::underBridge = false;
            break;
        case JumpKind::trampoline:
            // The hang timer starts from zero for each bounce; left over from the last one, it
            // would cut the hang at the top short.
            countTimeFallJumper = 0;
            PlaySound(Modules::audioTrapoline);
            PlaySound(audioJumpJumper);
            break;
        case JumpKind::jetpack: {
            const auto* jetpack = myJetpack ? myJetpack->Get<JetpackController>() : nullptr;
            const bool winged = jetpack && (jetpack->isWing || jetpack->isBroom);
            PlaySound(winged ? Modules::audioRocket : Modules::audioJetpackStart);
            break;
        }
        case JumpKind::hoverbike:
            PlaySound(Modules::audioCable);
            break;
        case JumpKind::jetBall:
            PlaySound(Modules::audioJetBall);
            break;
        case JumpKind::sneaker:
            CountJump();
            Modules::speedSneakerJump = kForwardBoost;
            countTimeFallPower = 0;
            break;
        case JumpKind::plain:
            CountJump();
            break;
    }
    if (start.flying) {
        // A flight from an outer lane first steers one lane inward.
        if (numberLaneOld >= 2) MoveLeft(false);
        if (numberLaneOld <= -2) MoveRight(false);
        Modules::underBridge = false;
    }

    mesSwipeJump = true;
    doneJumpHero = false;
    // RunJumpHero moves the position itself, so gravity must not pull against the rise.
    if (myRigid) myRigid->useGravity = false;
    // A buffered swipe may have led to this jump; clearing it keeps the same swipe from being used
    // twice.
    addMoreMove = 0;
    mesStartJump = true;
    timeBeginJump = 1;
    if (!doneMoveLeftRight) return;  // the camera keeps the lane change's quick follow
    // For a flight the value grows with height, by the same product RunJumpHero uses on later
    // frames: a lerp of 0.5 at height 4 gives 2.
    if (auto* camera = Camera()) camera->timeFollow = FlyingPowerUp() ? timeLerpJump * self.Position().y : timeLerpJump;
}

void HeroController::RunJumpHero() {
    // In the flight scene RunFlyBalloon and RunFlyCam set his height, so a jump still under way is
    // dropped; otherwise two movers would fight over the position.
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    engine::Node& self = GetNode();
    const float dt = DeltaTime();
    const float step = RiseStep(speedJump, timeBeginJump, dt);
    const engine::Vec3 here = self.Position();
    // The target takes x from where he is now, so the rise leaves a lane change alone, while z is
    // drawn to 0.
    self.SetPosition(engine::MoveToward(here, {here.x, maxHeightJump, 0}, step));
    const float y = self.Position().y;
    // mesStartJump stays set at the top, so SetFallJumpHero is called again on every frame of the
    // hang. That is what lets its timers run.
    if (maxHeightJump - y <= 0) {
        SetFallJumpHero();
        return;
    }

    // Stays false for plain and sneaker jumps, which keep the camera follow that JumpHero set.
    bool climbing = false;
    if (Modules::useJumper) {
        climbing = y < jumpJumperHeight;
    } else if (Modules::useRocket) {
        climbing = y < jumpRocketHeight;
    } else if (Modules::useCable) {
        climbing = y < jumpCableHeight;
    } else if (Modules::useJetBall) {
        climbing = y < jumpJetBallHeight;
    }
    auto* camera = Camera();
    if (!climbing || !camera) return;
    camera->timeFollow = timeLerpJump * y;
    engine::Node& view = camera->GetNode();
    view.SetRotation(TiltCameraUp(view.Rotation(), dt));
}

// Runs repeatedly while he hangs at the top. Each reason to stay up returns early, and only a call
// that gets past all of them starts the fall, so anything placed before those returns must bear
// being repeated.
void HeroController::SetFallJumpHero() {
    // CatchFlyCam clears the flag itself, so the repeated calls pay the coins once.
    if (Modules::flyCamCatch) CatchFlyCam();
    if (handleJumpSkisWall != 0) {
        // Cleared before the bounce, so a later call during the hang does not bounce him again. No
        // fall starts in this call.
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(kWallJumpBounce);
            doneMoveLeftRight = stopMoveLeftRight = true;
        }
        return;
    }
    RemoveSpeedSlow();
    // A flying power-up keeps the hero up for as long as its panel runs.
    for (TypeItems flight : {TypeItems::jetpack, TypeItems::hoverbike, TypeItems::jetball})
        if (CallHook(heroHooks.hasItemPanel, flight)) return;

    const float dt = DeltaTime();
    const bool handOver = Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !Modules::useTemple;
    if (handOver) {
        // True means he is still held for the bonus scene; false lets the ordinary hang and fall
        // follow.
        if (BonusRoadHandOver()) return;
    } else if (Modules::useJumper) {
        // This hang comes before the normal one and adds to it: with timeFallJumper at 0.5 and
        // timeFallNormal at 0.1 he stays up for about 0.6 seconds. The sneakers work the same way.
        if (countTimeFallJumper < timeFallJumper) {
            countTimeFallJumper += dt;
            return;
        }
    } else if (Modules::usePower) {
        if (countTimeFallPower < timeFallPower) {
            countTimeFallPower += dt;
            return;
        }
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }

    checkFalling = true;
    // Ends the calls from RunJumpHero. doneJumpHero stays false, since he is still in the air and
    // a new swipe up should be buffered instead of starting a second jump.
    mesStartJump = false;
    SetRigibodyNormal();
    oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), GetNode().Position().y, 0};
    AddForceHero(kPush);
    // A flight gets this far only once its timer panel is gone, so the power-up itself is ended
    // here, together with its camera follow.
    if (!FlyingPowerUp()) return;
    EndFlyingPowerUp(true);
    if (auto* camera = Camera()) camera->ResetTimeFollow();
}

// Works in two phases, told apart by startBonusRoad. While it is false he is held in place and,
// once the cover hides the screen, moved into the bonus scene; when it turns true, control goes
// back to the player.
bool HeroController::BonusRoadHandOver() {
    engine::Node& self = GetNode();
    if (!Modules::startBonusRoad) {
        const auto* cover =
            Modules::panelBGEffectBonus ? Modules::panelBGEffectBonus->Get<engine::Animator>() : nullptr;
        // hideMeshBonus makes the move happen once, however many frames the cover stays in this
        // state.
        if (!hideMeshBonus && cover && cover->IsInState(kBonusCoverState)) {
            // The screen is covered: carry the hero into the bonus scene unseen.
            hideMeshBonus = true;
            SetActiveShadow(false);
            SetChildrenActive(self, false);
            // Lanes, position and start point are all reset to the middle together; a leftover
            // lane number would put the next lane change out of step with x.
            numberLaneOld = numberLaneNew = 0;
            self.SetPosition({0, self.Position().y, 0});
            oldPointBefore = self.Position();
            auto* camera = Camera();
            if (camera) {
                engine::Node& view = camera->GetNode();
                view.SetPosition({0, view.Position().y, view.Position().z});
            }
            if (auto* chaser = Chaser()) chaser->HideMesh();
            if (auto* track = TerrainController::Main()) track->SetBonusScene();
            if (camera)
                camera->SetPointAngle(kBonusCameraPoint, kBonusCameraAngle, Modules::timeShowChest, kBonusCameraFollow);
            if (auto* view = engine::Camera::Main(GetWorld())) {
                CallHook(heroHooks.playAudioClipLoop, view->GetNode(), Modules::audioRoadBonus, true);
            }
            // The cover is told to close last, after hero, camera, chaser and track have been put
            // in place behind it.
            SetTrigger(Modules::panelBGEffectBonus, "TriClose");
        }
        self.SetPosition({self.Position().x, jumpBonusHeight, 0});
        return true;
    }
    // Leaving bonusEffect makes handOver false on the next call, so the hand-over is not entered
    // again and the normal hang goes on to the fall.
    Modules::statusGame = StatusGame::play;
    Modules::startBonusRoad = false;
    doneMoveLeftRight = true;
    mesStartMove = mesStartBack = false;
    doneBackHero = true;
    hideMeshBonus = false;
    SetActiveShadow(true);
    SetChildrenActive(self, true);
    SetAniFalling();
    if (auto* camera = Camera()) camera->ResetTimeFollow();
    return false;
}

// Works on the ground and in the air. In the air it cuts the jump short: the rise stops, the body
// goes back to physics and a strong push brings him down.
void HeroController::MoveDown(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    if (isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = kBufferedRoll;
        return;
    }
    AdvanceTutorial(3);

    const RideLook look = Look();
    const auto* board = skisNow ? skisNow->Get<SkisController>() : nullptr;
    if ((Modules::useSkis && look.hoverbikeBoard) || Modules::useBoat) {
        PlaySound(Modules::audioBoatSpeedUp);
    } else if (Modules::useSkis && board && board->haveSwipe) {
        PlaySound(board->swipeDown);
    } else {
        PlaySound(Modules::audioSwipeDown);
    }
    // The body goes back to physics before the push, because a kinematic body does not respond to
    // forces.
    SetRigibodyNormal();
    AddForceHero(kRollPush);

    tasks::CountTasks(tasks::kRoll);
    // Lane 0 is the middle, negative lanes are left and positive ones right. A roll in lane -1 on
    // a ground train thus counts three times: as a roll, for the left lane and for the train.
    if (numberLaneOld == 0) tasks::CountTasks(tasks::kRollMiddleLane);
    if (numberLaneOld < 0) tasks::CountTasks(tasks::kRollLeftLane);
    if (numberLaneOld > 0) tasks::CountTasks(tasks::kRollRightLane);
    if (typeRunOn == "GroundTrain") tasks::CountTasks(tasks::kRollOnGroundTrain);
    if (typeRunOn == "MonoTrain") tasks::CountTasks(tasks::kRollOnMonoTrain);

    PlayOnce(DownClip(*this, typeAniRun, look));
    if (myCollider) {
        engine::Vec3 scale = myCollider->LocalScale();
        engine::Vec3 position = myCollider->LocalPosition();
        // Halved from the stored originals, not from the current values, so repeated rolls do not
        // shrink the collider further. Halving the centre as well keeps the feet in place: a unit
        // shape scaled to 2 and centred at 1 spans 0 to 2, and afterwards 0 to 1.
        scale.y = originScaleY * 0.5f;
        position.y = originPointY * 0.5f;
        myCollider->SetLocalScale(scale);
        myCollider->SetLocalPosition(position);
    }
    mesStartJump = false;
    isDown = true;
    // Counts the jump as finished although he may still be dropping, so the next swipe up is held
    // back only by CheckAniAllowJump.
    doneJumpHero = true;
    addMoreMove = 0;

    // A roll breaks off a wall jump or a bounce back. He is set onto the centre of his lane at
    // once, since with the move flags cleared nothing would carry him the rest of the way.
    if (handleJumpSkisWall != 0 || !doneBackHero) {
        doneMoveLeftRight = stopMoveLeftRight = true;
        doneBackHero = true;
        mesStartBack = mesStartMove = false;
        engine::Node& self = GetNode();
        self.SetPosition({moveLeftRight * static_cast<float>(numberLaneOld), self.Position().y, 0});
    }
    // Dropping out of the jump gives up a drone catch that has not been paid yet.
    Modules::flyCamCatch = false;

    if (Modules::useBoat) {
        Modules::speedBoatUp = kBoatSpeedUp;
        PlayParticles(Modules::parSpeedFly.Get());
        // The running timer is replaced, so each roll gives the full ten seconds: rolls at 0 and 6
        // seconds end the boost at 16, not at 10.
        CancelTimer("RemoveBoatSpeedUp");
        After("RemoveBoatSpeedUp", kBoatSpeedUpSeconds, [this] { RemoveBoatSpeedUp(); });
        // The first roll on a boat shows that the player knows the move, so the guide is closed
        // and the flag saved for later runs.
        if (Modules::showDownBoat == 0) {
            Modules::showDownBoat = 1;
            SaveLoadData::SavePlainInt(savekey::kShowDownBoat, 1);
            if (Modules::panelGameGuide) Modules::panelGameGuide->SetActive(false);
        }
        return;
    }
    if (skisNow) PlaySpeedFlame(*skisNow);
}

// The stretch limits come first and return, so on the bonus road or in the temple a fall ends the
// stretch, not the run. At -6 the bonus road closes, while on the normal track nothing happens
// until he is below -50.
void HeroController::CheckFallOut() {
    const float y = GetNode().Position().y;
    if (Modules::useBonus && y < kOutOfBonusScene) {
        SetDownBonusRoad(0, 0, true);
        return;
    }
    if (Modules::useTemple && y < kOutOfBonusScene) {
        SetDownTempleRun(0, 0, true);
        return;
    }
    if (y >= kOutOfWorld) return;
    // Out of the world: the run ends at once, with no death clip and no revive.
    Modules::statusGame = StatusGame::over;
    CallHook(heroHooks.handleGameOver);
}

}  // namespace quorvane
