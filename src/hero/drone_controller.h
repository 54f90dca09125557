#pragma once
/// The drones that visit the hero during a run, and the caller that sends them.
///
/// `CallFlyCam` sits on the main page's object and owns the drones and traps of the scene (they are children of
/// its containers, switched off until used). While a run goes on it checks every `timeCall` seconds whether to
/// send a drone; at most one flies at a time.
///
/// `FlyCamController` is one drone: a visit flies in from behind the hero to a hover point ahead of him, hovers,
/// changes lanes and drops traps, makes low passes back over him (when a jump can catch it) and finally leaves;
/// a drone of the catching kind comes back at the end of its visit and carries the hero off. Positions are the
/// track's: the hero stands at z 0 and the drone's z is its distance ahead of him.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "state/game_types.h"
#include "state/modules_forward.h"

namespace engine {
class Animator;
}

namespace quorvane {

class HeroController;

class FlyCamController : public engine::Component {
public:
    float distaceBack = -20;     ///< Where a visit begins and a final exit ends.
    float distaceFront = 20;     ///< The hover point ahead of the hero.
    float distaceMoveSlow = -5;  ///< Where a low pass ends.
    float distaceComeBack = -5;  ///< Where a catching drone turns back to fetch the hero.
    float distaceHeight = 8;     ///< Flying height above the hero.
    float distaceHeightGoOut = 5;
    float speedComeIn = 30, speedMove = 10, speedSlow = 5, speedGoOut = 5, speedComeBack = 10;
    int timeMoveLane = 7;  ///< This visit's budget of lane moves.
    int timeMoveSlow = 3;  ///< This visit's budget of low passes.
    int countMoveLane = 0, countMoveSlow = 0;
    engine::Ref<engine::Animator> myAnimator;
    ClipRef audioComeIn, audioGoOut, audioDropTrap;
    float distaneLane = 5;
    engine::Vec2 timeStay{5, 10};  ///< Range of a hover's length in seconds.
    int percentDropTrap = 50;
    bool catchPlayer = false;  ///< The catching kind.
    bool mesStart = false;
    int laneNow = 0, laneOld = 0;
    int directLane = 1;
    StateFlyCam stateFlyCam = StateFlyCam::comeIn;
    float timeStayNow = 5, countTimeStay = 0;
    float heightFly = 0;
    float distanceFlyBack = 0;
    bool comeBack = true;
    engine::Vec3 velocityPoint{0};

    static void Describe(engine::Fields<FlyCamController>& fields);

    /// Begins a visit with budgets of lane moves and low passes.
    void StartFlyCam(int timeMove, int timeSlow);
    /// Leaves for good: no coming back, not catchable.
    void FlyAway();
    int RandomLane();
    void HandleDropTrap();

private:
    void OnFrame() override;
    void StartHover();
    void StartLeaving(StateFlyCam phase);
    void EndVisitBudget();
    void SmoothHeight(float heroY, float dt);
    void PlaySound(const ClipRef& clip) const;
    void Trigger(const char* name) const;
};

class CallFlyCam : public engine::Component {
public:
    NodeList listFlyCam, listTrap, listSeaTrap;
    int percentCall = 10;          ///< Chance in percent at each check.
    float timeCall = 10;           ///< Seconds between checks.
    int minTrap = 3, maxTrap = 5;  ///< Lane-move budget, the upper bound excluded.
    int minSlow = 3, maxSlow = 5;  ///< Low-pass budget, the upper bound excluded.

    static void Describe(engine::Fields<CallFlyCam>& fields);

    /// Arms the checks at the start of a run.
    void StartFlyCam();
    /// Sends a drone at once (the tutorial's drone step).
    void StartFlyCamNow();
    /// Back in the menu: no checks, every drone and trap home and off.
    void ResetFlyCam();
    void CallFly();
    void CallFlyNow();

    /// The caller of the loaded main scene, or null.
    static CallFlyCam* Main();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Reschedule();
};

}  // namespace quorvane
