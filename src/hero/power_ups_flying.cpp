// The four flying power-ups: jetpack, hover-bike, jet ball and trampoline. A start lifts the hero by a flight
// jump, which keeps him up while the power-up's timer panel exists and ends the power-up at the top of the
// flight once the panel is gone (hero_jump.cpp). Only one flies at a time: each start ends the others, puts
// the board's model away for the flight (the board stays on, its panel paused) and ends a boat ride.
#include "engine/scene/world.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "hero/power_ups.h"
#include "state/modules.h"

namespace quorvane {
namespace {

constexpr float kFlightSpeed = 1;  ///< Scroll factor of a jetpack, hover-bike or jet-ball flight, times the tuning.
constexpr float kTrampolineSpeed = -1.2f;  ///< Negative: a fixed speed for the trampoline's long jump.
// Factor on the collider's original width during a flight: an `originScaleX` of 1.5 becomes 3.
constexpr float kWideCollider = 2;
constexpr float kJumperClipFactor = 1.3f;

// Sets an absolute width and keeps the other two axes. Callers compute it from `originScaleX`, so
// repeated starts do not widen the collider further.
void SetColliderWidth(const NodeRef& collider, float width) {
    if (!collider) return;
    engine::Vec3 scale = collider->LocalScale();
    scale.x = width;
    collider->SetLocalScale(scale);
}

}  // namespace

// Goes over the kind twice. The first pass attaches the model while the use flag still tells
// whether this is a repeat; the second raises the flag and starts the flight. The lane and
// `distanceEnemy` are set in between for all kinds.
void HeroController::StartFlying(TypeItems kind, float pointXItems) {
    engine::Node& self = GetNode();
    switch (kind) {
        case TypeItems::jetpack: {
            PowerUpCounts(tasks::kJetpack);
            if (!Modules::useRocket && myJetpack) AttachItemModel(self, codeBody, *myJetpack, slot::kRocket);
            // The speed bonus is read from the `myJetpack` template, not from the worn copy, so it
            // is also set on a repeat that attaches nothing. Without a jetpack or its controller
            // it is 0.
            const auto* jetpack = myJetpack ? myJetpack->Get<JetpackController>() : nullptr;
            Modules::speedPercentJetpack = jetpack ? jetpack->speedPercent : 0;
            break;
        }
        case TypeItems::hoverbike:
            PowerUpCounts({});
            if (!Modules::useCable && Modules::itemCable)
                AttachItemModel(self, codeBody, *Modules::itemCable, slot::kCable);
            break;
        case TypeItems::jetball:
            if (!Modules::useJetBall && Modules::itemJetBall)
                AttachItemModel(self, codeBody, *Modules::itemJetBall, slot::kJetBall);
            break;
        default:
            break;
    }
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;

    switch (kind) {
        case TypeItems::jetpack:
            Modules::useRocket = true;
            // The panel has to open before `JumpHero`, since the flight jump holds the hero up for
            // as long as that panel exists. The hover-bike and the jet ball keep the same order.
            OpenItemPanel(TypeItems::jetpack, PanelIcon::jetpack);
            CreateEffectItemFly(kFlightSpeed);
            JumpHero(false);
            SetAniAddRocket();
            // The bag comes back in `RemoveEffectItemFly`, if the hero still uses one.
            if (myBagUse) myBagUse->SetActive(false);
            break;
        case TypeItems::hoverbike:
            Modules::useCable = true;
            OpenItemPanel(TypeItems::hoverbike, PanelIcon::hoverbike);
            CreateEffectItemFly(kFlightSpeed);
            JumpHero(false);
            SetAniAddCable();
            break;
        case TypeItems::jetball:
            Modules::useJetBall = true;
            OpenItemPanel(TypeItems::jetball, PanelIcon::jetBall);
            CreateEffectItemFly(kFlightSpeed);
            JumpHero(false);
            SetAniAddJetBall();
            break;
        case TypeItems::trampoline:
            // The trampoline opens no timer panel; its lift is a single long jump.
            Modules::useJumper = true;
            // The flight it cuts short ends first, so that its end does not undo the trampoline's own speed.
            if (Modules::useCable) RemoveCableItem(false);
            if (Modules::useRocket) RemoveRocketItem(false);
            if (Modules::useJetBall) RemoveJetBallItem(false);
            CreateEffectItemFly(kTrampolineSpeed);
            JumpHero(false);
            SetAniAddJumper();
            break;
        default:
            // An unknown kind leaves before `HideFlyCam`, but the lane and `distanceEnemy` have
            // been set by then.
            return;
    }
    HideFlyCam();
}

// A boat is ended for good through `RemoveSkisItem`. A board's model is merely switched off and
// remembered in `skisHide`, while `useSkis` stays up, so the board still counts as in use.
void HeroController::PutAwayRide() {
    if (Modules::useBoat) {
        RemoveSkisItem(false, false);
        return;
    }
    if (!Modules::useSkis) return;
    if (engine::Node* board = FindItemModel(GetNode(), slot::kSkis)) {
        board->SetActive(false);
        skisHide = board;
    }
}

// Clears the other flights by hand instead of through `RemoveCableItem` and its like. Those end in
// `RemoveEffectItemFly`, which would undo the speed and the collider width that
// `CreateEffectItemFly` has just set for this flight.
void HeroController::SetAniAddRocket() {
    RemoveProgress(TypeItems::hoverbike, true);
    RemoveProgress(TypeItems::jetball, true);
    Modules::useCable = Modules::useJetBall = Modules::useJumper = false;
    RemoveItemModel(GetNode(), slot::kCable);
    RemoveItemModel(GetNode(), slot::kJetBall);
    PutAwayRide();
    // The family carries the magnet state, so a magnet picked up before the flight shows in the
    // flight clip as well.
    typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
    PlayRunClip(RunClip(*this, typeAniRun, Look()));
}

void HeroController::SetAniAddCable() {
    RemoveProgress(TypeItems::jetpack, true);
    RemoveProgress(TypeItems::jetball, true);
    Modules::useRocket = Modules::useJetBall = Modules::useJumper = false;
    // The jetpack's bonus goes with the jetpack. `SetAniAddRocket` has no such line because
    // `StartFlying` has just set the value for the flight it begins.
    Modules::speedPercentJetpack = 0;
    RemoveItemModel(GetNode(), slot::kRocket);
    RemoveItemModel(GetNode(), slot::kJetBall);
    PutAwayRide();
    typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
    PlayRunClip(RunClip(*this, typeAniRun, Look()));
}

// Same pattern as the hover-bike: end the rival panels, flags and models first, then put the ride
// away and choose the clip.
void HeroController::SetAniAddJetBall() {
    RemoveProgress(TypeItems::jetpack, true);
    RemoveProgress(TypeItems::hoverbike, true);
    Modules::useRocket = Modules::useCable = Modules::useJumper = false;
    Modules::speedPercentJetpack = 0;
    RemoveItemModel(GetNode(), slot::kRocket);
    RemoveItemModel(GetNode(), slot::kCable);
    PutAwayRide();
    typeAniRun = Modules::useMagnet ? TypeAniRun::runJetBallMagnet : TypeAniRun::runJetBall;
    PlayRunClip(RunClip(*this, typeAniRun, Look()));
}

void HeroController::SetAniAddJumper() {
    RemoveProgress(TypeItems::jetpack, true);
    RemoveProgress(TypeItems::hoverbike, true);
    RemoveProgress(TypeItems::jetball, true);
    // When `StartFlying` is the caller, it has already ended these flights and the three tests
    // find their flags down. A flight ended at this point would also take back the trampoline's
    // speed.
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    if (Modules::useJetBall) RemoveJetBallItem(false);
    PutAwayRide();
    typeAniRun = TypeAniRun::runJumper;
    ClipChoice jump = RunClip(*this, TypeAniRun::runJumper, Look());
    // Replaces the factor that `RunClip` chose. The clip is played once, unlike the run clips of
    // the other three flights.
    jump.factor = kJumperClipFactor;
    PlayOnce(jump);
    ResetDown(false, false);
}

// The sign of `speedMore` selects the mode. A negative value fixes the game speed: -1.2 sets
// `speedGame` to 1.2 and the extra factor to 1. Any other value leaves the run's own speed and
// scales `speedAddUseRocket` into the extra factor.
void HeroController::CreateEffectItemFly(float speedMore) {
    if (speedMore < 0) {
        Modules::speedAddMoreUse = 1;
        // A second trampoline during the first keeps the run's speed that the first one saved.
        if (oldSpeedRun == -1) oldSpeedRun = Modules::speedGame;
        Modules::speedGame = -speedMore;
    } else {
        Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
        // A flight that follows a trampoline first gives the run its saved speed back, then clears
        // the mark so that the end of this flight does not restore it again.
        if (oldSpeedRun != -1) {
            Modules::speedGame = oldSpeedRun;
            oldSpeedRun = -1;
        }
    }
    PlayParticles(Modules::parSpeedFly.Get());
    SetColliderWidth(myCollider, originScaleX * kWideCollider);
}

// Undoes `CreateEffectItemFly` for either mode and can be called twice: once the mark is back at
// -1, a second call leaves `speedGame` as it is.
void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1;
    if (oldSpeedRun != -1) {
        Modules::speedGame = oldSpeedRun;
        oldSpeedRun = -1;
        Modules::UpdateSpeedScoreBooster();
    }
    SetStopEffectQuick();
    SetColliderWidth(myCollider, originScaleX);
    if (useBag && myBagUse) myBagUse->SetActive(true);
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    // The fall clip is chosen from `typeAniRun`, which still names the flight here. The flag is
    // already down at that moment, and the speed and collider follow afterwards.
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    Modules::speedPercentJetpack = 0;
    RemoveItemModel(GetNode(), slot::kRocket);
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    RemoveItemModel(GetNode(), slot::kCable);
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveJetBallItem(bool setAni) {
    Modules::useJetBall = false;
    RemoveItemModel(GetNode(), slot::kJetBall);
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// Ends one flight per call, the first whose flag is up. That is enough because each start lowers
// the flags of the others. With no flag up, nothing happens.
void HeroController::EndFlyingPowerUp(bool setAni) {
    if (Modules::useJumper) return RemoveJumperItem(setAni);
    if (Modules::useRocket) return RemoveRocketItem(setAni);
    if (Modules::useCable) return RemoveCableItem(setAni);
    if (Modules::useJetBall) return RemoveJetBallItem(setAni);
}

// Picks the fall that matches the flight being left; the magnet twin of a family shares its fall.
// Other kinds have none.
void HeroController::SetAniRemoveJumperRocketCable() {
    using K = TypeAniRun;
    const ClipName* fall = nullptr;
    K kind = K::none;
    switch (typeAniRun) {
        case K::runRocket:
        case K::runRocketMagnet:
            fall = &aniFallRocket;
            kind = K::fallRocket;
            break;
        case K::runJumper:
            fall = &aniFallJumper;
            kind = K::fallJumper;
            break;
        case K::runCable:
        case K::runCableMagnet:
            fall = &aniFallCable;
            kind = K::fallCable;
            break;
        case K::runJetBall:
        case K::runJetBallMagnet:
            fall = &aniFallJetBall;
            kind = K::fallJetBall;
            break;
        default:
            break;
    }
    // A hero without a clip for this fall skips it, but `SetAniAfterFall` runs in either case.
    if (fall && !fall->empty()) CallAniNew(*fall, kind, false, 1, 0, -1);
    SetAniAfterFall();
}

}  // namespace quorvane
