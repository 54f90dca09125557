// The bonus road's start from the hero's side, and the ends of the bonus road and of the temple run: a crash, a
// fall or the stretch's last prize ends it behind a full-screen cover, and the hero drops back at lane 0 into the
// normal scene he had left, and runs on.
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/physics_components.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/enemy_controller.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"
#include "world/terrain_controller.h"

namespace quorvane {
namespace {

// At this distance or nearer, meaning 1 or 0, the chaser is shown again when the hero drops back.
constexpr int kChaserClose = 1;
constexpr float kCoverPoll = 0.1f;
constexpr float kDropPush = 5;
constexpr float kIdleCap = 1;
constexpr float kPrizeWait = 2;
constexpr const char* kCoverShown = "BGEffectBonusRoadShow";

// The values the `typeAni` argument of the two SetDown methods carries as a plain int. An int
// outside 0 to 2 is played as the fall by `BeginStretchEnd`.
enum class EndClip { fall = 0, dieBack = 1, idle = 2 };

// A missing panel or animator is passed over quietly. `ScreenCovered` then answers true, so an
// ending goes on without its cover instead of waiting for it.
void CoverTrigger(const char* trigger) {
    if (!Modules::panelBGEffectBonus) return;
    if (auto* animator = Modules::panelBGEffectBonus->Get<engine::Animator>()) animator->SetTrigger(trigger);
}

bool ScreenCovered() {
    const auto* animator = Modules::panelBGEffectBonus ? Modules::panelBGEffectBonus->Get<engine::Animator>() : nullptr;
    // Without a cover to wait for, the screen counts as covered at once.
    return !animator || animator->IsInState(kCoverShown);
}

}  // namespace

void HeroController::RunFlightScene(TypeItems kind, float itemX) {
    switch (kind) {
        case TypeItems::balloon:
            StartBalloon(itemX);
            break;
        case TypeItems::roadBonus:
            StartBonusRoad();
            break;
        case TypeItems::boxBonus:
            OpenBonusBox();
            break;
        default:
            break;
    }
}

void HeroController::OpenBonusBox() {
    if (!Modules::useBonus) return;
    PlaySound(Modules::audioEatBonusBox);
    const BonusPrize prize =
        DrawBonusBoxPrize(engine::Clock::Range(1, Modules::allowHoverbike ? 4 : 3), Modules::allowHoverbike);
    CallHook(heroHooks.bonusMissionsChallenge, prize.kind, std::string(), prize.amount, false);
    SetDownBonusRoad(static_cast<int>(EndClip::idle), kPrizeWait, false);
}

// Leaves the status at `bonusEffect`. As long as that stands, `SetDownBonusRoad` and
// `SetDownTempleRun` return at once, so neither can end a stretch during the entry.
void HeroController::StartBonusRoad() {
    Modules::distanceEnemy = kChaserFar;
    Modules::useBonus = true;
    SetAllowHoverbike(false);
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::runAffterDownBonus = false;
    JumpHero(false);
    SetAniAddBonus();
    HideFlyCam();
}

void HeroController::SetAniAddBonus() {
    CloseForStretch();
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunBonus, TypeAniRun::runBonus, false, 1, 0, -1);
}

// The cover panel is switched on here, before `OverBonusRoad` or `OverTempleRun` sends its
// trigger, so it is already active through any delay in between.
void HeroController::BeginStretchEnd(int typeAni) {
    switch (static_cast<EndClip>(typeAni)) {
        case EndClip::dieBack:
            CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1, 0, -1);
            break;
        case EndClip::idle:
            CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, kIdleCap);
            break;
        default:
            SetAniFalling();
            break;
    }
    if (Modules::panelBGEffectBonus) Modules::panelBGEffectBonus->SetActive(true);
}

void HeroController::SetDownBonusRoad(int typeAni, float timeDelay, bool stopCam) {
    // The status is also the lock against a second ending: a crash during the delay or under the
    // cover starts no further clip or timer. `DropBackFromStretch` releases it by setting `play`.
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    Modules::statusGame = StatusGame::bonusEffect;
    if (stopCam)
        if (auto* camera = Camera()) camera->StopAllowFollow();
    overBonusRoad = true;
    BeginStretchEnd(typeAni);
    // A zero delay triggers the cover within this same call instead of going through a timer.
    if (timeDelay != 0) {
        After("OverBonusRoad", timeDelay, [this] { OverBonusRoad(); });
    } else {
        OverBonusRoad();
    }
}

// The temple's counterpart of `SetDownBonusRoad`, with the same lock on the status. It also hides
// the drone, and it leaves `overBonusRoad` alone.
void HeroController::SetDownTempleRun(int typeAni, float timeDelay, bool stopCam) {
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    Modules::statusGame = StatusGame::bonusEffect;
    if (stopCam)
        if (auto* camera = Camera()) camera->StopAllowFollow();
    HideFlyCam();
    BeginStretchEnd(typeAni);
    if (timeDelay != 0) {
        After("OverTempleRun", timeDelay, [this] { OverTempleRun(); });
    } else {
        OverTempleRun();
    }
}

void HeroController::OverBonusRoad() {
    CoverTrigger("TriOpen");
    // The first check comes one poll after the trigger, so even without a cover the drop back
    // happens 0.1 seconds later and not inside this call.
    After("CheckEffectBonusDone", kCoverPoll, [this] { CheckEffectBonusDone(); });
}

void HeroController::OverTempleRun() {
    CoverTrigger("TriOpen");
    After("CheckEffectTempleDone", kCoverPoll, [this] { CheckEffectTempleDone(); });
}

// Rearms itself every 0.1 seconds until the animator reaches the covered state. Waiting on the
// state and not on a fixed time keeps the move to the normal scene hidden however long the cover's
// clip lasts.
void HeroController::CheckEffectBonusDone() {
    if (!ScreenCovered()) {
        After("CheckEffectBonusDone", kCoverPoll, [this] { CheckEffectBonusDone(); });
        return;
    }
    DropBackFromStretch(false);
}

void HeroController::CheckEffectTempleDone() {
    if (!ScreenCovered()) {
        After("CheckEffectTempleDone", kCoverPoll, [this] { CheckEffectTempleDone(); });
        return;
    }
    DropBackFromStretch(true);
}

// Runs once the screen counts as covered. The stretch's flag goes down first, then the hero is
// placed, the chaser and camera resume and the track changes scene; only then is the cover told to
// open and the status set to `play`, which allows a new ending again.
void HeroController::DropBackFromStretch(bool temple) {
    RemoveSpeedSlow();
    if (temple) {
        Modules::useTemple = false;
    } else {
        Modules::useBonus = false;
    }
    SetAllowHoverbike(true);

    engine::Node& self = GetNode();
    // Both lane numbers must agree with the x of 0 set below, or the next side step would start
    // from a lane he is not in.
    numberLaneOld = numberLaneNew = 0;
    self.SetPosition({0, jumpCableHeight, 0});
    if (myRigid) myRigid->MarkPlaced();
    auto* camera = Camera();
    if (temple && camera) {
        engine::Node& view = camera->GetNode();
        // Only x is centred, to match lane 0; the camera's height and depth stay as they were.
        view.SetPosition({0, view.Position().y, view.Position().z});
    }
    // He starts in mid-air, so the jump counts as unfinished and falling is checked. Side and back
    // moves count as done and the start flags are cleared, so no move begun in the stretch carries
    // over.
    doneJumpHero = false;
    checkFalling = true;
    doneMoveLeftRight = doneBackHero = true;
    mesStartMove = mesStartJump = mesStartBack = false;
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(kDropPush);

    if (Modules::distanEnemy <= kChaserClose) {
        if (auto* chaser = Chaser()) chaser->ShowMesh();
        // The old timer is cancelled first, so that a single countdown runs and the chaser gets
        // the full `timeFarEnemy` from the moment of the drop.
        CancelTimer("UpdateFarEnemy");
        After("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    }
    // Lets the camera follow again after an ending that stopped it; it is called even when
    // `stopCam` was false.
    if (camera) camera->StartAllowFollow();
    if (auto* track = TerrainController::Main()) track->SetNewScene(-1);
    Modules::runAffterDownBonus = true;
    PlayRunMusic();  // a bag carried through the stretch is still to be delivered
    CoverTrigger("TriClose");
    Modules::statusGame = StatusGame::play;
    if (temple) {
        // Only the temple run has a speed to put back, the one kept in `speedTempleRunBefore`.
        Modules::speedGame = Modules::speedTempleRunBefore;
    } else {
        overBonusRoad = false;
    }
}

}  // namespace quorvane
