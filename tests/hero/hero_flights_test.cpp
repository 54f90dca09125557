// The hero's flights in a small run: the balloon's whole flight, a drop that misses the ground, the clip that
// carries a flight, the ends of a stretch, the bag hand-over a flight refuses, and a drone's visit.
#include <gtest/gtest.h>

#include "engine/audio/sound_clip.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "hero/bag_controller.h"
#include "hero/drone_controller.h"
#include "hero_fixture.h"

namespace quorvane::test {
namespace {

// Drives the hero and a drone through scripted situations frame by frame and checks the state they
// end in. HeroTest supplies the world, the rig and the frame loop; the fixtures here add short
// flight settings, a count of game overs, and a drone under its container. A test puts the global
// Modules state and the controllers into a situation, runs frames until a condition holds or a
// fixed time has passed, then reads the results back. Much of that state is static, so the order
// of set-up and clean-up matters.
class HeroFlightTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        heroHooks.handleGameOver = [this] { ++gameOvers; };
        // This local hides the fixture's member of the same name: below it, `hero` means the
        // controller, not the node.
        HeroController& hero = Hero();
        // The rig's states stand in for the flight clips: a take-off and a landing that end, a hover that loops.
        hero.aniMoveUp = "Jump";
        hero.aniDriver = "Run";
        hero.aniMoveDown = "Jump";
        hero.balloonHeight = 6;
        hero.speedBalloonFly = 5;
        hero.timeFlying = 0.5f;
    }

    int gameOvers = 0;
};

TEST_F(HeroFlightTest, ABalloonLiftsTheHeroHoversAndDropsHimBackIntoPlay) {
    Hero().StartBalloon(0);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::balloonUp);

    // FramesUntil returns -1 when the limit runs out, so the check for more than 0 fails on a
    // timeout. It is an ASSERT because the later checks mean nothing if the hover was not reached.
    ASSERT_GT(FramesUntil([&] { return Hero().isFlying; }, 300), 0);
    EXPECT_FLOAT_EQ(HeroAt().y, 6);
    EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::balloonDriver);

    ASSERT_GT(FramesUntil([&] { return Hero().checkFalling; }, 120), 0);
    ASSERT_GT(FramesUntil([&] { return Modules::statusGame == StatusGame::play; }, 300), 0);
    EXPECT_NEAR(HeroAt().y, 0, 0.1f);
    EXPECT_FALSE(Hero().mesFlyBalloon);
    EXPECT_TRUE(IsRunKind(Hero().mesAniRunNow)) << static_cast<int>(Hero().mesAniRunNow);
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(HeroFlightTest, ADropFromAFlightThatMissesTheGroundEndsTheRunInsteadOfFallingForEver) {
    hero->SetPosition({0, 6, 0});
    // With the floor inactive there is nothing to land on. The flight state is set by hand because
    // this test starts at the drop, without calling StartBalloon.
    floor->SetActive(false);
    Modules::statusGame = StatusGame::flyScene;
    Hero().SetFallBalloon();
    // The limit is 600 frames, ten seconds of play, so an endless fall fails the test instead of
    // hanging it.
    ASSERT_GT(FramesUntil([&] { return gameOvers > 0; }, 60 * 10), 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(HeroFlightTest, WhileAFlightsClipCarriesItNoOtherClipTakesItsPlace) {
    Hero().StartBalloon(0);
    ASSERT_EQ(Hero().mesAniRunNow, TypeAniRun::balloonUp);
    // A board's end or a hand-over would play a run or a bag clip here.
    Hero().CallAniNew("Run", TypeAniRun::runNormal, true, 1, 0, -1);
    Hero().CallAniNew("Jump", TypeAniRun::takeBag, false, 0.5f, 0, -1);
    EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::balloonUp);
    // The flight's own next clip does.
    Hero().CallAniNew("Run", TypeAniRun::balloonDriver, true, 1, 0, -1);
    // The clip name "Run" was refused above with the kind runNormal and is accepted here with
    // balloonDriver, so the kind decides, not the name.
    EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::balloonDriver);
}

TEST_F(HeroFlightTest, ACrashOnTheBonusRoadEndsTheStretchOnceAndDropsTheHeroBackAtLaneZero) {
    Modules::useBonus = true;
    hero->SetPosition({5, 0, 0});
    // Lanes are 5 units apart, so x = 5 is lane 1. Both lane numbers are set to match, which
    // leaves no lane change half done when the crash comes.
    Hero().numberLaneNew = Hero().numberLaneOld = 1;
    Hero().SetDownBonusRoad(1, 0.5f, true);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    Hero().SetDownBonusRoad(0, 0, true);  // a fall during the end changes nothing
    EXPECT_EQ(Hero().mesAniRunNow, TypeAniRun::dieBack);

    // 0.7 seconds is 42 frames, past the 0.5 passed to the first call, so the stretch has ended by
    // the time of the checks.
    Seconds(0.7f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_EQ(Hero().numberLaneNew, 0);
    EXPECT_FLOAT_EQ(HeroAt().x, 0);
    // Play resumes while the hero is still high in the air; he has not landed when these checks
    // run.
    EXPECT_GT(HeroAt().y, 10);
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(HeroFlightTest, TheEndOfAStretchBringsBackTheRunsMusicOrTheBagsWhileOneIsCarried) {
    world.CreateNode("View")->Add<engine::Camera>()->main = true;
    const ClipRef run = engine::SoundClip::FromSamples("run", 2, {0, 0});
    const ClipRef delivery = engine::SoundClip::FromSamples("delivery", 2, {0, 0});
    Modules::audioBackgrond = run;
    Modules::audioDeliveryBag = {delivery};
    ClipRef playing;
    // The hook keeps the last clip asked for. It is not cleared between the two passes, but they
    // expect different clips, so a leftover from the first cannot satisfy the second.
    heroHooks.playAudioClipLoop = [&](engine::Node&, const ClipRef& clip, bool) { playing = clip; };
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "with a bag" : "without a bag");
        // The end of a stretch clears useBonus, so each pass has to set the situation up again.
        Modules::useBonus = true;
        Modules::statusGame = StatusGame::play;
        Hero().useBag = carried;
        Hero().SetDownBonusRoad(1, 0.5f, true);
        Seconds(0.7f);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(playing, carried ? delivery : run);
    }
    // These fields are static and outlive the test, so the clips are let go here.
    Modules::audioBackgrond = nullptr;
    Modules::audioDeliveryBag.clear();
}

TEST_F(HeroFlightTest, ACourierArrivingDuringAFlightTurnsBackAndTheDistancePanelGoes) {
    engine::Node* hud = world.CreateNode("Bag");
    engine::Node* panel = world.CreateNode("Distance", hud);
    auto* label = world.CreateNode("Km", panel)->Add<engine::Label>();
    auto* bag = hud->Add<BagController>();
    bag->textLeftKm = label;
    Frame();
    // The running state and the visible panel are set by hand, so the later checks for cooldown
    // and a hidden panel see a real change.
    bag->stateBag = StateBag::runPlay;
    panel->SetActive(true);

    engine::Node* courier = world.CreateNode("Courier");
    courier->SetPosition({0, 0, -10});
    auto* giver = courier->Add<HeroGiveBag>();
    giver->CallStart(*hud);
    // The flight begins after CallStart, so the courier is already on his way when he has to turn
    // back.
    Modules::statusGame = StatusGame::flyScene;
    Frames(3);
    EXPECT_FALSE(giver->runForward);
    EXPECT_EQ(bag->stateBag, StateBag::cooldown);
    // ActiveSelf reads the panel's own flag, so an inactive parent could not make this pass.
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(Hero().useBag);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

class DroneTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        container = world.CreateNode("Drones");
        Modules::containFlyCam = container;
        drone = world.CreateNode("Drone", container);
        fly = drone->Add<FlyCamController>();
        fly->catchPlayer = true;
        fly->percentDropTrap = 0;
        Frame();
    }
    void TearDown() override {
        // Both globals refer to nodes of this fixture's world, so they are cleared before the base
        // TearDown destroys that world's nodes.
        Modules::containFlyCam = nullptr;
        Modules::flyCamNow = nullptr;
        HeroTest::TearDown();
    }

    engine::Node* container = nullptr;
    engine::Node* drone = nullptr;
    FlyCamController* fly = nullptr;
};

TEST_F(DroneTest, AVisitFliesInFromBehindAndHoversAheadOverALaneWithGround) {
    fly->StartFlyCam(3, 3);
    EXPECT_EQ(Modules::flyCamNow.Get(), drone);
    EXPECT_FLOAT_EQ(drone->Position().z, -20);
    ASSERT_GT(FramesUntil([&] { return fly->stateFlyCam == StateFlyCam::stayHere; }, 120), 0);
    EXPECT_FLOAT_EQ(drone->Position().z, 20);
    // The test does not fix which lane the drone picks. It takes laneNow from the drone and checks
    // that x agrees with it, 5 units to a lane.
    EXPECT_NEAR(drone->Position().x, 5.0f * fly->laneNow, 1e-4f);
    EXPECT_FALSE(Modules::flyCamGoOut);
}

TEST_F(DroneTest, AtGameOverAHoveringDroneLeavesFastForGoodAndCannotBeCaught) {
    fly->StartFlyCam(3, 3);
    ASSERT_GT(FramesUntil([&] { return fly->stateFlyCam == StateFlyCam::stayHere; }, 120), 0);
    Modules::statusGame = StatusGame::over;
    Frame();
    EXPECT_EQ(fly->stateFlyCam, StateFlyCam::goOut);
    EXPECT_FALSE(fly->comeBack);
    EXPECT_FALSE(Modules::flyCamGoOut);
    // From z 20 to z -20 at 10 units a second.
    const int frames = FramesUntil([&] { return !drone->ActiveSelf(); }, 600);
    // 40 units at 10 a second take 4 seconds, or 240 frames, and the tolerance allows about 6
    // frames either way. A timeout would give -1 and fail here too.
    EXPECT_NEAR(frames / 60.0f, 4.0f, 0.1f);
}

}  // namespace
}  // namespace quorvane::test
