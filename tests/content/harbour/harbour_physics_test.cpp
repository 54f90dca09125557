// The props meet a runner as they look: a runner's body, the game's 1 x 2 x 1 box (1 x 1 x 1 while rolling),
// runs at them along the track under real physics, and is stopped, let through or carried up.
#include "app/game.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/template.h"
#include "harbour_content.h"

namespace harbour_test {
namespace {

using engine::Vec3;

constexpr float kRunSpeed = 20;  ///< Units a second toward the prop.
constexpr int kSteps = 50;       ///< One second of physics steps: the runner covers 20 units.
constexpr float kPropAt = 10;    ///< Where the prop's middle stands, ahead of the runner's start.

struct RunEnd {
    float z = 0;  ///< Where the runner's feet ended.
    float y = 0;
};

/// A floor, the prop (and what stands behind it), and a runner of `height` who runs at it for a second.
RunEnd RunAt(const std::vector<std::pair<std::string, float>>& props, float height) {
    engine::World world;
    engine::PhysicsWorld physics(world);
    engine::Node* floor = world.CreateNode("Floor");
    floor->SetLocalPosition({0, -0.5f, 50});
    floor->SetLocalScale({15, 1, 200});
    floor->Add<engine::BoxCollider>();
    for (const auto& [prop, z] : props) {
        engine::Node* place = world.CreateNode(prop);
        place->SetLocalPosition({0, 0, z});
        engine::Instantiate(world, "models/props/" + prop, place);
    }

    engine::Node* runner = world.CreateNode("Runner");
    auto* body = runner->Add<engine::Body>();
    engine::Node* box = world.CreateNode("Box", runner);
    box->SetLocalPosition({0, height / 2, 0});
    box->SetLocalScale({1, height, 1});
    box->Add<engine::BoxCollider>();

    for (int done = 0; done < kSteps;) {
        const int due = world.BeginFrame();
        for (int i = 0; i < due && done < kSteps; ++i, ++done) {
            const Vec3 v = body->Velocity();
            body->SetVelocity({0, v.y, kRunSpeed});
            world.BeginPhysicsStep();
            world.RunPhysicsStep();
            physics.PhysicsStep(world, static_cast<float>(engine::Time::kPhysicsStep));
            world.EndPhysicsStep();
        }
        world.RunFrameEnd();
        world.FinishFrame();
    }
    const Vec3 p = runner->LocalPosition();
    return {p.z, p.y};
}

TEST_F(HarbourContent, PropsStopPassOrCarryTheRunnerAsTheyLook) {
    constexpr float kStanding = 2, kRolling = 1, kRoof = 4.4f;
    const float rampEnd = kPropAt + 5;
    const struct {
        const char* what;
        std::vector<std::pair<std::string, float>> props;
        float height;
        bool through;
        float lowest;  ///< Where the runner's feet may be at the end: on the ground, or on or over the roof.
    } cases[] = {
        {"a low barrier stops a runner who doesn't jump", {{"barrier_low", kPropAt}}, kStanding, false, 0},
        {"a high barrier stops a standing runner", {{"barrier_high", kPropAt}}, kStanding, false, 0},
        {"a high barrier lets a rolling runner under", {{"barrier_high", kPropAt}}, kRolling, true, 0},
        {"a wall stops a runner", {{"barrier_wall", kPropAt}}, kStanding, false, 0},
        {"a buffer stop stops a runner", {{"buffer_stop", kPropAt}}, kStanding, false, 0},
        {"a standing train stops a runner", {{"train_standing_1", kPropAt + 6}}, kStanding, false, 0},
        {"a ramp carries a runner up over the train behind it",
         {{"ramp", kPropAt}, {"train_standing_1", rampEnd + 6}},
         kStanding,
         true,
         kRoof},
    };
    for (const auto& c : cases) {
        const RunEnd run = RunAt(c.props, c.height);
        if (c.through)
            EXPECT_GT(run.z, kPropAt + 1) << c.what;
        else
            EXPECT_LT(run.z, kPropAt - 0.3f) << c.what;
        if (c.lowest > 0)
            EXPECT_GT(run.y, c.lowest - 0.1f) << c.what;
        else
            EXPECT_NEAR(run.y, 0, 0.1f) << c.what;
    }
}

}  // namespace
}  // namespace harbour_test
