// The hero's fields as templates set them, his start and restart, and the order of his per-frame work.
#include "hero/hero_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/enemy_controller.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"

namespace quorvane {
namespace {

// The push ReStart hands to AddForceHero once the hero has been placed.
constexpr float kStartPush = 5;
constexpr float kHalfSecond = 0.5f;
// Measured along z. The hero is put at z 0, so the water probe starts at z 10.
constexpr float kWaterLookAhead = 10;
constexpr const char* kWaterTag = "WaterSurface";

/// Describes a field that the hero inherits from one of its plain records.
template <class V, class Base>
void Inherited(engine::Fields<HeroController>& fields, const char* name, V Base::*member) {
    // A pointer to a base's member has the base's type, while the field list is made for
    // HeroController. The cast bridges the two, which is why the clip names and both tuning
    // records can be registered here without being copied.
    fields.Value(name, static_cast<V HeroController::*>(member));
}

}  // namespace

// clang-format off
#define QV_OWN(name) f.Value(#name, &HeroController::name)
// The macro turns the member's name into the key text, so renaming a member also renames the key
// it is registered under.
#define QV_CLIP(name) Inherited(f, #name, &HeroClipNames::name)
#define QV_JUMP(name) Inherited(f, #name, &JumpTuning::name)
#define QV_FLY(name) Inherited(f, #name, &FlightTuning::name)

// Registers what a template may set. Run state such as the lane numbers and the jump, move and
// bounce flags is left out, because ReStart sets it in code.
void HeroController::Describe(engine::Fields<HeroController>& f) {
    // Catalogue record.
    QV_OWN(idHero); QV_OWN(codeBody); QV_OWN(costHero); QV_OWN(noteHero); QV_OWN(maleHero); QV_OWN(speedPercent);
    QV_OWN(iconSale); QV_OWN(effectUnlock); QV_OWN(modelIdelShow);
    // Tuning and parts.
    QV_OWN(aniHero); QV_OWN(numSpeedAni); QV_OWN(numSpeedAct); QV_OWN(moveLeftRight); QV_OWN(speedMoveLeftRight);
    QV_OWN(speedMoveBack); QV_OWN(pointCheckRay); QV_OWN(myCollider); QV_OWN(myBagTake); QV_OWN(myBagUse);
    QV_OWN(effectStunned); QV_OWN(audioJumpJumper); QV_OWN(deactiveAfferInstan); QV_OWN(mySkis); QV_OWN(myJetpack);
    // Setting onlyShowMenu as a field makes ReStart and OnFrame return early, but it removes
    // nothing. The body, collider and shadows go only when SetupShowMenu is called.
    QV_OWN(myBoat); QV_OWN(boneTrap); QV_OWN(onlyShowMenu);
    QV_OWN(timeFallJumper); QV_OWN(timeFallPower); QV_OWN(timeFallNormal);
    QV_JUMP(jumpNormalHeight); QV_JUMP(speedJumpNormal); QV_JUMP(jumpPowerHeight); QV_JUMP(speedJumpPower);
    QV_JUMP(jumpJumperHeight); QV_JUMP(speedJumpJumper); QV_JUMP(jumpRocketHeight); QV_JUMP(speedJumpRocket);
    QV_JUMP(jumpCableHeight); QV_JUMP(speedJumpCable); QV_JUMP(jumpJetBallHeight); QV_JUMP(speedJumpJetBall);
    QV_JUMP(jumpBonusHeight); QV_JUMP(speedJumpBonus);
    QV_FLY(balloonHeight); QV_FLY(speedBalloonFly); QV_FLY(timeFlying); QV_FLY(flyHeight); QV_FLY(speedFly);
    QV_FLY(timeFlyCam); QV_FLY(distanceHeightFlyCam); QV_FLY(distanceCatchFlyCam); QV_FLY(distanceMissFlyCam);
    QV_FLY(boneFlyCam);

    // Clips.
    QV_CLIP(aniIdleMenu); QV_CLIP(aniActionMenu); QV_CLIP(aniActionMenuB); QV_CLIP(aniOhNoMenu);
    QV_CLIP(aniRunNormal); QV_CLIP(aniRunSneaker); QV_CLIP(aniRunMagnet); QV_CLIP(aniRunSneakerMagnet);
    QV_CLIP(aniRunSkis); QV_CLIP(aniRunSkisMagnet); QV_CLIP(aniRunCable); QV_CLIP(aniRunCableMagnet);
    QV_CLIP(aniRunBoat); QV_CLIP(aniRunBoatMagnet); QV_CLIP(aniRunRocket); QV_CLIP(aniRunRocketMagnet);
    QV_CLIP(aniRunBroom); QV_CLIP(aniRunBroomMagnet); QV_CLIP(aniRunJetBall); QV_CLIP(aniRunJetBallMagnet);
    QV_CLIP(aniRunBonus); QV_CLIP(aniRunJumper);
    QV_CLIP(aniJumpNormal); QV_CLIP(aniJumpPower); QV_CLIP(aniJumpMagnet); QV_CLIP(aniJumpMagnetPower);
    QV_CLIP(aniJumpSkis); QV_CLIP(aniJumpCable); QV_CLIP(aniJumpBoat);
    QV_CLIP(aniJumpSkisPower); QV_CLIP(aniJumpCablePower); QV_CLIP(aniJumpBoatPower);
    QV_CLIP(aniJumpSkisMagnet); QV_CLIP(aniJumpCableMagnet); QV_CLIP(aniJumpBoatMagnet);
    QV_CLIP(aniJumpSkisMagnetPower); QV_CLIP(aniJumpCableMagnetPower); QV_CLIP(aniJumpBoatMagnetPower);
    QV_CLIP(aniFlyCamCatch); QV_CLIP(aniFlyCamCatchSkis); QV_CLIP(aniFlyCamCatchBoat);
    QV_CLIP(aniFlyCamMiss); QV_CLIP(aniFlyCamMissSkis); QV_CLIP(aniFlyCamMissBoat);
    QV_CLIP(aniFallNormal); QV_CLIP(aniFallMagnet); QV_CLIP(aniFallSkis); QV_CLIP(aniFallSkisMagnet);
    QV_CLIP(aniFallRocket); QV_CLIP(aniFallCable); QV_CLIP(aniFallJetBall); QV_CLIP(aniFallJumper);
    QV_CLIP(aniLeftNormal); QV_CLIP(aniRightNormal); QV_CLIP(aniLeftMagnet); QV_CLIP(aniRightMagnet);
    QV_CLIP(aniLeftSkis); QV_CLIP(aniRightSkis); QV_CLIP(aniLeftSkisMagnet); QV_CLIP(aniRightSkisMagnet);
    QV_CLIP(aniLeftCable); QV_CLIP(aniRightCable); QV_CLIP(aniLeftCableMagnet); QV_CLIP(aniRightCableMagnet);
    QV_CLIP(aniLeftRocket); QV_CLIP(aniRightRocket); QV_CLIP(aniLeftBroom); QV_CLIP(aniRightBroom);
    QV_CLIP(aniLeftRocketMagnet); QV_CLIP(aniRightRocketMagnet); QV_CLIP(aniLeftBroomMagnet);
    QV_CLIP(aniRightBroomMagnet); QV_CLIP(aniLeftJetBall); QV_CLIP(aniRightJetBall); QV_CLIP(aniLeftJetBallMagnet);
    QV_CLIP(aniRightJetBallMagnet);
    QV_CLIP(aniDownNormal); QV_CLIP(aniDownMagnet); QV_CLIP(aniDownSkis); QV_CLIP(aniDownCable);
    QV_CLIP(aniDownSkisMagnet); QV_CLIP(aniDownCableMagnet);
    QV_CLIP(aniCallSkis); QV_CLIP(aniMoveUp); QV_CLIP(aniMoveDown); QV_CLIP(aniDriver);
    QV_CLIP(aniFlyCamPickUp); QV_CLIP(aniFlyCamDrop); QV_CLIP(aniFlyCamSway);
    QV_CLIP(aniSideLeft); QV_CLIP(aniSideRight);
    QV_CLIP(aniLeftSkisWall); QV_CLIP(aniRightSkisWall); QV_CLIP(aniLeftSkisWallMagnet);
    QV_CLIP(aniRightSkisWallMagnet); QV_CLIP(aniLeftCableWall); QV_CLIP(aniRightCableWall);
    QV_CLIP(aniLeftCableWallMagnet); QV_CLIP(aniRightCableWallMagnet);
    QV_CLIP(aniDieFront); QV_CLIP(aniDieBack); QV_CLIP(aniDieBackScene); QV_CLIP(aniDieCatch); QV_CLIP(aniStumble);
    QV_CLIP(aniTakeBagFree); QV_CLIP(aniTakeBagHoverboard); QV_CLIP(aniTakeBagHoverbike);

    // Actions that pages and animation events may call by name.
    f.Handler("SetupShowMenu", &HeroController::SetupShowMenu);
    // The handler names are plain strings, so renaming a method leaves the name that callers use
    // unchanged.
    f.Handler("ReStart", &HeroController::ReStart);
    f.Handler("SetStopGame", &HeroController::SetStopGame);
    f.Handler("HandleBackHero", &HeroController::HandleBackHero);
}

#undef QV_OWN
#undef QV_CLIP
#undef QV_JUMP
#undef QV_FLY
// clang-format on

void HeroController::OnStart() {
    if (myBagTake) myBagTake->SetActive(false);
    if (myBagUse) myBagUse->SetActive(false);
    if (myCollider) {
        // Records the box's scale and height as the template has them, before a roll halves it.
        // Without a collider the defaults 1, 1 and 0.5 stay in place.
        originScaleY = myCollider->LocalScale().y;
        originScaleX = myCollider->LocalScale().x;
        originPointY = myCollider->LocalPosition().y;
    }
    if (deactiveAfferInstan) GetNode().SetActive(false);
    // Runs even when the line above has just deactivated the node, so myRigid is looked up in both
    // cases.
    myRigid = GetNode().Get<engine::Body>();
}

// The levels add up: 1 removes the body and the collider, 2 does that and strips the shadows as
// well. It works one way only, since a later call with 0 resets the number but brings no removed
// part back.
void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (onlyShowMenu > 0) {
        // Asks the node for the body instead of using myRigid, so it also works before OnStart has
        // filled that field. myRigid is then cleared because the code elsewhere tests it before
        // use.
        if (auto* body = GetNode().Get<engine::Body>()) GetNode().RemoveComponent(body);
        myRigid = nullptr;
        if (myCollider) GetWorld().Destroy(myCollider.Get());
    }
    if (onlyShowMenu > 1) {
        std::vector<engine::BlobShadow*> shadows;
        GetNode().GetAllInTree(shadows);
        // The shadows were gathered into a list first, so the node tree is not changed while it is
        // being searched.
        for (auto* shadow : shadows) shadow->GetNode().RemoveComponent(shadow);
    }
}

// Brings back the starting state in place, on the same instance. Display models are turned away at
// once, as they have no body to push.
void HeroController::ReStart(float heightHero) {
    if (onlyShowMenu > 0) return;
    if (auto* camera = Camera()) camera->ResetTimeFollow();
    doneMoveLeftRight = true;
    mesStartMove = false;
    mesStartJump = false;
    doneJumpHero = true;
    mesStartBack = false;
    doneBackHero = true;
    ResetDown(false, false);
    // The lane numbers and x must agree, as x is lane width × lane. Lane 0 therefore goes with the
    // x of 0 set below.
    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;

    engine::Node& self = GetNode();
    // The lift is added to the present height, not to the ground: at y 2 a revive with 3 puts him
    // at y 5.
    self.SetPosition({0, self.Position().y + heightHero, 0});
    if (myRigid) myRigid->MarkPlaced();
    // Read after the move, so that a later bounce aims at the middle lane and not at the place
    // where he was before.
    oldPointBefore = self.Position();
    overBonusRoad = false;
    checkFalling = false;
    AddForceHero(kStartPush);

    typeAniRun = TypeAniRun::runNormal;
    statusHero = StatusHero::run;
    // Speed is the added speed plus numSpeedAni × 1, up to the cap. With numSpeedAni 3 and an
    // added 0.5 the clip plays at 3.5, or at maxSpeedAni if that is lower.
    CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);

    // Must come before the two timers below, or it would cancel them too. Clearing first also
    // keeps a second ReStart from leaving two block checks running.
    CancelTimers();
    After("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    // Repeats, with the first check after half a second; the chaser update above fires once.
    Every("CheckCeintBlock", kHalfSecond, kHalfSecond, [this] { CheckCeintBlock(); });

    stumbleSlow = stumbleSide = usingNextGate = showRemindCatch = false;
    oldSpeedRun = -1;
    if (effectStunned) effectStunned->SetActive(false);
    CallHook(heroHooks.writeTaskCounter, TaskCounter::timeStay, 0.0f);

    if (auto* physics = Physics()) {
        // Uses the position after the lift, so the ray starts at his new height and goes straight
        // down. If the hit it returns is anything but water, no boat is called.
        const engine::Vec3 ahead = self.Position() + engine::Vec3(0, 0, kWaterLookAhead);
        const auto hit = physics->Raycast(ahead, {0, -1, 0});
        if (hit && hit->node->tag == kWaterTag) CallBoats();
    }

    PlayRunMusic();
}

// Marks a lane change, jump and bounce as finished. Each "done" flag is set together with its
// "start" flag so that the pair cannot disagree. Lane numbers, height and clip stay as they are.
void HeroController::ResetStatus() {
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    mesStartMove = mesStartJump = mesStartBack = false;
}

// Does nothing for display models or while the game is stopped, so movement, flights and the fall
// check all freeze together.
void HeroController::OnFrame() {
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
    ReturnRunBasic();
    RunMoveLeftRight();
    RunJumpHero();
    RunBackHero();
    // Both flight steps run before the fall check, which reads the same two flags. A flight that
    // ends in this frame thus counts as a drop at once.
    if (mesFlyBalloon) RunFlyBalloon();
    if (mesFlyCam) RunFlyCam();
    // He can rest at z 0 while the world scrolls past, and physics puts a resting body to sleep. A
    // sleeping body would not start to fall when the ground under him is gone.
    if (myRigid && myRigid->Sleeping()) myRigid->WakeUp();
    // A drop from a flight that misses the ground ends like any other fall out of the world.
    const bool droppingFromFlight = Modules::statusGame == StatusGame::flyScene && !mesFlyBalloon && !mesFlyCam;
    // During a climb or hover the flight flag is still set, so being high above the track is not
    // taken for a fall.
    if (Modules::statusGame == StatusGame::play || droppingFromFlight) CheckFallOut();
}

// --- shared helpers --------------------------------------------------------------------------------------------------

bool HeroController::FlyingPowerUp() {
    // The balloon and the drone do not count here; they have their own flags, mesFlyBalloon and
    // mesFlyCam.
    return Modules::useRocket || Modules::useJumper || Modules::useCable || Modules::useJetBall;
}

// Switches the shadows off but keeps them, so they can be shown again. On a model set up with
// level 2 there are none left to switch.
void HeroController::SetActiveShadow(bool value) {
    std::vector<engine::BlobShadow*> shadows;
    GetNode().GetAllInTree(shadows);
    for (auto* shadow : shadows) shadow->SetEnabled(value);
}

engine::PhysicsWorld* HeroController::Physics() const { return GetWorld().Service<engine::PhysicsWorld>(); }

// Searches the world only while the cached reference is empty, and can still return null, so
// callers must test the result. The cache is mutable because this method is const.
CameraController* HeroController::Camera() const {
    if (!cameraCache) cameraCache = CameraController::Find(GetWorld());
    return cameraCache.Get();
}

// Cached like the camera. As long as no chaser is found, each call searches again.
EnemyController* HeroController::Chaser() const {
    if (!chaserCache) chaserCache = EnemyController::Find(GetWorld());
    return chaserCache.Get();
}

float HeroController::DeltaTime() const { return GetWorld().GetTime().deltaTime; }

// An unset clip is skipped, so a template may leave a sound out.
void HeroController::PlaySound(const ClipRef& clip) const {
    if (clip) CallHook(heroHooks.playAudioClipFree, clip);
}

// Without a vibration service the call has no effect.
void HeroController::Pulse(engine::HapticKind kind) const {
    if (auto* vibration = GetWorld().Service<engine::Vibration>()) vibration->Pulse(kind);
}

}  // namespace quorvane
