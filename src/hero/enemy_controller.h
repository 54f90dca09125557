#pragma once
/// The chaser: a character that runs behind the hero replaying what he did nine frames earlier (his sideways and
/// vertical path and his coarse state), close behind and visible at distance step 1, dropped back and hidden at
/// step 2. The hero's stumbles lower the step (`Modules::distanceEnemy`); at 0 the chaser has caught him.
///
/// The main page makes one for each menu scene from its template, drives its menu clips through `CallAniMenu`
/// and hands it to the run with `ReStart`. Hiding it deactivates its children, its visible meshes; the component
/// itself keeps running.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "state/game_types.h"

namespace quorvane {

class HeroController;

class EnemyController : public engine::Component {
public:
    engine::Ref<engine::Animator> aniEnemy;
    std::string aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart, aniRunStart;
    float numEditSpeed = 0.75f;  ///< Base speed of the in-run clips.
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    engine::Vec3 detalPoint{0};  ///< Hero minus chaser position at the last restart.
    engine::Ref<engine::Node> pointShow;
    int timeDelayFollow = 10;  ///< Length of the replay queue, in frames.
    bool playAudio = true;
    std::vector<engine::Vec3> stepHero;
    std::vector<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = 0;
    float pointZFar = 0;  ///< Behind `pointZNear`.
    float pointX = 0;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    engine::Ref<HeroController> myHero;
    engine::Vec3 pointNewEnemy{0};
    float speedMove = 1;
    float pointFinalMove = 1;
    int sightCheckMove = 1;

    static void Describe(engine::Fields<EnemyController>& fields);

    /// The start of a run or a revive.
    void ReStart(bool firstStart);
    /// Places the chaser at its near or far depth by the distance step, on the hero's height; `newPointX` puts it
    /// at `pointX` too.
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    void CallAniNew(const std::string& aniClip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    /// Plays a menu clip at a speed; returns how long it lasts at that speed (0 without clip or player).
    float CallAniMenu(const std::string& aniClip, float speedAni);

    /// The chaser on the main page, if one exists.
    static EnemyController* Find(engine::World& world);

private:
    void OnFrame() override;

    void PlayAnimation();
    void ReturnRunBasic();
    void MoveNearFarFollow();
    void RunMoveNearFarFollow();
    void SetMeshShown(bool shown);
};

}  // namespace quorvane
