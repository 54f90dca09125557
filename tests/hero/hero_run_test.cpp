// The hero in a small run: lane changes, jumps and rolls timed by their clips, crashes, the board that absorbs
// one, stumbles and the chaser, the camera during a climb and the coin magnet.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "hero/magnet_controller.h"
#include "hero_fixture.h"

namespace quorvane::test {
namespace {

// Drives the hero by direct calls such as MoveRight, MoveUp and UseSkis, or by scrolling obstacles
// into him, then steps frames and reads the outcome. Results come from three places: the hero's
// own fields, the Modules globals and the positions of scene nodes. Lanes are numbered from 0 in
// the middle, and x is the lane number times kLane. Durations are checked as frame counts at 60 a
// second, so 0.2 seconds is 12 frames. Because Modules is shared state, a test sets the game
// status, power-up flags or chaser distance it needs before acting.
constexpr float kLane = 5;

// Adds a hidden revive box to the hero fixture, so that a crash has a real node to switch on.
class HeroRunTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Modules::timeSaveMeLatest = -100;  // no revive just happened
        saveMeBox = world.CreateNode("SaveMe");
        saveMeBox->SetActive(false);
        Modules::mesSaveMeBox = saveMeBox;
    }
    void TearDown() override {
        // The global outlives the test but the node belongs to this test's world, so the pointer
        // is dropped before the base class tears down.
        Modules::mesSaveMeBox = nullptr;
        HeroTest::TearDown();
    }

    /// Lets a lane change run to its end.
    void Settle() { Seconds(0.4f); }

    engine::Node* saveMeBox = nullptr;
};

// --- lanes -----------------------------------------------------------------------------------------------------------

TEST_F(HeroRunTest, ALaneChangeTakesAFifthOfASecondAndGoesOneLanePastTheEdgeAtMost) {
    Hero().MoveRight(true);
    const int frames = FramesUntil([&] { return Hero().doneMoveLeftRight; });
    // Twelve frames are 0.2 seconds. One frame of slack allows for the step on which the flag is
    // noticed.
    EXPECT_NEAR(frames, 12, 1);
    EXPECT_FLOAT_EQ(HeroAt().x, kLane);
    // Once the change is done the old lane equals the lane reached, so the next change starts from
    // 1.
    EXPECT_EQ(Hero().numberLaneOld, 1);

    Hero().MoveRight(true);  // from the outer lane of three, one more step outward is taken
    Settle();
    EXPECT_FLOAT_EQ(HeroAt().x, 2 * kLane);
    Hero().MoveRight(true);  // but not a second one
    Settle();
    EXPECT_FLOAT_EQ(HeroAt().x, 2 * kLane);
    // The refused step must leave no trace in the target lane either: a 3 here would send later
    // moves off from a lane he never entered.
    EXPECT_EQ(Hero().numberLaneNew, 2);
    EXPECT_FLOAT_EQ(HeroAt().z, 0);
}

TEST_F(HeroRunTest, ASecondActionDuringAChangeStartsFromTheLaneBeingEntered) {
    Hero().MoveRight(true);
    // Three of about twelve frames, so he is still between lanes 0 and 1 when the second action
    // comes.
    Frames(3);
    Hero().MoveRight(true);
    // The lane under way counts as already reached: old goes to 1 although x is still short of 5,
    // and new goes to 2, so both actions together end at x = 10.
    EXPECT_EQ(Hero().numberLaneOld, 1);
    EXPECT_EQ(Hero().numberLaneNew, 2);
    Settle();
    EXPECT_FLOAT_EQ(HeroAt().x, 2 * kLane);
}

TEST_F(HeroRunTest, SideActionsAreRefusedOutsidePlayAndOutwardInFlightsAndAreNeverKept) {
    Modules::statusGame = StatusGame::menu;
    Hero().MoveLeft(true);
    Settle();
    EXPECT_FLOAT_EQ(HeroAt().x, 0);
    // addMoreMove holds an action kept for later: 3 for a jump, 4 for a roll, 0 for none. A side
    // move refused here must not be replayed once play begins.
    EXPECT_EQ(Hero().addMoreMove, 0);

    Modules::statusGame = StatusGame::play;
    Modules::useBonus = true;  // the bonus road keeps to the three middle lanes
    Hero().MoveLeft(true);
    Settle();
    EXPECT_FLOAT_EQ(HeroAt().x, -kLane);
    // In a normal run a second outward step would be taken, to 10 units from the middle. With the
    // bonus flag on he stays at -5.
    Hero().MoveLeft(true);
    Settle();
    EXPECT_FLOAT_EQ(HeroAt().x, -kLane);
    EXPECT_EQ(Hero().addMoreMove, 0);
    Hero().MoveRight(true);  // inward is fine
    Settle();
    EXPECT_FLOAT_EQ(HeroAt().x, 0);
}

// --- jumps and rolls -------------------------------------------------------------------------------------------------

TEST_F(HeroRunTest, AJumpRisesHangsFallsAndLandsAndAKeptJumpGoesAgainAtTheLanding) {
    Hero().MoveUp(true);
    EXPECT_EQ(Hero().statusHero, StatusHero::jump);
    EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::jumpNormal);
    // The limit is an absolute height, the height at take-off plus five, not a distance still to
    // climb.
    EXPECT_FLOAT_EQ(Hero().maxHeightJump, HeroAt().y + 5);

    const int rise = FramesUntil([&] { return !Hero().mesStartJump; });
    EXPECT_TRUE(Hero().checkFalling);
    EXPECT_NEAR(HeroAt().y, 5, 0.05f);
    // The pause at the top alone is 15 frames, so a larger count proves that the rise took time as
    // well.
    EXPECT_GT(rise, 15);  // the rise, then a quarter second at the top
    EXPECT_LT(rise, 40);

    Hero().MoveUp(true);  // refused in the air, and kept
    EXPECT_EQ(Hero().addMoreMove, 3);
    // The landing replays the kept jump at once, from the ground.
    ASSERT_GT(FramesUntil([&] { return Hero().mesStartJump; }), 0);
    EXPECT_LT(HeroAt().y, 0.5f);
    EXPECT_EQ(Hero().statusHero, StatusHero::jump);
    // Replaying the jump empties the slot. Otherwise each landing would start another jump and he
    // would never get back to the run checked below.
    EXPECT_EQ(Hero().addMoreMove, 0);

    // Nothing kept this time: he lands into the run.
    ASSERT_GT(FramesUntil([&] { return Hero().doneJumpHero && !Hero().checkFalling; }), 0);
    EXPECT_EQ(Hero().statusHero, StatusHero::run);
    EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_NEAR(HeroAt().y, 0, 0.01f);
}

TEST_F(HeroRunTest, ARollLastsAsLongAsItsClipAtItsSpeedAndHalvesTheBoxMeanwhile) {
    const float rollLength = 0.77f;  // the rig's roll state
    for (const float speed : {1.0f, 2.0f}) {
        Hero().numSpeedAni = speed;
        Hero().MoveDown(true);
        ASSERT_TRUE(Hero().isDown);
        EXPECT_FLOAT_EQ(Hero().myCollider->LocalScale().y, 1);
        // The centre is lowered along with the height: one unit high around 0.5 reaches from 0 to
        // 1, so the box stays on the ground while its top comes down.
        EXPECT_FLOAT_EQ(Hero().myCollider->LocalPosition().y, 0.5f);
        Hero().MoveDown(true);  // a second roll during the roll is kept for its end
        EXPECT_EQ(Hero().addMoreMove, 4);
        // The kept roll is dropped by hand, or it would start when this one ends and the checks
        // for the run clip and the full box would meet a second roll.
        Hero().addMoreMove = 0;

        const int frames = FramesUntil([&] { return !Hero().isDown; });
        // The clip length counts twice: 0.77 * 0.77 * 60 is about 35.6 frames at speed 1 and about
        // 17.8 at speed 2.
        const float expected = rollLength * rollLength / speed * 60;
        EXPECT_NEAR(frames, expected, 2) << speed;
        EXPECT_FLOAT_EQ(Hero().myCollider->LocalScale().y, 2);
        EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::runNormal);
    }
}

// --- crashes ---------------------------------------------------------------------------------------------------------

TEST_F(HeroRunTest, RunningIntoAnObstacleKillsAndTheSaveMeBoxFollowsAfterItsDelay) {
    engine::Node* train = AddObstacle("Train", 0, 6, {3, 3, 1}, TypeBarrier::normal, TypeFalling::front);
    // Thirty steps of 0.3 make 9 units, enough to carry the obstacle from 6 ahead to beyond the
    // hero at z = 0.
    Scroll(train, 0.3f, 30);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Hero().statusHero, StatusHero::fallA);
    EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::dieFront);
    // Fatal on purpose, since back() on an empty list is undefined.
    ASSERT_FALSE(vibration.pulses.empty());
    EXPECT_EQ(vibration.pulses.back(), engine::HapticKind::Warning);

    // Checked right after the crash as well, so that a box opened without any delay fails the
    // test.
    EXPECT_EQ(saveMeShown, 0);
    Seconds(1.1f);
    EXPECT_EQ(saveMeShown, 1);
    EXPECT_TRUE(saveMeBox->ActiveSelf());
}

TEST_F(HeroRunTest, AHoverboardAbsorbsOneFrontalCrashAndClearsTheObstaclesAround) {
    // The board's timer panel takes the board away at its next step, as the HUD does.
    heroHooks.removeItemPanels = [this](TypeItems code, bool handleContent) {
        if (code == TypeItems::hoverboard && handleContent) Hero().RemoveSkisItem(true, false);
    };
    // Two boards, so that the second UseSkis below is refused because one is in use and not
    // because the stock is empty.
    Modules::totalSkis = 2;
    Hero().UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 1);
    EXPECT_EQ(Hero().typeAniRun, TypeAniRun::runSkis);
    Hero().UseSkis();  // one board at a time
    EXPECT_EQ(Modules::totalSkis, 1);

    engine::Node* first = AddObstacle("First", 0, 6, {3, 3, 1});
    // One lane over and 30 ahead, this one is out of the hero's reach. It can vanish only through
    // the clearing that the absorbed crash sets off.
    engine::Node* beside = AddObstacle("Beside", 1, 30, {3, 3, 1});
    Modules::distanceEnemy = 1;
    Scroll(first, 0.3f, 30);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(beside->ActiveSelf());
    EXPECT_FALSE(first->Get<BarrierController>()->startNow);
    EXPECT_FALSE(beside->Get<BarrierController>()->startNow);
    // The chaser was set close, at 1. The absorbed crash also sends him back to 2.
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(Hero().typeAniRun, TypeAniRun::runNormal);

    // The same crash without a board is fatal, which shows that the first one used the protection
    // up.
    engine::Node* second = AddObstacle("Second", 0, 6, {3, 3, 1});
    Scroll(second, 0.3f, 30);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(HeroRunTest, AnAlwaysFallObstacleTakenOnABoardPutsTheHeroBackInTheMiddle) {
    heroHooks.removeItemPanels = [this](TypeItems, bool) { Hero().RemoveSkisItem(true, false); };
    // He leaves the middle first, so that ending in lane 0 can only come from the crash.
    Hero().MoveRight(true);
    Settle();
    Hero().UseSkis();
    engine::Node* wall = AddObstacle("Wall", 1, 6, {3, 3, 1}, TypeBarrier::alwaysFall);
    Scroll(wall, 0.3f, 30);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Hero().numberLaneNew, 0);
    EXPECT_FLOAT_EQ(HeroAt().x, 0);
}

// --- stumbles and the chaser -----------------------------------------------------------------------------------------

TEST_F(HeroRunTest, StumblesBringTheChaserCloserTimeTakesHimBackAndTheLastStepCatches) {
    engine::Node* chaserNode = world.CreateNode("Chaser");
    auto* chaser = chaserNode->Add<EnemyController>();
    chaser->pointZNear = -3;
    chaser->pointZFar = -12;
    world.CreateNode("Mesh", chaserNode);
    Frame();
    chaser->ReStart(false);

    engine::Node* cones = AddObstacle("Cones", 0, 6, {3, 0.6f, 1}, TypeBarrier::slowSpeed);
    // Scrolls one step at a time and stops at the first stumble, because a second one at distance
    // 1 would be a catch.
    for (int i = 0; i < 30 && Modules::distanceEnemy == 2; ++i) Scroll(cones, 0.3f, 1);
    cones->SetActive(false);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_TRUE(Hero().stumbleSlow);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0.5f);  // the track slows
    EXPECT_EQ(Modules::statusGame, StatusGame::play);

    Seconds(7.1f);  // no stumble for a while: he drops back
    EXPECT_EQ(Modules::distanceEnemy, 2);

    Hero().ColliderObjectSlowSpeed(0.5f);
    // Three seconds fall short of the time he needs to drop back, so the distance goes 2, 1, 0
    // over the two stumbles.
    Seconds(3);
    Hero().ColliderObjectSlowSpeed(0.5f);  // again before he could drop back: caught
    EXPECT_EQ(Modules::distanceEnemy, 0);
    EXPECT_EQ(Hero().statusHero, StatusHero::fallC);
    EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::dieCatch);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_FLOAT_EQ(chaserNode->Position().z, -3);
    EXPECT_TRUE(chaserNode->Child(0)->ActiveSelf());

    // The two waits bracket the delay after a catch between 2.9 and 3.1 seconds, longer than after
    // a frontal crash, where 1.1 seconds is enough.
    Seconds(2.9f);
    EXPECT_EQ(saveMeShown, 0);
    Seconds(0.2f);
    EXPECT_EQ(saveMeShown, 1);
}

TEST_F(HeroRunTest, TheChaserReplaysTheHerosPathNineFramesLateAndDropsBackOutOfSight) {
    engine::Node* chaserNode = world.CreateNode("Chaser");
    auto* chaser = chaserNode->Add<EnemyController>();
    chaser->pointZNear = -3;
    chaser->pointZFar = -12;
    engine::Node* mesh = world.CreateNode("Mesh", chaserNode);
    Modules::distanceEnemy = 1;
    Frame();
    chaser->ReStart(false);
    Frames(12);  // the replay queue fills

    std::vector<float> heroX, chaserX;
    Hero().MoveRight(true);
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        heroX.push_back(HeroAt().x);
        chaserX.push_back(chaserNode->Position().x);
    }
    // Starts at 9 because earlier chaser samples answer to hero positions from before the
    // recording. Chaser sample 9 matches hero sample 0, and sample 29 matches sample 20.
    for (size_t frame = 9; frame < heroX.size(); ++frame) EXPECT_FLOAT_EQ(chaserX[frame], heroX[frame - 9]) << frame;
    EXPECT_FLOAT_EQ(chaserX.back(), kLane);

    Modules::distanceEnemy = 2;
    // The mesh is hidden only on arrival at the far point, hence the check of z = -12 on the very
    // frame it disappears.
    ASSERT_GT(FramesUntil([&] { return !mesh->ActiveSelf(); }), 0);
    EXPECT_FLOAT_EQ(chaserNode->Position().z, -12);
    Modules::distanceEnemy = 1;
    Frame();
    EXPECT_TRUE(mesh->ActiveSelf());  // shown as soon as he closes in
}

TEST_F(HeroRunTest, TheTutorialForgivesStumbles) {
    Modules::gameGuide = "YES";
    Hero().ColliderObjectSlowSpeed(0.5f);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    // A forgiven stumble is silent too: no pulse, no slowdown and no step closer for the chaser.
    EXPECT_TRUE(vibration.pulses.empty());
}

// --- the camera and the magnet ---------------------------------------------------------------------------------------

TEST_F(HeroRunTest, TheCameraFollowsAndStaysARotationThroughAFlightsClimb) {
    engine::Node* view = world.CreateNode("MainCamera");
    auto* camera = view->Add<CameraController>();
    camera->originPoint = {0, 6, -8};
    camera->originAngle = {15, 0, 0};
    Seconds(0.2f);
    ASSERT_TRUE(camera->mesStartFollow);

    Modules::useRocket = true;
    Hero().speedJumpRocket = 12;
    Hero().JumpHero(false);
    // With the rocket flag on, the same jump call aims at height 20 instead of five above the
    // ground.
    EXPECT_FLOAT_EQ(Hero().maxHeightJump, 20);
    float peak = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        // A quaternion is a pure rotation only at length 1. Checking each frame catches a drift
        // that builds up, and the fatal check stops at the first bad frame.
        ASSERT_NEAR(glm::length(view->Rotation()), 1, 1e-4f) << frame;
        peak = std::max(peak, HeroAt().y);
    }
    // The peak is the highest point of all 90 frames, so going past 20 fails just as falling short
    // does.
    EXPECT_NEAR(peak, 20, 0.01f);
    EXPECT_GT(view->Position().y, 15);  // it climbed with him
}

TEST_F(HeroRunTest, AFastPulledCoinIsCreditedOnceInsteadOfCirclingTheHero) {
    engine::Node* magnet = world.CreateNode("Magnet", hero);
    magnet->SetLocalPosition({0, 1, 0});
    auto* attractor = magnet->Add<MagnetController>();
    // From 8 units ahead the coin goes to 3, and another full step would carry it 2 units past the
    // magnet. Arrival therefore has to be recognised although the coin need not land on the spot.
    attractor->speedMove = 300;  // five units a frame

    engine::Node* piece = world.CreateNode("Piece");
    engine::Node* coin = AddBox("Coin", {0, 1, 8}, {1, 1, 0.2f}, true);
    coin->SetParent(piece, false);
    auto* item = coin->Add<ItemInformation>();
    item->startNow = true;
    world.CreateNode("Model", coin);

    const int frames = FramesUntil([&] { return Modules::coinPlayer > 0; }, 60);
    ASSERT_GT(frames, 0);
    // Further frames after the first credit give a second one the chance to show up.
    Frames(10);
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_FALSE(item->startNow);  // reset for the piece's reuse
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(coin->Parent(), piece);
    // With the pulling component gone, nothing drags the coin along when its piece is used again.
    EXPECT_EQ(coin->Get<MoveToMagnet>(), nullptr);
}

}  // namespace
}  // namespace quorvane::test
