/*
 * Works out the hero's rules as plain functions that take the situation as arguments and return a
 * result. They keep no state between calls; RiseStep alone writes back to an argument, the divisor
 * its caller holds for the jump. For lanes, the result of LaneCountOfFloor is what ValidLanes
 * expects. For contacts, ClassifyContact names the side that was touched and asks through
 * grazeTest for the check that GrazeOf makes, while ApplyObstacleKind corrects a side by the kind
 * of obstacle.
 */
#include "hero/hero_rules.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// Lanes.
constexpr float kFiveLaneFloor = 20;
// Both limits are exclusive: a floor scaled exactly 20 has four lanes and one scaled exactly 15
// has three.
constexpr float kFourLaneFloor = 15;
constexpr int kInnerLane = 1;

// Jumps.
constexpr float kBonusRiseLerp = 0.02f;
constexpr float kTrampolineLerp = 0.015f;
constexpr float kFlightLerp = 0.02f;
constexpr float kHighJumpLerp = 0.5f;
constexpr float kRiseDivisorStep = 0.01f;
constexpr float kRiseDivisorMax = 1.5f;

// Contacts: heights and widths in world units, local coordinates in the hero's unit collision box.
constexpr float kBelowObstacle = 2;  ///< A hero this far below the obstacle's root ran into it.
constexpr float kFootLevel = -0.3f;  ///< Lower part of the box: a touch there is underfoot.
constexpr float kFootLevelRolling = -0.05f;
constexpr float kTopBand = 2.5f;      ///< A foot touch this far below the obstacle's top is a crash.
constexpr float kCentreBand = 0.05f;  ///< Touches within this of the box's middle are head-on.
constexpr float kSameLane = 1.5f;     ///< An obstacle centre this close to the lane's is in the hero's lane.
constexpr float kGrazeReach = 1;      ///< A touch this far out from the obstacle's centre only grazes it.
constexpr float kTiltEpsilon = 0.01f;

// Coins.
constexpr float kColumnHalfWidth = 0.5f;

// Camera.
constexpr float kTiltPerSecond = 0.5f;

bool Tilted(float eulerX) {
    // The remainder folds the angle into -180 to 180, so 359.995 becomes -0.005 and counts as
    // level, while 350 becomes -10 and counts as tilted.
    const float signedAngle = std::remainder(eulerX, 360.0f);
    return std::abs(signedAngle) > kTiltEpsilon;
}

}  // namespace

// --- lanes -----------------------------------------------------------------------------------------------------------

int LaneCountOfFloor(std::optional<float> floorScaleX) {
    if (!floorScaleX) return 3;
    if (*floorScaleX > kFiveLaneFloor) return 5;
    if (*floorScaleX > kFourLaneFloor) return 4;
    return 3;
}

LaneSpan ValidLanes(int laneCount) {
    if (laneCount >= 5) return {-2, 2};
    // The fourth lane lies on the right, so the span is not symmetric.
    if (laneCount == 4) return {-1, 2};
    return {-1, 1};
}

int LaneUnderFlyingItem(float itemX) {
    // The limits apply after rounding: 1.4 becomes 1 and stays in the centre lane, 1.6 becomes 2
    // and gives lane 1.
    const int rounded = engine::RoundHalfEven(itemX);
    if (rounded < -kInnerLane) return -kInnerLane;
    if (rounded > kInnerLane) return kInnerLane;
    return 0;
}

// --- jumps -----------------------------------------------------------------------------------------------------------

JumpStart PlanJump(const JumpTuning& t, float act, float heroY, const JumpSituation& s) {
    // The first set flag wins, in the order of the tests. Flight heights are absolute while ground
    // jump heights are added to heroY, and act scales the speed but not the height.
    JumpStart out;
    out.targetHeight = heroY + t.jumpNormalHeight;
    auto flight = [&](JumpKind kind, float speed, float height, float lerp) {
        out.kind = kind;
        out.kinematic = true;
        out.flying = true;
        out.speed = speed * act;
        out.targetHeight = height;
        out.cameraLerp = lerp;
        return out;
    };
    if (s.bonusRise) {
        flight(JumpKind::bonusRise, t.speedJumpBonus, t.jumpBonusHeight, kBonusRiseLerp);
        // The bonus rise is kinematic like the other flights but does not count as flying.
        out.flying = false;
        return out;
    }
    if (s.trampoline) return flight(JumpKind::trampoline, t.speedJumpJumper, t.jumpJumperHeight, kTrampolineLerp);
    if (s.jetpack) return flight(JumpKind::jetpack, t.speedJumpRocket, t.jumpRocketHeight, kFlightLerp);
    if (s.hoverbike) return flight(JumpKind::hoverbike, t.speedJumpCable, t.jumpCableHeight, kFlightLerp);
    if (s.jetBall) return flight(JumpKind::jetBall, t.speedJumpJetBall, t.jumpJetBallHeight, kFlightLerp);

    out.counted = true;
    out.speed = t.speedJumpNormal * act;
    if (!s.sneakers && !s.waterRamp) return out;
    out.kind = JumpKind::sneaker;
    out.forwardBoost = true;
    // A water ramp or low headroom keeps the forward boost but stays at normal speed and height.
    if (s.waterRamp || s.lowHeadroom) return out;
    out.cameraLerp = kHighJumpLerp;
    out.speed = t.speedJumpPower * act;
    out.targetHeight = heroY + t.jumpPowerHeight;
    return out;
}

float RiseStep(float speedJump, float& timeBeginJump, float dt) {
    // The divisor grows per call, not per second. From 1 it reaches 1.5 after about 50 calls, and
    // the rise slows to two thirds of speedJump.
    timeBeginJump = std::min(timeBeginJump + kRiseDivisorStep, kRiseDivisorMax);
    return speedJump / timeBeginJump * dt;
}

// --- contacts --------------------------------------------------------------------------------------------------------

Classification ClassifyContact(const ContactGeometry& c, const ObstacleTraits* obstacle) {
    Classification out;
    // A hero more than 2 units below the obstacle's root is a front hit whatever the contact
    // points say, and no graze test follows.
    const bool byHeight = obstacle && c.heroPosition.y < obstacle->parentY - kBelowObstacle;
    if (byHeight) out.type = TypeCollider::front;
    if (!c.hasPoints || byHeight) return out;

    const bool neverFall = obstacle && obstacle->typeBarrier == TypeBarrier::neverFall;
    const bool inLane = std::abs(c.touchedPosition.x - c.oldX) < kSameLane;
    const float footLevel = c.rolling ? kFootLevelRolling : kFootLevel;
    bool graze = false;

    if (c.local.y < footLevel) {
        out.type = TypeCollider::bottom;
        // The obstacle's height is taken from its Y scale. Centre 1 and scale 4 put the top at 3,
        // so a foot touch at 0.4 is a crash and one at 0.6 is a landing.
        const float top = c.touchedPosition.y + 0.5f * c.touchedScaleY;
        if (obstacle && !neverFall && c.mean.y < top - kTopBand) out.type = TypeCollider::front;
        // A tilted obstacle outside the hero's lane is met from the side, and this overrides the
        // front result above. graze is worked out afterwards, so a side touch asks for no graze
        // test.
        if (Tilted(c.touchedTiltX) && !inLane) {
            if (c.local.x < -kCentreBand) out.type = TypeCollider::left;
            if (c.local.x > kCentreBand) out.type = TypeCollider::right;
        }
        graze = out.type == TypeCollider::front;
    } else if (c.local.x < -kCentreBand || c.local.x > kCentreBand) {
        out.type = c.local.x < 0 ? TypeCollider::left : TypeCollider::right;
        // A side touch on an obstacle in the hero's own lane is a crash into it, not a bump from
        // the next lane.
        if (inLane) {
            out.type = TypeCollider::front;
            graze = true;
        }
    } else {
        out.type = TypeCollider::front;
        // An obstacle whose centre is already behind the hero is under him, so a central touch is
        // a landing.
        if (c.touchedPosition.z < c.heroPosition.z || (neverFall && inLane)) {
            out.type = TypeCollider::bottom;
            out.landsCentred = true;
        } else {
            graze = true;
        }
    }
    out.grazeTest = graze && !(obstacle && obstacle->HasWall());
    return out;
}

Graze GrazeOf(float contactX, float touchedX, float oldX, bool riding) {
    // Needs the obstacle in the hero's lane and the touch more than 1 from its centre. With both
    // centres at 0, a contact at 1.2 gives lookRight, or crash when riding, and one at 0.8 gives
    // none.
    if (std::abs(touchedX - oldX) >= kSameLane || std::abs(contactX - touchedX) <= kGrazeReach) return Graze::none;
    if (riding) return Graze::crash;
    return contactX < touchedX ? Graze::lookLeft : Graze::lookRight;
}

KindOutcome ApplyObstacleKind(TypeCollider type, const ObstacleTraits* obstacle) {
    KindOutcome out{type, false, false};
    if (!obstacle) {
        out.recordSupport = type == TypeCollider::bottom;
        return out;
    }
    bool wallTest = type == TypeCollider::front || type == TypeCollider::bottom;
    if (obstacle->typeBarrier == TypeBarrier::slowSpeed) {
        out.type = TypeCollider::slower;
        return out;
    }
    if (obstacle->typeBarrier == TypeBarrier::alwaysFall) {
        out.type = TypeCollider::front;
        out.resetLane = true;
        // Set again because wallTest was worked out from the incoming type; without it a side
        // touch would skip the wall flags below.
        wallTest = true;
    }
    if (!wallTest) return out;
    if (obstacle->isWallLeft) {
        out.type = TypeCollider::left;
    } else if (obstacle->isWallRight) {
        out.type = TypeCollider::right;
    } else {
        out.recordSupport = out.type == TypeCollider::bottom;
    }
    return out;
}

// --- deaths ----------------------------------------------------------------------------------------------------------

DeathRow DeathRowOf(TypeFalling kind) {
    switch (kind) {
        case TypeFalling::front:
            return {StatusHero::fallA, TypeAniRun::dieFront, 1};
        case TypeFalling::back:
            return {StatusHero::fallA, TypeAniRun::dieBack, 1};
        case TypeFalling::backScene:
            return {StatusHero::fallB, TypeAniRun::dieBackScene, 2};
        default:
            return {StatusHero::fallC, TypeAniRun::dieCatch, 3};
    }
}

TypeFalling ResolveDeathKind(TypeFalling asked, bool onBoat, bool catchOverWater) {
    // Tested first, so on a boat every kind of death becomes backScene.
    if (onBoat) return TypeFalling::backScene;
    if (asked == TypeFalling::policeCatch && catchOverWater) return TypeFalling::backScene;
    return asked;
}

// --- the chaser ------------------------------------------------------------------------------------------------------

StumbleOutcome StumbleChaser(int step, bool temple, bool boat, bool board, bool flying) {
    StumbleOutcome out;
    out.step = (temple || boat) ? step : std::max(kChaserCaught, step - 1);
    // A temple or boat run leaves the step alone, so a stumble there does not bring the chaser
    // closer. When he does catch up, a board is given up and puts him back to kChaserFar; neither
    // outcome sets a slowdown.
    if (out.step == kChaserCaught) {
        if (board) {
            out.boardLost = true;
            out.step = kChaserFar;
        } else {
            out.caught = true;
        }
        return out;
    }
    out.slowdown = !flying;
    return out;
}

int ChaserFallsBack(int step) { return std::min(step + 1, kChaserFar); }

// --- coins -----------------------------------------------------------------------------------------------------------

int CoinValue(int buyDoubleCoins, bool useDouble, int xDiamondSecretBox) {
    return buyDoubleCoins * (useDouble ? 2 : 1) * xDiamondSecretBox;
}

// Ranks the attractors so that weaker ones stop scanning: the sneaker yields to the magnet, the
// hoverboard to the magnet and to usePower.
bool AttractorScans(TypeMagnet kind, bool useMagnet, bool usePower) {
    switch (kind) {
        case TypeMagnet::sneaker:
            return !useMagnet;
        case TypeMagnet::hoverboard:
            return !useMagnet && !usePower;
        default:
            return true;
    }
}

bool AttractorPulls(TypeMagnet kind, engine::Vec3 hero, engine::Vec3 coin) {
    if (kind == TypeMagnet::magnet) return true;
    // Without the magnet, a coin is pulled when it is within 0.5 sideways, below the hero and
    // already behind him.
    return std::abs(hero.x - coin.x) <= kColumnHalfWidth && hero.y > coin.y && hero.z > coin.z;
}

engine::Vec3 CoinFlightStep(engine::Vec3 coin, engine::Vec3 target, float speed, float dt) {
    return engine::MoveToward(coin, target, speed * dt);
}

// --- the camera ------------------------------------------------------------------------------------------------------

float FollowFraction(float dt, float timeFollow) {
    // Also avoids dividing by zero. Otherwise 0.02 of 0.1 seconds gives 0.2, and the cap at 1
    // keeps a long frame from overshooting.
    if (timeFollow <= 0) return 1;
    return std::min(1.0f, dt / timeFollow);
}

float DampedOffsetY(float offsetY, float heroY, float ground, float maxAllow, float conver) {
    // Near the ground the offset shrinks by part of the hero's height: with ground 0, maxAllow 4
    // and conver 2, an offset of 5 becomes 3.5 at height 3. conver must not be zero.
    if (heroY >= ground + maxAllow) return offsetY;
    return offsetY - (heroY - ground) / conver;
}

engine::Quat TiltCameraUp(engine::Quat rotation, float dt) {
    // Changes the quaternion's x component directly, so the rate is not an angle per second, and
    // the result must be normalized to remain a rotation.
    rotation.x -= kTiltPerSecond * dt;
    return glm::normalize(rotation);
}

}  // namespace quorvane
