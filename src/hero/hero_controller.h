#pragma once
/// The hero: the component on every character template. The run's hero is the instance in
/// `Modules::mainCharacter`; the pages place further instances as showcase models, which only play clips.
///
/// The world scrolls toward him and he stays at z 0, moving only sideways between lanes (x = `moveLeftRight` ×
/// lane) and up and down (y, by his physics body and by the jump's rise). The main page hands him the player's
/// four actions (`MoveLeft`, `MoveRight`, `MoveUp`, `MoveDown`) and the hoverboard mount (`UseSkis`); his
/// contacts and triggers come from the physics world. He lives as long as the run; the main page builds him anew
/// from the equipped template for each menu scene.
///
/// One class over several files, each named for what it does: hero_controller.cpp (start and the per-frame
/// order), hero_lanes.cpp, hero_clips.cpp, hero_body.cpp, hero_jump.cpp, hero_collisions.cpp, hero_pickups.cpp,
/// hero_hoverboard.cpp, hero_tutorial.cpp, hero_flights.cpp (balloon and drone), hero_stretches.cpp (the bonus
/// road's and the temple run's ends), hero_bag.cpp. The power-ups reach him through `heroHooks`.
#include <string>
#include <vector>

#include "engine/platform/vibration.h"
#include "engine/scene/component.h"
#include "hero/flight_rules.h"
#include "hero/hero_clip_choice.h"
#include "hero/hero_clip_names.h"
#include "hero/hero_rules.h"
#include "hero/hero_tasks.h"
#include "state/game_types.h"
#include "state/modules_forward.h"

namespace engine {
class Animator;
class Body;
class BoxCollider;
class PhysicsWorld;
struct Contact;
}  // namespace engine

namespace quorvane {

class BarrierInformation;
class CameraController;
class Crossroads;
class EnemyController;

class HeroController : public engine::Component, public HeroClipNames, public JumpTuning, public FlightTuning {
public:
    // --- catalogue record (the character page and the main page read these) ------------------------------------------
    std::string idHero = "001";
    std::string codeBody = "N01";  ///< Selects where attached item models sit on this body.
    float costHero = 10000;
    int noteHero = 0;
    bool maleHero = true;    ///< Picks the male or the female voice for a missed drone catch.
    float speedPercent = 0;  ///< Run-speed bonus as a fraction (0.05 = +5 %).
    SpriteRef iconSale;
    engine::Ref<engine::Node> effectUnlock;
    engine::Ref<engine::Node> modelIdelShow;  ///< The figure the character page stands on its showroom stand.

    // --- tuning and parts, set on the template -----------------------------------------------------------------------
    engine::Ref<engine::Animator> aniHero;
    float numSpeedAni = 3;    ///< Base animator speed, times each clip's factor.
    float numSpeedAct = 2;    ///< Action factor: lateral speed, every jump speed and every push.
    float moveLeftRight = 5;  ///< Lane width.
    float speedMoveLeftRight = 1;
    float speedMoveBack = 1;                  ///< Bounce-back speed factor.
    engine::Ref<engine::Node> pointCheckRay;  ///< Where the ground, roof and crossroads probes start.
    engine::Ref<engine::Node> myCollider;     ///< The collision box's node, halved in height during a roll.
    engine::Ref<engine::Node> myBagTake, myBagUse;
    engine::Ref<engine::Node> effectStunned;
    ClipRef audioJumpJumper;
    bool deactiveAfferInstan = false;  ///< The instance deactivates itself at start (set on a copy by a page).

    // Equipment chosen by the main page, and what is attached now.
    engine::Ref<engine::Node> mySkis, myJetpack, myBoat;  ///< Templates.
    engine::Ref<engine::Node> skisNow, boatNow, skisHide, myHotAirBalloon, boneTrap;
    bool useBag = false;

    // --- state: clips ------------------------------------------------------------------------------------------------
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;  ///< Kind of the clip playing now.
    TypeAniRun typeAniRun = TypeAniRun::runNormal;    ///< Run family to return to.
    StatusHero statusHero = StatusHero::run;
    bool isPlaying = false;  ///< A clip was started and not yet asked about.
    int onlyShowMenu = 0;    ///< 0 the run's hero; 1 a display model; 2 a display model without shadow.
    float originScaleX = 1, originScaleY = 1, originPointY = 0.5f;
    engine::Ref<engine::Body> myRigid;

    // --- state: lanes ------------------------------------------------------------------------------------------------
    int numberLaneOld = 0;
    int numberLaneNew = 0;
    int sightCheckMove = 1;
    float speedMove = 1;
    bool doneMoveLeftRight = true;
    bool mesStartMove = false;
    bool stopMoveLeftRight = false;
    bool checkInAir = false;
    engine::Vec3 oldPointBefore{0};  ///< Where the last lane change ended: the bounce's target.
    int addMoreMove = 0;             ///< Buffered action: 0 none, 3 jump, 4 roll.
    int handleJumpSkisWall = 0;      ///< Board wall ride: 0 none, 1 wall on the left, 2 on the right.

    // --- state: height -----------------------------------------------------------------------------------------------
    bool isDown = false;
    bool doneJumpHero = true;
    bool mesStartJump = false;
    bool checkFalling = false;
    bool mesSwipeJump = false;
    float speedJump = 1;
    float maxHeightJump = 100;
    float timeLerpJump = 100;
    float timeBeginJump = 1;
    float timeFallJumper = 0.25f, timeFallPower = 0.25f, timeFallNormal = 0.25f;
    float countTimeFallJumper = 0, countTimeFallPower = 0, countTimeFallNormal = 0;
    bool hideMeshBonus = false;
    bool overBonusRoad = false;

    // --- state: contacts ---------------------------------------------------------------------------------------------
    TypeCollider typeCollider = TypeCollider::top;
    engine::Ref<engine::Node> checkEnterExitCol;  ///< The support the hero stands on.
    engine::Ref<engine::Node> oldCol;             ///< The last object whose touch was handled.
    std::vector<engine::Ref<engine::BoxCollider>> listCollCheck;
    float speedBack = 1;
    int sightCheckBack = 1;
    bool doneBackHero = true;
    bool mesStartBack = false;
    bool stumbleSlow = false;
    bool stumbleSide = false;
    std::string typeRunOn = "Null";  ///< What he last landed on: "Null", "Barrier", "MonoTrain", "GroundTrain".

    // --- state: pickups, gates, tutorial -----------------------------------------------------------------------------
    std::string valueChallenge;
    int indexChallenge = -1;
    float oldSpeedRun = -1;
    bool usingNextGate = false;
    bool showRemindCatch = false;
    engine::Ref<engine::Node> textGuide, arrowGuide, keyUp, keyDown, keyLeft, keyRight, keySpace;

    static void Describe(engine::Fields<HeroController>& fields);

    // --- start and restart (hero_controller.cpp) ---------------------------------------------------------------------
    /// 0 makes the run's hero; 1 a display model without body and collider; 2 also without shadow.
    void SetupShowMenu(int indexValue);
    /// The start of a run (0) or a revive (3, the lift added to his height): middle lane, run clip, timers.
    void ReStart(float heightHero);
    void ResetStatus();

    // --- lanes (hero_lanes.cpp) --------------------------------------------------------------------------------------
    /// The player's side actions. `checkMoreMove` is taken and ignored: a refused side action is lost.
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveHero(bool moveLeft);
    /// 3, 4 or 5, read from the width of the floor under the track's middle.
    int GetTotalLaneNow();
    bool CheckCrossroads(engine::Vec3 direction);
    void SetRunCrossroads(const Crossroads& crObject, bool leftDirect);
    void SetDoneMoveLeftRight();
    /// Replays a kept jump or roll (in play only).
    void AutoControlLast();

    // --- clips (hero_clips.cpp) --------------------------------------------------------------------------------------
    /// Plays a state from its start at `speedAdd` + `numSpeedAni` × `speedMore`, at most `maxSpeed` (-1: no cap).
    void CallAniNew(const std::string& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    float CallAniMenu(const std::string& aniClip, float speedAni, bool loopAni);
    float GetAnimationLength(const std::string& animationName) const;
    /// Whether the clip started last still plays; the first question after a start always says yes.
    bool AnimatorIsPlaying();
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;
    void SetReturnRunBasic(bool autoReturn);
    void SetAniFalling();
    void SetAniAfterFall();
    /// What the hero rides and wears now, for the clip choice.
    RideLook Look() const;

    // --- body (hero_body.cpp) ----------------------------------------------------------------------------------------
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addForce, bool checkDown);
    bool CheckNearGround(float heightCheck);
    bool CheckOnTheAir();
    void HandleOnTerrain();
    bool IsFinishJump() const { return doneJumpHero && !checkFalling; }
    float GetGroundNear();
    void CheckCeintBlock();

    // --- jump, roll and fall (hero_jump.cpp) -------------------------------------------------------------------------
    /// The player's jump and roll; a refused one is kept for later when `checkMoreMove` is set.
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    void JumpHero(bool useWaterRamp);
    void RunJumpHero();
    void SetFallJumpHero();
    void RemoveBoatSpeedUp();
    void RemoveBlueArrow();
    void SetStopEffectQuick();

    // --- collisions, crashes and death (hero_collisions.cpp) ---------------------------------------------------------
    void RunBackHero();
    /// Death by a kind: its clip, the camera, the chaser, and the save-me box after the kind's delay.
    void ColliderWithBarrier(TypeFalling typeDie);
    /// The ridden board takes the crash: everything near is cleared and the board goes instead of the hero.
    void RebornSkis(bool resetLane);
    /// A stumble: the chaser one step closer (catching at the last), the track slowed to `moreSpeed`.
    void ColliderObjectSlowSpeed(float moreSpeed);
    void CheckStumbleSide(float pointA, float pointB);
    void GetCollWhenBack();
    void BackHero(float timeMore);
    void SetDoneBackHero();
    void RemoveSpeedSlow();
    void UpdateFarEnemy();
    void ShowBoxSaveMe();
    void ShowPanelCrack();
    void SetStopGame();
    void HandleBackHero(float timeMore);
    engine::Vec3 GetOldPoint() const { return oldPointBefore; }
    void SetBackObjectFollow();

    // --- pickups (hero_pickups.cpp) ----------------------------------------------------------------------------------
    /// Applies a pickup; `useBuy` when it comes from the player's stock through an in-run button.
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void SetLaneFollowItem(float pointItems);

    // --- the hoverboard (hero_hoverboard.cpp) ------------------------------------------------------------------------
    /// Mounts a hoverboard from the stock, when one may be mounted now.
    void UseSkis();
    void RemoveSkisItem(bool setAni, bool finish);
    void RemoveSkisBeforeJump();
    void RemoveProgress(TypeItems codeItem, bool handleContent);
    /// The boat: boarded on water, it lasts until the hero touches ground that is not water (hero_boat.cpp).
    void CallBoats();
    /// Swaps the ridden board for another template without touching the stock.
    void SetSkisSecretBox(const engine::Node& skisUse);

    // --- timed power-ups (power_ups.cpp) -----------------------------------------------------------------------------
    /// Starts the power-up of a pickup or an in-run button: sneakers, magnet, multiplier, double coins, secret box
    /// and the four flying ones. Other kinds go on to the flight scenes.
    void RunPowerUp(TypeItems kind, float pointXItems);
    void UseDoubleCoin();
    void SetAniAddMagnet();
    void SetAniRemoveMagnet();
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveDoubleCoinItem(bool setAudio);
    void RemoveXPointSecretBox();
    void RemoveXDiamondSecretBox();
    void RemoveHoverSecretBox();
    /// The revive's clean-up: every worn model off, the secret box's effects ended, the multiplier back to base.
    void ResetItemUse();
    /// At the tutorial's hoverboard step a player who holds no board is lent one, so that the step can be played.
    void LendTutorialBoard();
    void PlaySneakerLeft();
    void PlaySneakerRight();

    // --- flying power-ups (power_ups_flying.cpp) ---------------------------------------------------------------------
    void SetAniAddRocket();
    void SetAniAddCable();
    void SetAniAddJetBall();
    void SetAniAddJumper();
    /// The flight's speed, scroll factor, speed lines and wide collision box; `speedMore` < 0 is the trampoline's
    /// fixed speed.
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    void RemoveJumperItem(bool setAni);
    void RemoveRocketItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void RemoveJetBallItem(bool setAni);
    /// Ends the flying power-up that is on: trampoline first, then jetpack, hover-bike, jet ball.
    void EndFlyingPowerUp(bool setAni);
    void SetAniRemoveJumperRocketCable();

    // --- flights (hero_flights.cpp) ----------------------------------------------------------------------------------
    /// The balloon pickup: he hangs under the balloon at the item's x and the flight scene begins.
    void StartBalloon(float itemX);
    void SetAniAddBalloon();
    /// The climbs begin once the take-off clips have ended.
    void FlyBalloon();
    void FlyCam();
    /// The climbs and hovers, every frame while they run.
    void RunFlyBalloon();
    void RunFlyCam();
    void SetFallBalloon();
    void SetFallFly();
    /// The landings, recognised by the hover clip that still plays when he touches ground.
    void LandBalloon(engine::Node& touched);
    void LandFromDrone();
    void DestroyBalloon();
    DroneCatch CheckCatchFlyCam();
    /// Pays for a drone caught by a jump; nothing without a catching jump.
    void CatchFlyCam();
    /// A drone of the catching kind has come back for him: it carries him off to the temple.
    void UseFlyCam(engine::Node& drone);
    void SetAniAddFlyCam();
    /// Sends the drone of the current visit away for good (also when a flying power-up starts).
    static void HideFlyCam();

    // --- the bonus road and the temple run (hero_stretches.cpp)
    // -------------------------------------------------------
    /// The pickups that change the scene: the balloon, the bonus road and the prize box at its end.
    void RunFlightScene(TypeItems kind, float itemX);
    void OpenBonusBox();
    /// The bonus road pickup: the high jump into the bonus scene.
    void StartBonusRoad();
    void SetAniAddBonus();
    /// The ends of the two stretches; `typeAni` 0 falls, 1 dies backward, 2 stands idle. Ignored while one runs.
    void SetDownBonusRoad(int typeAni, float timeDelay, bool stopCam);
    void SetDownTempleRun(int typeAni, float timeDelay, bool stopCam);
    /// What both stretch ends share: the hero's clip of `typeAni` and the cover over the change.
    void BeginStretchEnd(int typeAni);
    void OverBonusRoad();
    void OverTempleRun();
    void CheckEffectBonusDone();
    void CheckEffectTempleDone();

    // --- the bag delivery (hero_bag.cpp) -----------------------------------------------------------------------------
    /// The courier hands over a bag of that look.
    void SetTakeBag(const MaterialRef& materBag);
    /// The hand-over clip has ended: the bag goes from his hands onto his back.
    void CheckFinishTakeBag();
    /// The bag has reached its delivery point.
    void SetDoneBag();

    // --- tutorial (hero_tutorial.cpp) --------------------------------------------------------------------------------
    /// Moves the tutorial on when it waits at `fromStep` for the action just taken (the drone catch calls it
    /// with 4).
    void AdvanceTutorial(int fromStep);
    void ShowRemindCatchFlyCam();
    void HideRemindCatchFlyCam();
    void RemoveGuide();
    void ShowTextBegin();

    // --- shared helpers ----------------------------------------------------------------------------------------------
    /// Any of the four flying power-ups is on.
    static bool FlyingPowerUp();
    /// Plays a chosen clip once (loop off, added speed 0, no cap), drawing a variant from a list.
    void PlayOnce(const ClipChoice& choice);
    /// Plays a chosen clip as a looped run clip (added speed `moreSpeedAni`, cap `maxSpeedAni`).
    void PlayRunClip(const ClipChoice& choice);
    /// Shows or hides the hero's blob shadow.
    void SetActiveShadow(bool value);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnContactExit(const engine::Contact& contact) override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    // Lanes.
    void SideAction(bool left);
    void RunMoveLeftRight();
    void PlaySideSound(bool left);

    // Clips.
    void ReturnRunBasic();

    // Tutorial.
    void FinishTutorial();

    // Flights and stretches.
    /// Ends every power-up, the board and the boat before a drone ride or the bonus road.
    void CloseForStretch();
    void StartSkyFade();
    void EndSkyFade();
    /// Behind the covered screen: the hero drops back into the normal scene at lane 0.
    void DropBackFromStretch(bool temple);
    /// Loops the run's music as music on the main camera: a delivery tune while a bag is carried.
    void PlayRunMusic();

    // Jumps.
    /// The hero at the top of the rise into the bonus road; true while he is held there.
    bool BonusRoadHandOver();
    void CheckFallOut();

    // Contacts.
    void HandleContact(const engine::Contact& contact);
    void LandOn(engine::Node& touched, const BarrierInformation* obstacle);
    void SideResponse(engine::Node& touched, const BarrierInformation* obstacle, bool resetLane);
    void WallRide(bool wallOnLeft);
    void Die(TypeFalling kind);

    // Pickups.
    void PowerUpCounts(tasks::Table ownTasks);
    void StartFlying(TypeItems kind, float pointXItems);
    /// The board's model goes for a flight (the board stays on), a boat ends.
    void PutAwayRide();
    /// Plays the run clip of the current family when he is in a run clip now; otherwise the return to the run
    /// picks it up.
    void RefreshRunClip();
    void MissionStep();
    void ChallengeLetter();

    // Services and neighbours.
    engine::PhysicsWorld* Physics() const;
    CameraController* Camera() const;
    EnemyController* Chaser() const;
    float DeltaTime() const;
    void PlaySound(const ClipRef& clip) const;
    void Pulse(engine::HapticKind kind) const;

    mutable engine::Ref<CameraController> cameraCache;
    mutable engine::Ref<EnemyController> chaserCache;
};

/// Allows or forbids the in-run head-start button (`Modules::SetAllowHoverbike`).
void SetAllowHoverbike(bool valueSet);

/// Credits one coin to the run (touched, or delivered by an attractor), with its sound-free task counts.
void CreditCoin(bool byAttractor);

}  // namespace quorvane
