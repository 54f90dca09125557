#pragma once
/// The hero's rules that need no scene: lanes, the kind of jump and its rise, how a contact touched him, the
/// death kinds, the chaser's distance step, the pull of a coin and the camera's follow. `HeroController`,
/// `CameraController` and `MagnetController` apply them; tests call them directly.
#include <optional>

#include "engine/core/math.h"
#include "state/game_types.h"

namespace quorvane {

// --- lanes -----------------------------------------------------------------------------------------------------------

/// The lanes a floor offers: a floor's local x scale above 20 gives 5 lanes, above 15 gives 4, else 3 (also with
/// no floor found).
int LaneCountOfFloor(std::optional<float> floorScaleX);

/// The valid lanes of a lane count: -1..1 for 3, -1..2 for 4 (the extra lane on the right), -2..2 for 5.
struct LaneSpan {
    int lowest = -1;
    int highest = 1;
    bool Contains(int lane) const { return lane >= lowest && lane <= highest; }
};
LaneSpan ValidLanes(int laneCount);

/// The lane a flying power-up puts the hero in: the item's x rounded (halves to even) below -1 gives -1, above 1
/// gives 1, else 0, whatever the track's width.
int LaneUnderFlyingItem(float itemX);

// --- jumps -----------------------------------------------------------------------------------------------------------

/// The heights and rise speeds of each kind of jump, as a character template sets them. Plain and sneaker
/// heights are added to the take-off height; the flying and bonus-road heights are absolute.
struct JumpTuning {
    float jumpNormalHeight = 5, speedJumpNormal = 1;
    float jumpPowerHeight = 7, speedJumpPower = 1;
    float jumpJumperHeight = 20, speedJumpJumper = 1;
    float jumpRocketHeight = 20, speedJumpRocket = 1;
    float jumpCableHeight = 20, speedJumpCable = 1;
    float jumpJetBallHeight = 20, speedJumpJetBall = 1;
    float jumpBonusHeight = 10, speedJumpBonus = 1;
};

enum class JumpKind { bonusRise, trampoline, jetpack, hoverbike, jetBall, sneaker, plain };

/// What decides the kind of a take-off, first match in this order.
struct JumpSituation {
    bool bonusRise = false;  ///< The bonus-road effect runs and is not ending, outside the temple.
    bool trampoline = false, jetpack = false, hoverbike = false, jetBall = false;
    bool sneakers = false;
    bool waterRamp = false;
    /// A low roof above, or a bridge section with the hero already high: a sneaker jump keeps the plain height.
    bool lowHeadroom = false;
};

struct JumpStart {
    JumpKind kind = JumpKind::plain;
    float speed = 1;            ///< Rise speed, units per second before the frame divisor.
    float targetHeight = 0;     ///< Height the rise aims at.
    float cameraLerp = 1;       ///< The camera's smoothing while it rises.
    bool kinematic = false;     ///< The body follows the rise alone.
    bool flying = false;        ///< A flying power-up: it steers inward from the outer lanes first.
    bool counted = false;       ///< Counts as a jump for the tasks.
    bool forwardBoost = false;  ///< A sneaker or ramp jump also pushes the track on (`speedSneakerJump`).
};

JumpStart PlanJump(const JumpTuning& tuning, float numSpeedAct, float heroY, const JumpSituation& situation);

/// One frame of a rise: the divisor of the rise speed grows by 0.01 a frame up to 1.5 (so the rise slows by
/// frames, not by time); returns the most the hero may rise this frame.
float RiseStep(float speedJump, float& timeBeginJump, float dt);

// --- contacts --------------------------------------------------------------------------------------------------------

/// What an obstacle's collision data says, as the classification reads it.
struct ObstacleTraits {
    TypeBarrier typeBarrier = TypeBarrier::normal;
    bool isWallLeft = false;
    bool isWallRight = false;
    float parentY = 0;  ///< Height of the object that stands for the whole obstacle.
    bool HasWall() const { return isWallLeft || isWallRight; }
};

/// A new contact as the hero sees it.
struct ContactGeometry {
    bool hasPoints = false;
    engine::Vec3 mean{0};   ///< Mean of the contact patch, world space.
    engine::Vec3 local{0};  ///< The same in the space of the hero's collision box (its scale included).
    engine::Vec3 touchedPosition{0};
    float touchedScaleY = 1;
    float touchedTiltX = 0;  ///< The touched object's local Euler x, degrees.
    engine::Vec3 heroPosition{0};
    float oldX = 0;  ///< Centre of the lane the hero last settled in.
    bool rolling = false;
};

struct Classification {
    TypeCollider type = TypeCollider::bottom;
    bool grazeTest = false;     ///< A front touch that may only be a graze of the obstacle's side.
    bool landsCentred = false;  ///< A centred head-on touch taken as a landing: the jump's target drops.
};

/// How the contact touched the hero, from the patch's mean and the obstacle's height (`obstacle` null: touched
/// something that is no obstacle).
Classification ClassifyContact(const ContactGeometry& contact, const ObstacleTraits* obstacle);

/// A graze of the obstacle's side instead of a crash. The hero on foot looks to the side he was touched on and
/// lands; riding anything it stays a crash.
enum class Graze { none, lookLeft, lookRight, crash };
Graze GrazeOf(float contactX, float touchedX, float oldX, bool riding);

/// The class once the obstacle's own kind has had its say, whether a board that absorbs it also puts the hero
/// back in the middle lane, and whether the contact is recorded as the hero's support.
struct KindOutcome {
    TypeCollider type = TypeCollider::bottom;
    bool resetLane = false;
    bool recordSupport = false;
};
KindOutcome ApplyObstacleKind(TypeCollider type, const ObstacleTraits* obstacle);

// --- deaths ----------------------------------------------------------------------------------------------------------

struct DeathRow {
    StatusHero status = StatusHero::fallA;
    TypeAniRun clip = TypeAniRun::dieBack;
    float saveMeDelay = 1;  ///< Seconds before the save-me box.
};
/// The row of a death kind; any value past backScene plays as the chaser's catch.
DeathRow DeathRowOf(TypeFalling kind);
/// Every crash on a boat falls out of the scene, and so does the chaser's catch over water.
TypeFalling ResolveDeathKind(TypeFalling asked, bool onBoat, bool catchOverWater);

// --- the chaser's distance step --------------------------------------------------------------------------------------

inline constexpr int kChaserCaught = 0;
inline constexpr int kChaserNear = 1;
inline constexpr int kChaserFar = 2;

/// A stumble as it moves the chaser: one step closer (not in the temple or on a boat, and never below caught,
/// where he could no longer catch). At caught a ridden board is lost instead and the chaser drops back.
struct StumbleOutcome {
    int step = kChaserNear;
    bool caught = false;     ///< The hero is caught: a death.
    bool boardLost = false;  ///< The board is lost in his place.
    bool slowdown = false;   ///< The track slows and the fall-back timer restarts.
};
StumbleOutcome StumbleChaser(int step, bool temple, bool boat, bool board, bool flying);
/// The fall-back timer: one step further away, at most far.
int ChaserFallsBack(int step);

// --- coins -----------------------------------------------------------------------------------------------------------

/// What one coin is worth: the bought factor, twice while double coins run, and the secret box's factor.
int CoinValue(int buyDoubleCoins, bool useDouble, int xDiamondSecretBox);

/// Whether an attractor of a kind scans at all now.
bool AttractorScans(TypeMagnet kind, bool useMagnet, bool usePower);
/// Whether an attractor pulls a coin it found: the magnet every one; the sneaker and board kinds only those in
/// the hero's column, below and behind him.
bool AttractorPulls(TypeMagnet kind, engine::Vec3 hero, engine::Vec3 coin);

/// One frame of a pulled coin toward its target: at most `speed` × `dt`, and never past the target, so that a
/// fast coin lands on it instead of circling round it.
engine::Vec3 CoinFlightStep(engine::Vec3 coin, engine::Vec3 target, float speed, float dt);

// --- the camera ------------------------------------------------------------------------------------------------------

/// The share of the way to its target the camera covers this frame: `dt` / `timeFollow`, at most all of it.
float FollowFraction(float dt, float timeFollow);
/// The camera's offset height with the hero `heroY` up: below `maxAllow` above the ground it rises only part of
/// the way (the rise over `conver` is taken off); from there on it keeps the full offset.
float DampedOffsetY(float offsetY, float heroY, float ground, float maxAllow, float conver);
/// The camera tilts up while a flight climbs: the rotation's x is lowered by 0.5 a second, and the rotation is
/// normalised again.
engine::Quat TiltCameraUp(engine::Quat rotation, float dt);

}  // namespace quorvane
