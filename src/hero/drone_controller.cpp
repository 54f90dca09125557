// The drone's visit, phase by phase, and the caller's schedule.
#include "hero/drone_controller.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "hero/flight_rules.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "hero/trap_controller.h"
#include "state/modules.h"

namespace quorvane {
namespace {

// Rolls run from 0 to 99 with both ends included, so `roll < percent` passes in exactly `percent`
// of 100 cases: 30 passes on 0 to 29, 0 never passes and 100 always does.
constexpr int kPercentRoll = 99;
constexpr int kSendPicks = 5;
constexpr float kHeightSmoothing = 2;
constexpr float kGripDistance = 0.25f;
constexpr const char* kCallTimer = "CallFly";
constexpr const char* kWaterTag = "WaterSurface";

bool TutorialRuns() { return Modules::gameGuide == "YES"; }

HeroController* RunHero() { return Modules::mainCharacter ? Modules::mainCharacter->Get<HeroController>() : nullptr; }

/// A critically damped spring toward `target` with smoothing time `smoothTime` (one axis).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // With a smoothing time of 2, omega is 1. At dt = 0.1 decay is about 0.905, so a start at rest
    // at 0 toward 10 gives a first step of about 0.05 and a velocity of about 0.9. The slow start
    // comes from the velocity, which the caller must keep between frames.
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// Set when the caller is created and cleared when it is destroyed; `Main` hands it out and may
// therefore return null.
engine::Ref<CallFlyCam> mainCaller;

}  // namespace

// --- the drone -------------------------------------------------------------------------------------------------------

void FlyCamController::Describe(engine::Fields<FlyCamController>& f) {
    f.Value("distaceBack", &FlyCamController::distaceBack);
    f.Value("distaceFront", &FlyCamController::distaceFront);
    f.Value("distaceMoveSlow", &FlyCamController::distaceMoveSlow);
    f.Value("distaceComeBack", &FlyCamController::distaceComeBack);
    f.Value("distaceHeight", &FlyCamController::distaceHeight);
    f.Value("distaceHeightGoOut", &FlyCamController::distaceHeightGoOut);
    f.Value("speedComeIn", &FlyCamController::speedComeIn);
    f.Value("speedMove", &FlyCamController::speedMove);
    f.Value("speedSlow", &FlyCamController::speedSlow);
    f.Value("speedGoOut", &FlyCamController::speedGoOut);
    f.Value("speedComeBack", &FlyCamController::speedComeBack);
    f.Value("timeMoveLane", &FlyCamController::timeMoveLane);
    f.Value("timeMoveSlow", &FlyCamController::timeMoveSlow);
    f.Link("myAnimator", &FlyCamController::myAnimator);
    f.Value("audioComeIn", &FlyCamController::audioComeIn);
    f.Value("audioGoOut", &FlyCamController::audioGoOut);
    f.Value("audioDropTrap", &FlyCamController::audioDropTrap);
    f.Value("distaneLane", &FlyCamController::distaneLane);
    f.Value("timeStay", &FlyCamController::timeStay);
    f.Value("percentDropTrap", &FlyCamController::percentDropTrap);
    f.Value("catchPlayer", &FlyCamController::catchPlayer);
}

// Begins a visit with a budget of lane moves and slow passes. Without a hero, or once the run is
// over, it returns before touching any state. The drone starts at `distaceBack` in its lane, above
// the hero, and `OnFrame` flies it in from there.
void FlyCamController::StartFlyCam(int timeMove, int timeSlow) {
    HeroController* hero = RunHero();
    if (!hero || Modules::statusGame == StatusGame::over) return;
    engine::Node& self = GetNode();
    // Reparented before the position is set below, since the node does not keep its world pose on
    // this change.
    if (Modules::containFlyCam) self.SetParent(Modules::containFlyCam.Get(), false);
    timeMoveLane = timeMove;
    timeMoveSlow = timeSlow;
    countMoveLane = countMoveSlow = 0;
    laneNow = laneOld = RandomLane();
    heightFly = distaceHeight;
    velocityPoint = engine::Vec3(0);
    PlaySound(audioComeIn);
    const float heroY = hero->GetNode().Position().y;
    self.SetPosition({static_cast<float>(laneNow) * distaneLane, heroY + distaceHeight, distaceBack});
    stateFlyCam = StateFlyCam::comeIn;
    Modules::flyCamGoOut = false;
    Modules::flyCamNow = &self;
    Trigger("TriIdle");
    // In the temple the drone leaves for good: it flies all the way to `distaceBack` and does not
    // return to be caught. Elsewhere it turns at `distaceComeBack`.
    comeBack = !Modules::useTemple;
    distanceFlyBack = Modules::useTemple ? distaceBack : distaceComeBack;
    mesStart = true;
}

// Sends the drone off from whatever phase it is in. Clearing `comeBack` doubles the leaving speed
// and makes the drone switch itself off at `distaceBack`. `mesStart` is set because `OnFrame`
// would otherwise stop before moving it.
void FlyCamController::FlyAway() {
    comeBack = false;
    mesStart = true;
    distanceFlyBack = distaceBack;
    PlaySound(audioGoOut);
    stateFlyCam = StateFlyCam::goOut;
    heightFly = distaceHeightGoOut;
    Modules::flyCamGoOut = false;
}

int FlyCamController::RandomLane() {
    const HeroController* hero = RunHero();
    if (!hero) return 0;
    const float heroX = hero->GetNode().Position().x;
    // Rounds to the nearest lane: with lanes 2 apart, x = 1.7 gives 0.85 and so lane 1.
    const int heroLane = static_cast<int>(std::lround(heroX / distaneLane));
    // The tutorial's drone keeps to the hero's lane, so that the pass to catch comes to him.
    if (TutorialRuns()) return heroLane;
    const std::vector<int> picks = DroneLaneCandidates(static_cast<int>(std::lround(heroX)));
    const int pick = picks[FlightRange(0, static_cast<int>(picks.size()) - 1)];
    auto* physics = GetWorld().Service<engine::PhysicsWorld>();
    const engine::Vec3 at = GetNode().Position();
    if (physics && physics->Raycast({static_cast<float>(pick) * distaneLane, at.y, at.z}, {0, -1, 0})) return pick;
    // No ground under that lane: stay over the hero.
    return heroLane;
}

// Drops a trap from the pool at the drone's own position, so callers must write the node's
// position first. An inactive trap counts as free; when none is free, nothing is dropped. No traps
// fall while the hero takes a bag.
void FlyCamController::HandleDropTrap() {
    if (Modules::useTakeBag) return;
    if (FlightRange(0, kPercentRoll) >= percentDropTrap) return;
    auto* physics = GetWorld().Service<engine::PhysicsWorld>();
    const engine::Vec3 here = GetNode().Position();
    const auto ground = physics ? physics->Raycast(here, {0, -1, 0}) : std::nullopt;
    // The first surface straight below decides the pool. With no hit, or no physics service, the
    // ground traps are used.
    const bool overWater = ground && ground->node->tag == kWaterTag;
    const NodeList& traps = overWater ? Modules::listSeaTrap : Modules::listTrap;
    const NodeRef& container = overWater ? Modules::containSeaTraps : Modules::containTraps;
    for (const NodeRef& trap : traps) {
        if (!trap || trap->ActiveSelf()) continue;
        // Placed before it wakes, so that it never appears, even for a step, where it was stored.
        if (auto* controller = trap->Get<TrapController>()) controller->SetTrapDrop(here, container.Get());
        trap->SetActive(true);
        PlaySound(audioDropTrap);
        Trigger("TriDrop");
        return;
    }
}

void FlyCamController::OnFrame() {
    HeroController* hero = RunHero();
    if (!hero) return;
    engine::Node& self = GetNode();
    if (Modules::flyCamCatch && Modules::flyCamNow.Get() == &self) return;  // held by a catching jump
    // This comes before the `mesStart` test because `FlyAway` sets that flag itself. The phase
    // check keeps the leaving from restarting, with its sound, on each frame after the run has
    // ended.
    if (Modules::statusGame == StatusGame::over && stateFlyCam != StateFlyCam::goOut) FlyAway();
    if (!mesStart) return;

    const float dt = GetWorld().GetTime().deltaTime;
    engine::Vec3 p = self.Position();
    // Works on `p`, a copy of the position. Cases that end in `break` reach the shared write and
    // the height smoothing below the switch; those that return skip both.
    switch (stateFlyCam) {
        case StateFlyCam::comeIn:
            if (p.z < distaceFront) {
                p.z += speedComeIn * dt;
                break;
            }
            p.z = distaceFront;
            // Written now rather than after the switch, because `HandleDropTrap` reads the
            // position from the node and would otherwise use the one from before the snap.
            self.SetPosition(p);
            HandleDropTrap();
            StartHover();
            break;
        case StateFlyCam::stayHere:
            if (countTimeStay < timeStayNow) {
                countTimeStay += dt;
                break;
            }
            // Once the hover time is up, one roll chooses between a slow pass and a lane change.
            // The chance is worked out from the whole budgets, not from what is left of them.
            if (FlightRange(0, kPercentRoll) < LowPassChance(timeMoveSlow, timeMoveLane)) {
                if (countMoveSlow < timeMoveSlow || TutorialRuns()) {
                    StartLeaving(StateFlyCam::moveSlow);
                } else {
                    // A roll for a slow pass with none left ends the visit, even if lane moves
                    // remain. The tutorial ignores both budgets, so its drone keeps offering
                    // passes.
                    EndVisitBudget();
                }
                break;
            }
            if (countMoveLane >= timeMoveLane && !TutorialRuns()) {
                EndVisitBudget();
                break;
            }
            laneOld = laneNow;
            laneNow = RandomLane();
            // Drawing the same lane still drops a trap and hovers again, but does not count
            // against the lane budget.
            if (laneNow == laneOld) {
                HandleDropTrap();
                StartHover();
                break;
            }
            directLane = laneNow > laneOld ? 1 : -1;
            Trigger(directLane > 0 ? "TriRight" : "TriLeft");
            stateFlyCam = StateFlyCam::moveLane;
            break;
        case StateFlyCam::moveLane: {
            const float targetX = static_cast<float>(laneNow) * distaneLane;
            const float direction = static_cast<float>(directLane);
            // Multiplying both sides by the direction lets one test serve both ways. Going left
            // from x = 2 to -2, it compares -2 with 2 and keeps moving until x is -2 or less, and
            // the overshoot is then snapped away.
            if (p.x * direction < targetX * direction) {
                p.x += speedMove * direction * dt;
                break;
            }
            p.x = targetX;
            self.SetPosition(p);
            ++countMoveLane;
            HandleDropTrap();
            StartHover();
            break;
        }
        case StateFlyCam::moveSlow:
            // The drone drifts back toward the hero with the catch reminder showing and
            // `flyCamGoOut` set. At the near end it hides the reminder, clears the flag and flies
            // in again through `comeIn`, which drops another trap at the front.
            if (p.z > distaceMoveSlow) {
                p.z -= speedSlow * dt;
                hero->ShowRemindCatchFlyCam();
                break;
            }
            p.z = distaceMoveSlow;
            heightFly = distaceHeight;
            ++countMoveSlow;
            PlaySound(audioComeIn);
            stateFlyCam = StateFlyCam::comeIn;
            Modules::flyCamGoOut = false;
            hero->HideRemindCatchFlyCam();
            break;
        case StateFlyCam::goOut: {
            if (p.z > distanceFlyBack) {
                // A drone that is not to return leaves at twice the speed.
                p.z -= speedGoOut * (comeBack ? 1.0f : 2.0f) * dt;
                break;
            }
            p.z = distanceFlyBack;
            self.SetPosition(p);
            // Checked on arrival, not when the leaving began, since a flight, the temple or a bag
            // may have started in between.
            const bool stays = comeBack && catchPlayer && !Modules::useTemple && !HeroController::FlyingPowerUp() &&
                               !Modules::useTakeBag;
            if (!stays) {
                mesStart = false;
                // Being inactive is what marks the drone as free for the caller's next pick.
                self.SetActive(false);
                return;
            }
            PlaySound(audioComeIn);
            Modules::flyCamGoOut = Modules::flyCamCatch = false;
            stateFlyCam = StateFlyCam::comeBack;
            // The return is used up here: should the drone leave again, it goes the whole way back
            // and is switched off.
            comeBack = false;
            distanceFlyBack = distaceBack;
            break;
        }
        // Flies in a straight line to the hero's grip bone, or to the hero himself without one.
        // The target is read afresh on each frame, so the drone follows him as he moves.
        case StateFlyCam::comeBack: {
            const engine::Vec3 grip = hero->boneFlyCam ? hero->boneFlyCam->Position() : hero->GetNode().Position();
            const engine::Vec3 toGrip = grip - p;
            const float distance = glm::length(toGrip);
            const float step = speedComeBack * dt;
            // Taking the grip itself when it is within one step prevents overshooting, and also
            // avoids dividing by zero when the drone is already there.
            self.SetPosition(distance <= step ? grip : p + toGrip / distance * step);
            if (glm::length(grip - self.Position()) > kGripDistance) return;
            // Stopped before the hand-over, so that this method no longer moves the drone once the
            // hero has it.
            mesStart = false;
            hero->UseFlyCam(self);
            return;
        }
    }
    // Just x and z come from the phase; the height is left to the spring.
    self.SetPosition({p.x, self.Position().y, p.z});
    SmoothHeight(hero->GetNode().Position().y, dt);
}

void FlyCamController::StartHover() {
    stateFlyCam = StateFlyCam::stayHere;
    // A new stay is drawn between the two ends of `timeStay` for each hover, so the drone's rhythm
    // varies.
    timeStayNow = FlightRange(timeStay.x, timeStay.y);
    countTimeStay = 0;
}

// Shared by the slow pass and the final leaving. The new `heightFly` is a target that the spring
// approaches over the next frames, not a jump.
void FlyCamController::StartLeaving(StateFlyCam phase) {
    PlaySound(audioGoOut);
    heightFly = distaceHeightGoOut;
    Modules::flyCamGoOut = true;
    stateFlyCam = phase;
}

void FlyCamController::EndVisitBudget() {
    // The temple or a flight may have begun after the visit did, so the turning point chosen in
    // `StartFlyCam` is replaced by the far one.
    if (Modules::useTemple || HeroController::FlyingPowerUp()) distanceFlyBack = distaceBack;
    StartLeaving(StateFlyCam::goOut);
}

void FlyCamController::SmoothHeight(float heroY, float dt) {
    engine::Node& self = GetNode();
    engine::Vec3 p = self.Position();
    // The spring follows the hero's height plus `heightFly`, so the drone also trails his jumps
    // softly. Its velocity lives in `velocityPoint.y` from frame to frame and is cleared at the
    // start of a visit.
    p.y = SmoothDamp(p.y, heroY + heightFly, velocityPoint.y, kHeightSmoothing, dt);
    self.SetPosition(p);
}

void FlyCamController::PlaySound(const ClipRef& clip) const {
    if (clip) CallHook(heroHooks.playAudioClipFree, clip);
}

void FlyCamController::Trigger(const char* name) const {
    if (myAnimator) myAnimator->SetTrigger(name);
}

// --- the caller ------------------------------------------------------------------------------------------------------

void CallFlyCam::Describe(engine::Fields<CallFlyCam>& f) {
    f.Value("listFlyCam", &CallFlyCam::listFlyCam);
    f.Value("listTrap", &CallFlyCam::listTrap);
    f.Value("listSeaTrap", &CallFlyCam::listSeaTrap);
    f.Value("percentCall", &CallFlyCam::percentCall);
    f.Value("timeCall", &CallFlyCam::timeCall);
    f.Value("minTrap", &CallFlyCam::minTrap);
    f.Value("maxTrap", &CallFlyCam::maxTrap);
    f.Value("minSlow", &CallFlyCam::minSlow);
    f.Value("maxSlow", &CallFlyCam::maxSlow);
}

CallFlyCam* CallFlyCam::Main() { return mainCaller.Get(); }

void CallFlyCam::OnCreate() {
    mainCaller = this;
    // The drones fly in the track's space: the group leaves the camera that holds it in the scene.
    engine::Node& self = GetNode();
    // Detaching does not keep the world pose, and the resets below then make the group's space the
    // same as the world's.
    self.SetParent(nullptr, false);
    self.SetLocalPosition(engine::Vec3(0));
    self.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    self.SetLocalScale(engine::Vec3(1));
}

void CallFlyCam::OnDestroy() {
    // Clears the pointer if it is still this one, so that a caller created before this one is
    // destroyed stays registered.
    if (mainCaller.Get() == this) mainCaller = nullptr;
}

void CallFlyCam::OnStart() {
    // Publishes the pools; drones take their traps from the lists in `Modules`, not from this
    // component.
    Modules::listFlyCam = listFlyCam;
    Modules::listTrap = listTrap;
    Modules::listSeaTrap = listSeaTrap;
}

// Starts the schedule: the first attempt comes after `timeCall` seconds, and `Reschedule` keeps it
// going from then on.
void CallFlyCam::StartFlyCam() {
    SeedFlightDraws();
    CancelTimer(kCallTimer);
    After(kCallTimer, timeCall, [this] { CallFly(); });
}

// Sends a drone without the roll or the holds that `CallFly` checks; a drone already out still
// prevents it.
void CallFlyCam::StartFlyCamNow() {
    CancelTimer(kCallTimer);
    CallFlyNow();
}

// Puts drones and traps back under their containers and switches them off, which frees them for
// the next use. It also stops the schedule, and no new attempt comes until `StartFlyCam` or
// `StartFlyCamNow` is called.
void CallFlyCam::ResetFlyCam() {
    CancelTimer(kCallTimer);
    const auto home = [](const NodeList& list, const NodeRef& container) {
        for (const NodeRef& node : list) {
            if (!node) continue;
            if (container) node->SetParent(container.Get(), false);
            node->SetActive(false);
        }
    };
    home(listFlyCam, Modules::containFlyCam);
    home(listTrap, Modules::containTraps);
    home(listSeaTrap, Modules::containSeaTraps);
    Modules::flyCamNow = nullptr;
    Modules::flyCamGoOut = Modules::flyCamCatch = false;
}

// A timed attempt. The tutorial's steps up to 3, a bonus, the temple or a bag hold it back, and so
// does a failed roll; in each case the next attempt simply waits another `timeCall`.
void CallFlyCam::CallFly() {
    const bool tutorialHolds = TutorialRuns() && Modules::stepGuide <= 3;
    const bool stretchHolds = Modules::useBonus || Modules::useTemple || Modules::useTakeBag;
    if (Modules::statusGame == StatusGame::play && !tutorialHolds && !stretchHolds &&
        FlightRange(0, kPercentRoll) < percentCall) {
        CallFlyNow();
        return;
    }
    Reschedule();
}

void CallFlyCam::CallFlyNow() {
    // One visit at a time: `Modules::flyCamNow` holds a single drone, so any active one postpones
    // the call.
    for (const NodeRef& drone : listFlyCam) {
        if (drone && drone->ActiveSelf()) {
            Reschedule();
            return;
        }
    }
    // With nothing to pick from, the schedule ends here, as no timer is armed.
    if (listFlyCam.empty()) return;
    // No drone is active at this point, so a pick misses just on an empty slot. Five misses in a
    // row skip this call, which keeps the loop bounded.
    for (int pick = 0; pick < kSendPicks; ++pick) {
        const NodeRef& drone = listFlyCam[FlightRange(0, static_cast<int>(listFlyCam.size()) - 1)];
        if (!drone || drone->ActiveSelf()) continue;
        drone->SetActive(true);
        if (auto* controller = drone->Get<FlyCamController>()) {
            // The draw includes both ends, so the maxima are lowered by one and act as exclusive
            // limits: 2 and 5 give 2, 3 or 4.
            controller->StartFlyCam(FlightRange(minTrap, maxTrap - 1), FlightRange(minSlow, maxSlow - 1));
        }
        break;
    }
    Reschedule();
}

void CallFlyCam::Reschedule() {
    // Cancelling first keeps a single attempt pending, whichever path led here.
    CancelTimer(kCallTimer);
    After(kCallTimer, timeCall, [this] { CallFly(); });
}

}  // namespace quorvane
