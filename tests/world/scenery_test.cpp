/*
 * Checks the moving and changing scenery around the track: aircraft and their controller, signals,
 * props, particle yaw, height fog and the bend of the world. The tests on components build one on
 * a bare node, fill its fields by hand and then either step frames or call its methods directly.
 * Game state goes in through the static fields of `Modules`, which must be set before the call
 * that reads them. Results are read back from node activity, positions, tints and the bend's
 * values.
 */
#include "world/scenery.h"
#include "engine/render/environment.h"
#include "world/aircraft.h"
#include "world/sky_and_air.h"
#include "world_fixture.h"

namespace quorvane::test {
namespace {

class Scenery : public WorldTest {
protected:
    template <class T>
    T& Make(const char* name) {
        return *world.CreateNode(name)->Add<T>();
    }

    /// A look node: a mesh renderer whose tint is its colour.
    MaterialRef Look(const char* name, engine::Color color) {
        auto& renderer = Make<engine::MeshRenderer>(name);
        renderer.tint = color;
        return &renderer.GetNode();
    }

    // Steps 60 frames for a second; the added half rounds to the nearest frame instead of cutting
    // the fraction off.
    void RunSeconds(float seconds) { StepFrames(world, static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(Scenery, AnAircraftEndsAtItsEndPointHoweverFastItFlies) {
    const struct {
        const char* what;
        float speed;
    } cases[] = {{"at its base speed", 20}, {"faster than its arrival distance a frame", 900}};
    for (const auto& c : cases) {
        auto& plane = Make<PlaneFly>("Plane");
        plane.speedStandar = c.speed;
        plane.listPath = {{{-40, 30, 200}, {40, 30, 120}, false}};
        plane.CallStart();
        // The path runs from (-40, 30, 200) to (40, 30, 120), so the route is about 113 long: some
        // 5.7 s at speed 20 and 0.13 s at 900. The extra half second leaves room for the arrival.
        const float route = glm::length(engine::Vec3(80, 0, -80));
        RunSeconds(route / c.speed + 0.5f);
        EXPECT_FALSE(plane.startFly) << c.what;
        EXPECT_FALSE(plane.GetNode().ActiveSelf()) << c.what;
        // The plane may stop up to one frame's travel from the end, plus 1: about 1.33 at speed
        // 20, and 16 at speed 900, where a single frame covers 15.
        EXPECT_LT(glm::length(plane.GetNode().Position() - engine::Vec3(40, 30, 120)), c.speed / 60 + 1) << c.what;
    }
}

TEST_F(Scenery, AnAircraftThatFollowsTheWorldIsFasterInARunThanInTheMenu) {
    auto& plane = Make<PlaneFly>("Plane");
    plane.listPath = {{{0, 30, 300}, {0, 30, -100}, true}};
    plane.CallStart();
    // Set before both checks, so the same value adds nothing in the menu and 15 to the speed in
    // play.
    Modules::speedGameNow = 1.5f;
    Modules::statusGame = StatusGame::menu;
    EXPECT_FLOAT_EQ(plane.Speed(), 20);
    Modules::statusGame = StatusGame::play;
    EXPECT_FLOAT_EQ(plane.Speed(), 35);
}

TEST_F(Scenery, TheControllerWakesOnlyRestingAircraftAndNoneInTheTemple) {
    auto& controller = Make<PlaneController>("Camera");
    auto& a = Make<PlaneFly>("A");
    auto& b = Make<PlaneFly>("B");
    for (PlaneFly* plane : {&a, &b}) {
        plane->listPath = {{{0, 30, 300}, {0, 30, 250}, false}};
        // The controller wakes only planes whose nodes are inactive, so both are put to rest
        // before they are listed.
        plane->GetNode().SetActive(false);
        controller.listPlane.emplace_back(&plane->GetNode());
    }
    Modules::useTemple = true;
    controller.CallPlane();
    EXPECT_FALSE(a.GetNode().ActiveSelf() || b.GetNode().ActiveSelf());
    Modules::useTemple = false;
    // No frame is stepped between these calls, so a plane woken by one of them can't finish its
    // flight and rest again before the next.
    controller.CallPlane();
    controller.CallPlane();
    controller.CallPlane();  // both already fly: nothing more to wake
    EXPECT_TRUE(a.GetNode().ActiveSelf() && b.GetNode().ActiveSelf());
    controller.RemoveAllPlane();
    EXPECT_FALSE(a.GetNode().ActiveSelf() || b.GetNode().ActiveSelf());
}

TEST_F(Scenery, ASignalRunsRedGreenAndYellowWhenItHasOne) {
    for (const bool yellow : {false, true}) {
        auto& signal = Make<ChangeLightFence>("Signal");
        signal.GetNode().Add<engine::MeshRenderer>();
        signal.lightRed = Look("Red", {1, 0, 0, 1});
        signal.lightGreen = Look("Green", {0, 1, 0, 1});
        if (yellow) signal.lightYellow = Look("Yellow", {1, 1, 0, 1});
        // The first frame lets the signal start. It then stands at red, which is why the first
        // change below gives green.
        StepFrame(world);
        std::vector<engine::Color> seen;
        for (int i = 0; i < 4; ++i) {
            // Dropping the pending timer of this name leaves the loop as the only source of
            // changes, one for each pass.
            signal.CancelTimer("UpdateNewLight");
            signal.UpdateNewLight();
            seen.push_back(signal.GetNode().Get<engine::MeshRenderer>()->tint);
        }
        // Four changes go once round the cycle of three colours and back to green, or twice round
        // the cycle of two.
        const std::vector<engine::Color> expected =
            yellow ? std::vector<engine::Color>{{0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}}
                   : std::vector<engine::Color>{{0, 1, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
        EXPECT_EQ(seen, expected) << (yellow ? "with yellow" : "without yellow");
    }
}

TEST_F(Scenery, APropShowsOneLookAtATimeStartingWithTheSecond) {
    auto& prop = Make<ChangeMesh>("Prop");
    for (const char* name : {"A", "B", "C"}) prop.listMesh.emplace_back(world.CreateNode(name, &prop.GetNode()));
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        prop.ChangeMeshNow();
        // Every visible look adds its letter, so two shown at once would make the string longer
        // than the four letters expected.
        for (size_t j = 0; j < prop.listMesh.size(); ++j)
            if (prop.listMesh[j]->ActiveSelf()) shown += prop.listMesh[j]->name;
    }
    EXPECT_EQ(shown, "BCAB");
}

TEST(ParticleYaw, FollowsTheScreensShapeWithinItsLimits) {
    // The first two cases fix the slope: 0.4 more aspect turns the yaw by 10 degrees. Carried on,
    // the line would give -80 at 3.0 and -150 at 0.2, but the limits hold it at -110 and -145.
    const struct { float aspect, yaw; } cases[] = {{480.0f / 800.0f, -140}, {1.0f, -130}, {3.0f, -110}, {0.2f, -145}};
    for (const auto& c : cases) EXPECT_NEAR(ParticleYawForAspect(c.aspect, 15), c.yaw, 1e-3f) << c.aspect;
}

TEST_F(Scenery, TheFlightFogClosesInAsTheHeroClimbs) {
    auto& fog = Make<ChangeHeightFog>("Camera");
    // Both distances shrink evenly towards zero at height 50, so 25 halves 70 and 130 to 35 and
    // 65. The end stops at 30, which keeps some depth of fog at 50 and above.
    const struct { float height, start, end; } cases[] = {{0, 70, 130}, {25, 35, 65}, {50, 0, 30}, {100, 0, 30}};
    for (const auto& c : cases) {
        const auto [start, end] = fog.FogAtHeight(c.height);
        EXPECT_FLOAT_EQ(start, c.start) << "at height " << c.height;
        EXPECT_FLOAT_EQ(end, c.end) << "at height " << c.height;
    }
}

TEST_F(Scenery, TheBendDriftsWithinItsLimitsAndStandsWithoutThem) {
    auto& drift = Make<CurvedController>("Bend");
    auto* bend = drift.GetNode().Add<engine::WorldBend>();
    // Zeroed so that any value found later is the work of `Drift`.
    bend->x = bend->y = bend->biasX = bend->biasY = 0;
    Modules::speedGame = 1;
    for (int i = 0; i < 500; ++i) drift.Drift();
    EXPECT_EQ(bend->x, 0);
    EXPECT_EQ(bend->biasY, 0);

    drift.minXBend = -0.002f;
    drift.maxXBend = 0.002f;
    float lowest = 0, highest = 0;
    // Enough steps for the bend to reach both limits. The extremes must equal them, so it has to
    // touch each limit and never pass it, while y, still without limits, stays put.
    for (int i = 0; i < 5000; ++i) {
        drift.Drift();
        lowest = std::min(lowest, bend->x);
        highest = std::max(highest, bend->x);
    }
    EXPECT_FLOAT_EQ(lowest, -0.002f);
    EXPECT_FLOAT_EQ(highest, 0.002f);
    EXPECT_EQ(bend->y, 0);
}

}  // namespace
}  // namespace quorvane::test
