// The body's motion: gravity, the game's own moves, fast and placed colliders, ramps, roofs, resizing, and
// identical runs.
#include <cmath>

#include "physics_fixture.h"

namespace engine::test {
namespace {

using BodyMotion = PhysicsTest;

Body& BodyOf(Node* hero) { return *hero->Get<Body>(); }

TEST_F(BodyMotion, FallsUnderGravityAndStopsOnTheFloor) {
    Node* floor = AddBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Node* hero = AddHero({0, 3, 0});
    Step(120);
    EXPECT_NEAR(hero->Position().y, 0, 1e-4f);
    EXPECT_EQ(BodyOf(hero).Velocity(), Vec3(0));
    EXPECT_EQ(Log(hero).Count("contact enter", "Floor"), 1);
    EXPECT_EQ(Log(floor).Count("contact enter", "HeroBox"), 1);
    EXPECT_EQ(Log(hero).Count("contact exit"), 0);
}

TEST_F(BodyMotion, SleepHoldsItInTheAirUntilWokenOrGivenAVelocity) {
    Node* hero = AddHero({0, 5, 0});
    Step();
    BodyOf(hero).Sleep();
    const float held = hero->Position().y;
    Step(10);
    EXPECT_EQ(hero->Position().y, held);
    BodyOf(hero).SetVelocity({0, 10, 0});
    Step();
    EXPECT_GT(hero->Position().y, held);
    EXPECT_FALSE(BodyOf(hero).Sleeping());
}

TEST_F(BodyMotion, TheGameMovingItIntoAWallStopsItAtTheWall) {
    AddBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Node* wall = AddBox("Wall", {3, 2, 0}, {1, 4, 4});
    Node* hero = AddHero({0, 0, 0});
    Step();
    hero->Translate({10, 0, 0});  // one lane change in a single frame: must not jump past the wall
    Step();
    EXPECT_NEAR(hero->Position().x, 2, 1e-4f);
    ASSERT_EQ(Log(hero).Count("contact enter", "Wall"), 1);
    EXPECT_EQ(Log(hero).Last("contact enter")->contact.normal, Vec3(-1, 0, 0));
    EXPECT_EQ(Log(wall).Last("contact enter")->contact.normal, Vec3(1, 0, 0));
}

// A thin box crossing the body's place in one step, 15 units a step, is found on the way.
TEST_F(BodyMotion, FastBoxesNeverPassThroughUnreported) {
    const struct {
        const char* name;
        bool trigger, kinematic, lockZ, pushed;
    } cases[] = {
        {"trigger, body free", true, false, false, false},   {"trigger, body kinematic", true, true, false, false},
        {"wall, body kinematic", false, true, false, false}, {"wall, body held along z", false, false, true, false},
        {"wall, body free", false, false, false, true},
    };
    for (const auto& c : cases) {
        world.DestroyAll();
        Node* hero = AddHero({0, 0, 0});
        BodyOf(hero).useGravity = false;
        BodyOf(hero).isKinematic = c.kinematic;
        BodyOf(hero).lockZ = c.lockZ;
        Node* box = AddBox("Fast", {0, 1, 31}, {4, 4, 0.1f}, c.trigger);
        Step();
        for (int i = 0; i < 6; ++i) {
            box->Translate({0, 0, -15});
            Step();
            if (c.pushed) {
                ASSERT_LE(hero->Position().z, box->Position().z) << c.name << ": it went through";
            }
        }

        const char* enter = c.trigger ? "trigger enter" : "contact enter";
        const char* exit = c.trigger ? "trigger exit" : "contact exit";
        EXPECT_EQ(Log(hero).Count(enter, "Fast"), 1) << c.name;
        EXPECT_EQ(Log(box).Count(enter, "HeroBox"), 1) << c.name;
        EXPECT_EQ(Log(hero).Count(exit), c.pushed ? 0 : 1) << c.name;
        EXPECT_EQ(hero->Position().z != 0, c.pushed) << c.name;
    }
}

// Putting a collider (or the body) somewhere new in one go is a jump: nothing on the way is touched.
TEST_F(BodyMotion, PlacedOrReactivatedThingsAppearWithoutSweeping) {
    enum class How { Moved, Marked, PieceMarked, Reactivated, ReEnabled, HeroMarked };
    const struct {
        const char* name;
        How how;
        bool touches;
    } cases[] = {
        {"moved (control)", How::Moved, true},
        {"marked as placed", How::Marked, false},
        {"its piece marked as placed", How::PieceMarked, false},
        {"node deactivated, moved, activated", How::Reactivated, false},
        {"collider disabled, moved, enabled", How::ReEnabled, false},
        {"the hero marked as placed past it", How::HeroMarked, false},
    };
    for (const auto& c : cases) {
        world.DestroyAll();
        Node* hero = AddHero({0, 0, 0});
        BodyOf(hero).useGravity = false;
        Node* piece = world.CreateNode("Piece");
        Node* wall = AddBox("Wall", {0, 1, 20}, {4, 4, 0.5f}, false, piece);
        Step();

        switch (c.how) {
            case How::Moved:
                wall->Translate({0, 0, -40});
                break;
            case How::Marked:
                wall->Translate({0, 0, -40});
                wall->Get<BoxCollider>()->MarkPlaced();
                break;
            case How::PieceMarked:
                piece->Translate({0, 0, -40});
                MarkPlaced(*piece);
                break;
            case How::Reactivated:
                wall->SetActive(false);
                wall->Translate({0, 0, -40});
                wall->SetActive(true);
                break;
            case How::ReEnabled:
                wall->Get<BoxCollider>()->SetEnabled(false);
                wall->Translate({0, 0, -40});
                wall->Get<BoxCollider>()->SetEnabled(true);
                break;
            case How::HeroMarked:
                hero->Translate({0, 0, 40});
                BodyOf(hero).MarkPlaced();
                break;
        }
        Step(2);
        EXPECT_EQ(Log(hero).Count("contact enter", "Wall") > 0, c.touches) << c.name;
        if (!c.touches) {
            EXPECT_TRUE(Log(hero).log.empty()) << c.name;
        }
    }
}

// The train moves toward the hero at 40 units a second: a ramp up to its roof, then the long roof. The ramp's
// low edge is sunk into the floor, or sticks out of it by a little.
TEST_F(BodyMotion, RidesUpAMovingRampAndStandsStillOnTheRoof) {
    constexpr float kSlope = 20;  // degrees
    constexpr float kRampLength = 12, kThickness = 1, kPerStep = 40 * 0.02f, kRoofLength = 200;
    for (const float lowEdgeHeight : {-0.05f, 0.03f}) {
        world.DestroyAll();
        AddBox("Floor", {0, -0.5f, 0}, {20, 1, 400});
        Node* hero = AddHero({0, 0, 0});

        Node* train = world.CreateNode("Train");
        const Quat tilt = glm::angleAxis(glm::radians(-kSlope), Vec3(1, 0, 0));  // its far end up
        const Vec3 lowEdge = tilt * Vec3(0, kThickness / 2, -kRampLength / 2);
        const Vec3 highEdge = tilt * Vec3(0, kThickness / 2, kRampLength / 2);
        const Vec3 rampCentre{0, lowEdgeHeight - lowEdge.y, 4 - lowEdge.z};  // 4 ahead of the hero
        Node* ramp = AddBox("Ramp", rampCentre, {4, kThickness, kRampLength}, false, train);
        ramp->SetLocalRotation(tilt);
        const float roofTop = rampCentre.y + highEdge.y;
        AddBox("Roof", {0, roofTop - 0.5f, rampCentre.z + highEdge.z + kRoofLength / 2}, {4, 1, kRoofLength}, false,
               train);
        Step();

        float lowest = 1e9f, highest = -1e9f, previous = 0;
        bool climbing = true;
        for (int step = 1; step <= 160; ++step) {
            train->Translate({0, 0, -kPerStep});
            Step();
            const float y = hero->Position().y;
            if (step <= 20) climbing = climbing && y >= previous - 1e-4f;
            previous = y;
            if (step > 40) {
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
            ASSERT_NEAR(hero->Position().z, 0, 1e-3f) << lowEdgeHeight << ": pushed back at step " << step;
        }
        EXPECT_TRUE(climbing) << lowEdgeHeight;
        EXPECT_NEAR(lowest, roofTop, 0.02f) << lowEdgeHeight;
        EXPECT_LT(highest - lowest, 1e-3f) << lowEdgeHeight << ": jitter on the roof";
        EXPECT_EQ(Log(hero).Count("contact enter", "Ramp"), 1) << lowEdgeHeight;
        EXPECT_EQ(Log(hero).Count("contact enter", "Roof"), 1) << lowEdgeHeight;
        EXPECT_EQ(Log(hero).Count("contact exit", "Roof"), 0) << lowEdgeHeight;
    }
}

// Pieces laid end to end, moving toward the hero: their seams must not stop him, whether the next floor is flush,
// a little higher or a little lower, or the next wall car beside him is flush with the last.
TEST_F(BodyMotion, SeamsBetweenPiecesDoNotStopIt) {
    const struct {
        const char* name;
        float step;   ///< How much higher each next floor is.
        bool beside;  ///< The pieces are walls the hero leans on, not floors.
    } cases[] = {
        {"flush floors", 0, false},
        {"floors a hair higher", 0.01f, false},
        {"floors a hair lower", -0.01f, false},
        {"flush walls alongside", 0, true},
    };
    for (const auto& c : cases) {
        world.DestroyAll();
        Node* track = world.CreateNode("Track");
        if (c.beside) AddBox("Ground", {0, -0.5f, 0}, {10, 1, 400});
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Piece" + std::to_string(i);
            if (c.beside) {
                AddBox(name, {1, 1.5f, 5.0f + 10 * i}, {1, 3, 10}, false, track);  // its left face at x = 0.5
            } else {
                AddBox(name, {0, -0.5f + c.step * i, 5.0f + 10 * i}, {4, 1, 10}, false, track);
            }
        }
        Node* hero = AddHero({0, 0, 2});
        Step(2);
        for (int i = 0; i < 40; ++i) {
            track->Translate({0, 0, -0.8f});
            Step();
            ASSERT_NEAR(hero->Position().z, 2, 1e-4f) << c.name << " at step " << i;
        }
        EXPECT_NEAR(hero->Position().y, c.beside ? 0 : c.step * 3, 1e-3f) << c.name;  // on the last piece
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Log(hero).Count("contact enter", "Piece" + std::to_string(i)), 1) << c.name << " " << i;
    }
}

// A roll halves the hero's box (scale and offset, feet kept on the ground); a bar at head height then passes over.
TEST_F(BodyMotion, AHalvedBoxPassesUnderWhatTheFullOneHits) {
    for (const bool rolling : {false, true}) {
        world.DestroyAll();
        AddBox("Floor", {0, -0.5f, 0}, {20, 1, 200});
        Node* hero = AddHero({0, 0, 0});
        BodyOf(hero).lockZ = true;
        Node* bar = AddBox("Bar", {0, 1.7f, 10}, {4, 1, 1});
        Step(2);
        if (rolling) {
            Node* box = hero->Find("HeroBox");
            box->SetLocalScale({1, 1, 1});
            box->SetLocalPosition({0, 0.5f, 0});
        }
        for (int i = 0; i < 20; ++i) {
            bar->Translate({0, 0, -1});
            Step();
        }
        EXPECT_NEAR(hero->Position().y, 0, 1e-4f) << rolling;
        EXPECT_EQ(Log(hero).Count("contact enter", "Bar"), rolling ? 0 : 1) << rolling;
    }
}

// Two worlds given the same inputs move the body identically, to the last bit.
TEST(BodyDeterminism, TwoWorldsStepTheSame) {
    struct Run {
        World world;
        PhysicsWorld physics{world};
        Node* hero = nullptr;
        Node* train = nullptr;

        Run() {
            Node* floor = world.CreateNode("Floor");
            floor->SetLocalPosition({0, -0.5f, 0});
            floor->SetLocalScale({30, 1, 400});
            floor->Add<BoxCollider>();
            hero = world.CreateNode("Hero");
            hero->SetLocalPosition({0, 4, 0});
            hero->Add<Body>();
            Node* box = world.CreateNode("Box", hero);
            box->SetLocalPosition({0, 1, 0});
            box->SetLocalScale({1, 2, 1});
            box->Add<BoxCollider>();
            train = world.CreateNode("Train");
            for (int i = 0; i < 6; ++i) {
                Node* car = world.CreateNode("Car", train);
                car->SetLocalPosition({(i % 3 - 1) * 5.0f, 1.5f + i % 2, 30.0f + 14 * i});
                car->SetLocalScale({3, 3 + i % 2 * 2.0f, 12});
                car->SetLocalEuler({i % 2 ? -8.0f : 0.0f, 0, 0});
                car->Add<BoxCollider>();
            }
        }
        void Step(int i) {
            train->Translate({0, 0, -0.9f});
            if (i % 37 == 0) hero->Translate({i % 2 ? 5.0f : -5.0f, 0, 0});  // lane changes
            if (i % 53 == 0) hero->Get<Body>()->SetVelocity({0, 9, 0});      // jumps
            world.BeginFrame();
            world.BeginPhysicsStep();
            physics.PhysicsStep(world, 0.02f);
            world.EndPhysicsStep();
            world.FinishFrame();
        }
    };
    Run a, b;
    for (int i = 0; i < 400; ++i) {
        a.Step(i);
        b.Step(i);
        const Vec3 pa = a.hero->Position(), pb = b.hero->Position();
        ASSERT_TRUE(pa.x == pb.x && pa.y == pb.y && pa.z == pb.z) << "step " << i;
    }
}

}  // namespace
}  // namespace engine::test
