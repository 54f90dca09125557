// The hero's flights: the balloon that lifts him while the world below changes, and the drone that he catches by
// a jump for coins or that, coming back, carries him off to the temple. Both climb in the flight scene to their
// height, hover there and drop him; the landing clip hands back to the run.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/physics_components.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/drone_controller.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "hero/hero_tasks.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "world/aircraft.h"
#include "world/high_items_controller.h"
#include "world/sky_and_air.h"
#include "world/terrain_controller.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

constexpr int kDroneCoins = 200;
constexpr tasks::TaskGoal kDroneCaught[] = {{88, 10}};
constexpr float kBalloonStaysBehind = 3;
constexpr float kDroneFollowLag = 0.1f;
const engine::Vec3 kFlightCameraRise{0, 3, 0};
// The balloon's envelope hangs right above the hero: the camera climbs higher and drops further back than on a
// drone ride and looks down a little more, so that the envelope sits small in the middle of the picture and the
// world shows all around it.
const engine::Vec3 kBalloonCameraRise{0, 7, -10};
const engine::Vec3 kBalloonCameraDip{10, 0, 0};
const engine::Vec3 kDroneGrip{0.035f, 0.47f, 0.1f};

engine::Node* MainView(engine::World& world) {
    auto* camera = engine::Camera::Main(world);
    return camera ? &camera->GetNode() : nullptr;
}

/// The height fog closes in while a flight climbs and hovers, and is reset for the new stretch at the landing.
void EnableHeightFog(engine::World& world) {
    engine::Node* view = MainView(world);
    if (auto* fog = view ? view->Get<ChangeHeightFog>() : nullptr) fog->SetEnabled(true);
}

void EndHeightFog(engine::World& world, bool temple) {
    engine::Node* view = MainView(world);
    auto* fog = view ? view->Get<ChangeHeightFog>() : nullptr;
    if (!fog) return;
    fog->ResetValue(temple);
    fog->SetEnabled(false);
}

/// High above the track nothing flies past any more.
void RemoveAircraft(engine::World& world) {
    engine::Node* view = MainView(world);
    if (auto* planes = view ? view->Get<PlaneController>() : nullptr) planes->RemoveAllPlane();
}

void ClearAirborneItems() {
    if (auto* pools = HighItemsController::Main()) pools->ResetAllItems();
}

}  // namespace

// --- the balloon -----------------------------------------------------------------------------------------------------

void HeroController::StartBalloon(float itemX) {
    SetLaneFollowItem(itemX);
    RemoveEffectItemFly();
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    mesStartMove = mesStartJump = mesStartBack = false;
    Modules::distanceEnemy = kChaserFar;
    Modules::statusGame = StatusGame::flyScene;
    SetAniAddBalloon();
    if (auto* camera = Camera()) camera->UpdateDeltaPoint(kBalloonCameraRise, kBalloonCameraDip);
    ClearAirborneItems();
    HideFlyCam();
    StartSkyFade();
}

void HeroController::SetAniAddBalloon() {
    for (const TypeItems code : {TypeItems::jetpack, TypeItems::jetball, TypeItems::hoverbike})
        RemoveProgress(code, true);
    if (skisNow && Modules::useSkis) {
        skisHide = skisNow;
        skisNow->SetActive(false);
    }
    if (Modules::useBoat) RemoveSkisItem(false, false);
    // The balloon carries him alone: the flying power-ups are switched off with their models.
    Modules::useCable = Modules::useRocket = Modules::useJetBall = Modules::useJumper = false;
    Modules::speedPercentJetpack = 0;
    for (const std::string_view item : {slot::kCable, slot::kRocket, slot::kJetBall}) RemoveItemModel(GetNode(), item);
    if (myBagUse && useBag) myBagUse->SetActive(false);
    SetAniAfterFall();
    CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false, 1, 0, -1);
}

void HeroController::FlyBalloon() {
    checkFalling = false;
    if (auto* camera = Camera()) camera->ResetTimeFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    if (myRigid) {
        myRigid->isKinematic = true;
        myRigid->useGravity = false;
    }
    mesFlyBalloon = true;
    EnableHeightFog(GetWorld());
    runTimeFlying = 0;
    Modules::underBridge = false;
}

void HeroController::RunFlyBalloon() {
    engine::Node& self = GetNode();
    const float dt = DeltaTime();
    const engine::Vec3 p = self.Position();
    if (p.y < balloonHeight) {
        self.SetPosition({p.x, std::min(p.y + speedFlying * dt, balloonHeight), 0});
        if (auto* camera = Camera()) camera->GetNode().SetRotation(TiltCameraUp(camera->GetNode().Rotation(), dt));
        return;
    }
    if (!isFlying) {
        // High above the track: the world below becomes another.
        RemoveAircraft(GetWorld());
        if (auto* track = TerrainController::Main()) track->SetNewScene(-1);
        isFlying = true;
    }
    runTimeFlying += dt;
    if (runTimeFlying >= timeFlying) SetFallBalloon();
}

void HeroController::SetFallBalloon() {
    RemoveSpeedSlow();
    isFlying = false;
    mesFlyBalloon = false;
    checkFalling = true;
    SetRigibodyNormal();
    if (auto* camera = Camera()) camera->ResetDeltaPoint();
}

void HeroController::LandBalloon(engine::Node& touched) {
    HandleOnTerrain();
    CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1, 0, -1);
    if (myHotAirBalloon) {
        // The balloon stays behind with the track.
        myHotAirBalloon->SetParent(&touched, true);
        After("DestroyBalloon", kBalloonStaysBehind, [this] { DestroyBalloon(); });
    }
    if (myBagUse && useBag) myBagUse->SetActive(true);
    EndHeightFog(GetWorld(), false);
    EndSkyFade();
}

void HeroController::DestroyBalloon() {
    if (!myHotAirBalloon) return;
    GetWorld().Destroy(myHotAirBalloon.Get());
    myHotAirBalloon = nullptr;
}

// --- the drone -------------------------------------------------------------------------------------------------------

DroneCatch HeroController::CheckCatchFlyCam() {
    const NodeRef& drone = Modules::flyCamNow;
    if (!Modules::flyCamGoOut || !drone || !drone->Active()) return DroneCatch::none;
    const auto* controller = drone->Get<FlyCamController>();
    if (!controller) return DroneCatch::none;
    const engine::Vec3 at = drone->Position();
    const DroneCatchWindow window{distanceHeightFlyCam, distanceCatchFlyCam, distanceMissFlyCam};
    return JudgeDroneCatch(window, controller->laneNow, numberLaneNew, at.y - GetNode().Position().y, at.z);
}

void HeroController::CatchFlyCam() {
    if (!Modules::flyCamCatch) return;
    tasks::CountTasks(kDroneCaught);
    NodeRef drone = Modules::flyCamNow;
    const engine::Vec3 where = drone ? drone->Position() : GetNode().Position();
    if (drone) drone->SetActive(false);
    Modules::flyCamCatch = false;
    Modules::flyCamGoOut = false;

    Modules::coinPlayer += kDroneCoins;
    SetLabelText(Modules::textCoinPlay.Get(), std::to_string(Modules::coinPlayer));
    if (Modules::mesDiamondIncrease && Modules::containMesBoom) {
        // The floating "+200" under the run's coins; it removes itself once it has faded.
        engine::Node* gain = GetWorld().Clone(*Modules::mesDiamondIncrease, Modules::containMesBoom.Get());
        gain->SetLocalPosition(engine::Vec3(0));
        gain->SetActive(true);
        SetLabelText(gain->FindDescendant("TextXPoint"), "+" + std::to_string(kDroneCoins));
    }
    if (Modules::effectCatchFlyCam) {
        engine::Node* burst = GetWorld().Clone(*Modules::effectCatchFlyCam, nullptr);
        burst->SetPosition(where);
        burst->SetActive(true);
    }
    Pulse(engine::HapticKind::Success);
    AdvanceTutorial(4);
}

void HeroController::UseFlyCam(engine::Node& drone) {
    if (Modules::statusGame == StatusGame::flyScene) return;
    Modules::flyCamNow = &drone;
    // The claw closes round his raised hands.
    drone.SetParent(boneFlyCam ? boneFlyCam.Get() : &GetNode(), false);
    drone.SetLocalPosition(boneFlyCam ? engine::Vec3(0) : kDroneGrip);
    drone.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (auto* controller = drone.Get<FlyCamController>(); controller && controller->myAnimator)
        controller->myAnimator->SetTrigger("TriPickUp");
    RemoveEffectItemFly();
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    mesStartMove = mesStartJump = mesStartBack = false;
    Modules::distanceEnemy = kChaserFar;
    Modules::useTemple = true;
    Modules::statusGame = StatusGame::flyScene;
    StartSkyFade();
    Modules::runAffterDownBonus = false;
    SetAniAddFlyCam();
    if (auto* camera = Camera()) camera->UpdateDeltaPoint(kFlightCameraRise, engine::Vec3(0));
    ClearAirborneItems();
}

void HeroController::SetAniAddFlyCam() {
    CloseForStretch();
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniFlyCamPickUp, TypeAniRun::flyCamUp, false, 1, 0, -1);
}

void HeroController::FlyCam() {
    checkFalling = false;
    if (auto* camera = Camera()) camera->ResetTimeFollow();
    speedFlyCam = numSpeedAct * speedFly;
    if (myRigid) {
        myRigid->isKinematic = true;
        myRigid->useGravity = false;
    }
    mesFlyCam = true;
    EnableHeightFog(GetWorld());
    runTimeFlyCam = 0;
    Modules::underBridge = false;
}

void HeroController::RunFlyCam() {
    engine::Node& self = GetNode();
    const float dt = DeltaTime();
    const engine::Vec3 p = self.Position();
    if (p.y < flyHeight) {
        self.SetPosition({p.x, std::min(p.y + speedFlyCam * dt, flyHeight), 0});
        if (auto* camera = Camera()) camera->GetNode().SetRotation(TiltCameraUp(camera->GetNode().Rotation(), dt));
        return;
    }
    if (!isFlyCam) {
        // High above the track: the temple comes up below, straight ahead in the middle lane.
        RemoveAircraft(GetWorld());
        if (auto* track = TerrainController::Main()) track->SetTempleScene();
        if (auto* view = engine::Camera::Main(GetWorld()))
            CallHook(heroHooks.playAudioClipLoop, view->GetNode(), Modules::audioTempleRun, true);
        numberLaneOld = numberLaneNew = 0;
        self.SetPosition({0, self.Position().y, 0});
        if (myRigid) myRigid->MarkPlaced();
        oldPointBefore = self.Position();
        if (auto* camera = Camera()) {
            engine::Node& view = camera->GetNode();
            view.SetPosition({0, view.Position().y, view.Position().z});
            camera->ResetDeltaPoint();
            camera->timeFollow = kDroneFollowLag;
        }
        isFlyCam = true;
    }
    runTimeFlyCam += dt;
    if (runTimeFlyCam >= timeFlyCam) SetFallFly();
}

void HeroController::SetFallFly() {
    RemoveSpeedSlow();
    isFlyCam = false;
    mesFlyCam = false;
    checkFalling = true;
    SetRigibodyNormal();
}

void HeroController::LandFromDrone() {
    HandleOnTerrain();
    CallAniNew(aniFlyCamDrop, TypeAniRun::flyCamDown, false, 1, 0, -1);
    HideFlyCam();
    EndHeightFog(GetWorld(), true);
    EndSkyFade();
    // Without a temple to run there is no temple run: he is back on the normal track, and so is its music.
    const auto* track = TerrainController::Main();
    if (track && !track->listIndexScenesTemple.empty() && !track->listShowTerrain.empty()) return;
    Modules::useTemple = false;
    PlayRunMusic();
}

void HeroController::HideFlyCam() {
    const NodeRef drone = Modules::flyCamNow;
    if (!drone || !drone->Active()) return;
    if (Modules::containFlyCam) drone->SetParent(Modules::containFlyCam.Get(), true);
    if (auto* controller = drone->Get<FlyCamController>()) controller->FlyAway();
}

// --- shared by the flights and the stretches ------------------------------------------------------------------------

void HeroController::CloseForStretch() {
    for (const TypeItems code : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                                 TypeItems::jetpack, TypeItems::hoverbike, TypeItems::jetball, TypeItems::doubleCoin})
        RemoveProgress(code, true);
    // Each power-up still on ends at once, without its clip.
    if (Modules::useSkis || Modules::useBoat) RemoveSkisItem(false, false);
    if (Modules::usePower) RemovePowerItem();
    if (Modules::useMagnet) RemoveMagnetItem(false);
    if (Modules::useXPoint) RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    if (Modules::useJumper) RemoveJumperItem(false);
    if (Modules::useJetBall) RemoveJetBallItem(false);
    if (Modules::useDouble) RemoveDoubleCoinItem(false);
    if (myBagUse && useBag) myBagUse->SetActive(false);
}

void HeroController::StartSkyFade() {
    Modules::colorBGChangeMap.w = 0;
    if (Modules::matBGChangeMap)
        CallHook(stateHooks.setMaterialColor, *Modules::matBGChangeMap, Modules::colorBGChangeMap);
    if (Modules::panelChangeSky) Modules::panelChangeSky->SetActive(true);
}

void HeroController::EndSkyFade() {
    if (Modules::panelChangeSky) Modules::panelChangeSky->SetActive(false);
    Modules::colorBGChangeMap.w = 0;
    if (Modules::matBGChangeMap)
        CallHook(stateHooks.setMaterialColor, *Modules::matBGChangeMap, Modules::colorBGChangeMap);
}

}  // namespace quorvane
