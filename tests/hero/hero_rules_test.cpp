// The hero's rules that need no scene: lanes, jumps, how a contact touched him, deaths, the chaser's step, coins
// and the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "hero/hero_rules.h"

namespace quorvane {
namespace {

using engine::Vec3;

// Checks the hero's rules as plain functions, with no world, nodes or frame loop. Most tests walk
// a table of cases: each row holds the inputs and the expected results, and the row's label or key
// input is printed on failure. The functions take their whole situation as arguments, so cases do
// not affect one another. The exceptions are the rise of a jump, the coin's flight and the
// camera's tilt, where one call's result feeds the next. Contacts go through two functions in
// turn, first classifying the touch and then applying the obstacle's kind.
TEST(Lanes, FloorWidthGivesTheLaneCountAndTheValidLanes) {
    // Without a floor width the hero gets the usual three lanes.
    EXPECT_EQ(LaneCountOfFloor(std::nullopt), 3);
    const struct {
        float scaleX;
        // A lane is 5 wide and a part of one counts as a whole: 15 gives 3 lanes, 15.5 gives 4.
        // Three is the least, as the width of 10 shows. With an even count the extra lane is on
        // the positive side, so 4 lanes run from -1 to 2.
        int lanes, lowest, highest;
    } cases[] = {{10, 3, -1, 1}, {15, 3, -1, 1}, {15.5f, 4, -1, 2}, {20, 4, -1, 2}, {20.5f, 5, -2, 2}};
    for (const auto& c : cases) {
        const int lanes = LaneCountOfFloor(c.scaleX);
        EXPECT_EQ(lanes, c.lanes) << c.scaleX;
        EXPECT_EQ(ValidLanes(lanes).lowest, c.lowest) << c.scaleX;
        EXPECT_EQ(ValidLanes(lanes).highest, c.highest) << c.scaleX;
    }
}

TEST(Lanes, FlyingItemsPutTheHeroInOneOfTheThreeMiddleLanes) {
    const struct {
        float itemX;
        // The switch to a side lane comes between 1.4 and 1.5, well before the 2.5 that is half a
        // lane. An item at x = 10 would be over lane 2, but the result stays within -1 to 1.
        int lane;
    } cases[] = {{1.5f, 1}, {1.4f, 0}, {-1.5f, -1}, {-1.4f, 0}, {10, 1}, {-10, -1}, {0.5f, 0}, {5, 1}};
    for (const auto& c : cases) EXPECT_EQ(LaneUnderFlyingItem(c.itemX), c.lane) << c.itemX;
}

TEST(Jumps, KindHeightAndSpeedFollowWhatTheHeroCarries) {
    const JumpTuning tuning;  // plain 5 at 1, sneakers 7 at 1, flights 20, bonus 10
    // The factor scales the speed alone: 1 becomes 2 in every row, while the target heights do not
    // change with it.
    const float act = 2;
    // Starting above zero tells relative targets from absolute ones. A plain jump aims at 3 + 5 =
    // 8 and a sneaker jump at 3 + 7 = 10, while flights aim at height 20 and the bonus rise at 10
    // wherever the hero starts.
    const float y = 3;
    const struct {
        const char* what;
        JumpSituation situation;
        JumpKind kind;
        float target;
        bool forwardBoost, counted, flying, kinematic;
    } cases[] = {
        {"plain", {}, JumpKind::plain, y + 5, false, true, false, false},
        {"sneakers", {.sneakers = true}, JumpKind::sneaker, y + 7, true, true, false, false},
        {"sneakers under a low roof",
         {.sneakers = true, .lowHeadroom = true},
         JumpKind::sneaker,
         y + 5,
         true,
         true,
         false,
         false},
        {"water ramp on foot", {.waterRamp = true}, JumpKind::sneaker, y + 5, true, true, false, false},
        {"jetpack", {.jetpack = true}, JumpKind::jetpack, 20, false, false, true, true},
        {"trampoline before jetpack",
         {.trampoline = true, .jetpack = true},
         JumpKind::trampoline,
         20,
         false,
         false,
         true,
         true},
        {"bonus road before everything",
         {.bonusRise = true, .jetpack = true, .sneakers = true},
         JumpKind::bonusRise,
         10,
         false,
         false,
         false,
         true},
    };
    // Rows with several flags set fix the precedence: the bonus rise wins over the jetpack, and so
    // does the trampoline. A low roof cuts the sneaker jump to the plain height but leaves its
    // kind and forward boost alone.
    for (const auto& c : cases) {
        const JumpStart start = PlanJump(tuning, act, y, c.situation);
        EXPECT_EQ(start.kind, c.kind) << c.what;
        EXPECT_FLOAT_EQ(start.targetHeight, c.target) << c.what;
        EXPECT_FLOAT_EQ(start.speed, 1 * act) << c.what;
        EXPECT_EQ(start.forwardBoost, c.forwardBoost) << c.what;
        EXPECT_EQ(start.counted, c.counted) << c.what;
        EXPECT_EQ(start.flying, c.flying) << c.what;
        EXPECT_EQ(start.kinematic, c.kinematic) << c.what;
    }
}

// RiseStep takes the divisor by reference and raises it by 0.01 a call, whatever the frame time.
// The first call divides by 1.01, the loop makes 48 more and reaches 1.49, and the next divides by
// 1.5. The last call still divides by 1.5, so the growth stops there, and a frame ten times as
// long moves the hero ten times as far.
TEST(Jumps, TheRiseSlowsByFramesNotByTime) {
    const float dt = 1.0f / 60;
    float divisor = 1;
    EXPECT_FLOAT_EQ(RiseStep(2, divisor, dt), 2 / 1.01f * dt);
    for (int frame = 2; frame < 50; ++frame) RiseStep(2, divisor, dt);
    EXPECT_FLOAT_EQ(RiseStep(2, divisor, dt), 2 / 1.5f * dt);
    EXPECT_FLOAT_EQ(RiseStep(2, divisor, 10 * dt), 2 / 1.5f * 10 * dt);
}

// --- contacts --------------------------------------------------------------------------------------------------------

/// A hero standing at the origin in the middle lane; `local` is where on his unit box he was touched.
ContactGeometry Touch(Vec3 local, Vec3 touched, float touchedScaleY = 2) {
    ContactGeometry c;
    c.hasPoints = true;
    c.local = local;
    // Local y runs from -0.5 at the feet to 0.5 at the head, so -0.45 becomes a height of 0.1 and
    // 0 becomes 1. The z is fixed at the front face, even when `local` names another place.
    c.mean = Vec3(local.x, 1 + 2 * local.y, 0.5f);  // a 1 x 2 x 1 box standing on the ground
    c.touchedPosition = touched;
    c.touchedScaleY = touchedScaleY;
    return c;
}

TEST(Contacts, ThePatchAndTheObstacleDecideHowTheHeroWasTouched) {
    const ObstacleTraits plain{};
    ObstacleTraits neverFall{.typeBarrier = TypeBarrier::neverFall};
    ObstacleTraits slowing{.typeBarrier = TypeBarrier::slowSpeed};
    ObstacleTraits alwaysFall{.typeBarrier = TypeBarrier::alwaysFall};
    ObstacleTraits wallLeft{.isWallLeft = true};
    ObstacleTraits tall{.parentY = 3};  // the hero is more than 2 below the obstacle's root

    ContactGeometry rolling = Touch({0, -0.1f, 0.5f}, {0, 0, 5});
    // The patch is at height 0.8, near the middle of the body, yet the row expects it to count as
    // underfoot because he is rolling.
    rolling.rolling = true;
    ContactGeometry tiltedRamp = Touch({-0.2f, -0.45f, 0}, {5, 0, 0}, 0.2f);
    // The ramp's centre is to the right at x = 5, but the patch is on his left side, and left is
    // what the row expects.
    tiltedRamp.touchedTiltX = 10;
    ContactGeometry noPoints = Touch({0, 0, 0.5f}, {0, 0, 5});
    // Apart from this flag, the contact equals the head-on row. Without a patch the expected
    // result turns from a front hit into ground underfoot.
    noPoints.hasPoints = false;

    // For a box centred on its position, the top is y plus half its height. The floor (-0.5 and 1)
    // and the train roof (-1 and 2) both have their top at 0, right under his feet, while the
    // low-edge obstacle (3 and 6) reaches up to 6. A null obstacle stands for a surface without
    // traits, such as the floor.
    const struct {
        const char* what;
        ContactGeometry contact;
        const ObstacleTraits* obstacle;
        TypeCollider type;
        bool grazeTest, landsCentred, resetLane, support;
    } cases[] = {
        {"floor underfoot", Touch({0, -0.5f, 0}, {0, -0.5f, 0}, 1), nullptr, TypeCollider::bottom, false, false, false,
         true},
        {"train roof underfoot", Touch({0, -0.5f, 0}, {0, -1, 0}, 2), &plain, TypeCollider::bottom, false, false, false,
         true},
        {"foot on an obstacle's low edge", Touch({0, -0.45f, 0.5f}, {0, 3, 5}, 6), &plain, TypeCollider::front, true,
         false, false, false},
        {"the same on a never-fall obstacle", Touch({0, -0.45f, 0.5f}, {0, 3, 5}, 6), &neverFall, TypeCollider::bottom,
         false, false, false, true},
        {"head-on in his lane", Touch({0, 0, 0.5f}, {0, 0, 5}), &plain, TypeCollider::front, true, false, false, false},
        {"head-on with the obstacle behind him", Touch({0, 0, 0.5f}, {0, 0, -1}), &plain, TypeCollider::bottom, false,
         true, false, true},
        {"right side, obstacle in the next lane", Touch({0.3f, 0, 0}, {5, 0, 0}), &plain, TypeCollider::right, false,
         false, false, false},
        {"right side, obstacle in his lane", Touch({0.3f, 0, 0}, {0.5f, 0, 3}), &plain, TypeCollider::front, true,
         false, false, false},
        {"far below the obstacle", Touch({0, -0.5f, 0}, {0, 0, 0}), &tall, TypeCollider::front, false, false, false,
         false},
        {"low touch while rolling is underfoot", rolling, &plain, TypeCollider::bottom, false, false, false, true},
        {"slowing obstacle", Touch({0, 0, 0.5f}, {0, 0, 5}), &slowing, TypeCollider::slower, true, false, false, false},
        {"always-fall obstacle underfoot", Touch({0, -0.5f, 0}, {0, -1, 0}), &alwaysFall, TypeCollider::front, false,
         false, true, false},
        {"wall on the left, head-on", Touch({0, 0, 0.5f}, {0, 0, 5}), &wallLeft, TypeCollider::left, false, false,
         false, false},
        {"tilted ramp beside him", tiltedRamp, &plain, TypeCollider::left, false, false, false, false},
        {"no patch keeps the height test", noPoints, &plain, TypeCollider::bottom, false, false, false, true},
    };
    for (const auto& c : cases) {
        const Classification classified = ClassifyContact(c.contact, c.obstacle);
        // The kind can replace the classified type, so type, resetLane and support are checked
        // after this step, while grazeTest and landsCentred come from the classification itself.
        // The slowing obstacle shows the split: its type ends as slower, yet its graze test is
        // still asked for.
        const KindOutcome kind = ApplyObstacleKind(classified.type, c.obstacle);
        EXPECT_EQ(kind.type, c.type) << c.what;
        EXPECT_EQ(classified.grazeTest, c.grazeTest) << c.what;
        EXPECT_EQ(classified.landsCentred, c.landsCentred) << c.what;
        EXPECT_EQ(kind.resetLane, c.resetLane) << c.what;
        EXPECT_EQ(kind.recordSupport, c.support) << c.what;
    }
}

TEST(Contacts, AGrazeOfTheSideOnlyStunsAHeroOnFoot) {
    const struct {
        float contactX, touchedX, oldX;
        bool riding;
        Graze graze;
    } cases[] = {
        {1.2f, 0, 0, false, Graze::lookRight}, {-1.2f, 0, 0, false, Graze::lookLeft}, {1.2f, 0, 0, true, Graze::crash},
        {0.5f, 0, 0, false, Graze::none},      {6.2f, 5, 0, false, Graze::none},
    };
    // What counts is how far the contact lies from the obstacle's centre: 1.2 is a graze, 0.5 is
    // not. In the last row that distance is again 1.2, but the obstacle is at x = 5 while the
    // hero's old x is 0, so there is no graze. On a ride the same touch is a crash.
    for (const auto& c : cases) EXPECT_EQ(GrazeOf(c.contactX, c.touchedX, c.oldX, c.riding), c.graze) << c.contactX;
}

TEST(Deaths, EachKindHasItsStateClipAndDelay) {
    const struct {
        TypeFalling kind;
        StatusHero status;
        TypeAniRun clip;
        float delay;
    } cases[] = {
        {TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront, 1},
        {TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack, 1},
        {TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene, 2},
        {TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch, 3},
    };
    for (const auto& c : cases) {
        const DeathRow row = DeathRowOf(c.kind);
        EXPECT_EQ(row.status, c.status);
        EXPECT_EQ(row.clip, c.clip);
        EXPECT_FLOAT_EQ(row.saveMeDelay, c.delay);
    }
    // The first flag turns a front fall into backScene. The second does so for policeCatch but
    // leaves a front fall as it is.
    EXPECT_EQ(ResolveDeathKind(TypeFalling::front, true, false), TypeFalling::backScene);
    EXPECT_EQ(ResolveDeathKind(TypeFalling::policeCatch, false, true), TypeFalling::backScene);
    EXPECT_EQ(ResolveDeathKind(TypeFalling::front, false, true), TypeFalling::front);
}

// --- the chaser ------------------------------------------------------------------------------------------------------

TEST(Chaser, EachStumbleBringsHimOneStepCloserAndNeverPastCaught) {
    // The step counts down from 2, far, to 0, caught. A board takes the blow instead: the step
    // goes back to 2 and the hero is not caught. In the temple and on the boat the step stays put
    // but the slowdown still comes; in flight it is the other way round.
    const struct {
        const char* what;
        int step;
        bool temple, boat, board, flying;
        int after;
        bool caught, boardLost, slowdown;
    } cases[] = {
        {"far to near", 2, false, false, false, false, 1, false, false, true},
        {"near to caught", 1, false, false, false, false, 0, true, false, false},
        {"caught again still catches", 0, false, false, false, false, 0, true, false, false},
        {"the board is lost instead", 1, false, false, true, false, 2, false, true, false},
        {"temple: no step", 2, true, false, false, false, 2, false, false, true},
        {"boat: no step", 1, false, true, false, false, 1, false, false, true},
        {"flying: a step but no slowdown", 2, false, false, false, true, 1, false, false, false},
    };
    for (const auto& c : cases) {
        const StumbleOutcome out = StumbleChaser(c.step, c.temple, c.boat, c.board, c.flying);
        EXPECT_EQ(out.step, c.after) << c.what;
        EXPECT_EQ(out.caught, c.caught) << c.what;
        EXPECT_EQ(out.boardLost, c.boardLost) << c.what;
        EXPECT_EQ(out.slowdown, c.slowdown) << c.what;
    }
    // Falling back undoes one step at a time and stops at 2, the farthest.
    EXPECT_EQ(ChaserFallsBack(0), 1);
    EXPECT_EQ(ChaserFallsBack(1), 2);
    EXPECT_EQ(ChaserFallsBack(2), 2);
}

// --- coins -----------------------------------------------------------------------------------------------------------

TEST(Coins, ValueAndWhichAttractorsPull) {
    EXPECT_EQ(CoinValue(1, false, 1), 1);
    // The flag doubles the value and the last argument multiplies it: 2 x 2 x 1 = 4 here, and 1 x
    // 2 x 3 = 6 below.
    EXPECT_EQ(CoinValue(2, true, 1), 4);
    EXPECT_EQ(CoinValue(1, true, 3), 6);

    EXPECT_TRUE(AttractorScans(TypeMagnet::magnet, true, true));
    // In these cases the sneaker attractor follows the last flag, and that flag alone does not
    // make the hoverboard's scan.
    EXPECT_FALSE(AttractorScans(TypeMagnet::sneaker, true, false));
    EXPECT_TRUE(AttractorScans(TypeMagnet::sneaker, false, true));
    EXPECT_FALSE(AttractorScans(TypeMagnet::hoverboard, false, true));

    const Vec3 hero{0, 2, 0};
    // The magnet has no column or height limit that stops this coin, which is ahead, above and to
    // the side. The other two pull from below and behind, and the sneaker's column ends somewhere
    // between 0.4 and 0.6 from the hero's x.
    EXPECT_TRUE(AttractorPulls(TypeMagnet::magnet, hero, {5, 5, 5}));
    EXPECT_TRUE(AttractorPulls(TypeMagnet::sneaker, hero, {0.4f, 1, -1}));
    EXPECT_FALSE(AttractorPulls(TypeMagnet::sneaker, hero, {0.6f, 1, -1}));  // another column
    EXPECT_FALSE(AttractorPulls(TypeMagnet::hoverboard, hero, {0, 3, -1}));  // above him
    EXPECT_FALSE(AttractorPulls(TypeMagnet::hoverboard, hero, {0, 1, 1}));   // ahead of him
}

TEST(Coins, APulledCoinLandsOnItsTargetInsteadOfOverstepping) {
    const Vec3 target{1, 2, 0};
    // One frame at speed 600 covers 10 units and the coin is 0.5 away, so an unlimited step would
    // carry it far past. At speed 60 a frame covers 1 unit, which brings the second coin from 10
    // to 9.
    Vec3 coin{1, 2, 0.5f};
    // Far faster than the remaining distance: it stops on the target.
    coin = CoinFlightStep(coin, target, 600, 1.0f / 60);
    EXPECT_FLOAT_EQ(glm::distance(coin, target), 0);
    // A slow coin only closes in by its step.
    EXPECT_NEAR(glm::distance(CoinFlightStep({1, 2, 10}, target, 60, 1.0f / 60), target), 9, 1e-5f);
}

// --- the camera ------------------------------------------------------------------------------------------------------

TEST(Camera, TheClimbTiltLeavesTheRotationNormalised) {
    engine::Quat rotation = engine::EulerToQuat({12, 0, 0});
    // Each tilt starts from the last result, so a small error in length would build up over these
    // 240 frames, four seconds of climbing. For a pure pitch, x is the sine of half the angle, so
    // a falling x means the view keeps turning upward.
    for (int frame = 0; frame < 240; ++frame) {
        const engine::Quat before = rotation;
        rotation = TiltCameraUp(rotation, 1.0f / 60);
        ASSERT_NEAR(glm::length(rotation), 1, 1e-5f) << frame;
        EXPECT_LT(rotation.x, before.x + 1e-7f) << frame;
    }
    EXPECT_LT(rotation.x, 0);  // pitched up past level
}

TEST(Camera, HeightDampingAndFollowShare) {
    // The height is measured from the ground at -1, so a y of 13 counts as 14. That is under the
    // limit of 15, and 14 / 3.5 = 4 comes off the offset of 6.
    EXPECT_FLOAT_EQ(DampedOffsetY(6, 14 - 1, -1, 15, 3.5f), 6 - 4);  // 14 above the ground: 14 / 3.5 off
    EXPECT_FLOAT_EQ(DampedOffsetY(6, 20 - 1, -1, 15, 3.5f), 6);      // 20 above: the full offset
    EXPECT_FLOAT_EQ(FollowFraction(1.0f / 60, 0.25f), 1.0f / 60 / 0.25f);
    // 1/60 over 0.01 would be about 1.67, so the share is capped at 1 and the camera cannot
    // overshoot what it follows.
    EXPECT_FLOAT_EQ(FollowFraction(1.0f / 60, 0.01f), 1);
}

}  // namespace
}  // namespace quorvane
