// Rays and sphere overlaps against what is active now.
#include <string>

#include "physics_fixture.h"

namespace engine::test {
namespace {

// A floor (top at 0), a thin trigger mist at 2, a crate on its own layer from 3 to 5, a box turned 45 degrees
// 10 to the right and one far below.
class Queries : public PhysicsTest {
protected:
    void SetUp() override {
        // Heights the tables rely on: the floor spans y -1 to 0, the mist 1.9 to 2.1, the crate 3
        // to 5. A ray straight down from y 10 therefore meets the crate at 5, the mist at 7.9 and
        // the floor at 10.
        AddBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
        AddBox("Mist", {0, 2, 0}, {4, 0.2f, 4}, true);
        AddBox("Crate", {0, 4, 0}, {2, 2, 2})->SetLayer(world.LayerIndex("Obstacles"));
        // Turned by 45 degrees, a 2 wide box points an edge at the origin, half a diagonal from
        // its centre, so a ray along x meets it at 10 - sqrt(2), about 8.59, and not at 9.
        AddBox("Turned", {10, 0.5f, 0}, {2, 2, 2})->SetLocalEuler({0, 45, 0});
        AddBox("Deep", {0, -800, 0}, {2, 2, 2});
    }
    uint32_t NoObstacles() { return ~PhysicsWorld::LayerBit(world.LayerIndex("Obstacles")); }
};

TEST_F(Queries, RaysHitTheNearestOnTheirLayersAndSkipWhatTheyStartIn) {
    constexpr float kAll = PhysicsWorld::kUnlimited;
    const struct {
        const char* name;
        Vec3 origin, direction;
        float maxDistance;
        bool noObstacles, hitTriggers;
        const char* hit;  ///< Null: nothing.
        // In world units whatever the direction's length: {0, -3, 0} still expects 5. Being 0.0005
        // under the floor's top counts as a hit at 0, while a full unit inside the crate skips it
        // and finds the mist at 4 - 2.1 = 1.9.
        float distance;
    } cases[] = {
        {"nearest", {0, 10, 0}, {0, -1, 0}, kAll, false, true, "Crate", 5},
        {"any length of direction", {0, 10, 0}, {0, -3, 0}, kAll, false, true, "Crate", 5},
        {"layer left out", {0, 10, 0}, {0, -1, 0}, kAll, true, true, "Mist", 7.9f},
        {"triggers left out", {0, 10, 0}, {0, -1, 0}, kAll, true, false, "Floor", 10},
        {"starting inside", {0, 4, 0}, {0, -1, 0}, kAll, false, true, "Mist", 1.9f},
        {"starting on a surface", {0, 0, 0}, {0, -1, 0}, kAll, false, true, "Floor", 0},
        {"starting a hair inside", {0, -0.0005f, 0}, {0, -1, 0}, kAll, false, true, "Floor", 0},
        {"leaving through a surface", {0, 5, 0}, {0, 1, 0}, kAll, false, true, nullptr, 0},
        {"too short", {0, 10, 0}, {0, -1, 0}, 4.9f, false, true, nullptr, 0},
        {"unlimited, from far below", {0, -150, 0}, {0, 1, 0}, kAll, false, true, "Floor", 149},
        {"a turned box", {0, 0.5f, 0}, {1, 0, 0}, kAll, false, true, "Turned", 10 - std::sqrt(2.0f)},
    };
    for (const auto& c : cases) {
        const auto hit = physics.Raycast(c.origin, c.direction, c.maxDistance,
                                         c.noObstacles ? NoObstacles() : PhysicsWorld::kAllLayers, c.hitTriggers);
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.name << " hit " << hit->node->name;
            continue;
        }
        // Stops the test on a miss, since the lines below dereference the hit.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->node->name, c.hit) << c.name;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
        EXPECT_LT(glm::length(hit->point - (c.origin + glm::normalize(c.direction) * c.distance)), 1e-3f) << c.name;
        // Only the sign matters, so the direction needs no normalizing: the normal must face back
        // along the ray.
        EXPECT_LT(glm::dot(hit->normal, c.direction), 0) << c.name;
    }
}

TEST_F(Queries, RaycastAllListsEveryHitNearestFirst) {
    std::string names;
    for (const RayHit& hit : physics.RaycastAll({0, 10, 0}, {0, -1, 0})) names += hit.node->name + " ";
    EXPECT_EQ(names, "Crate Mist Floor Deep ");
}

TEST_F(Queries, RaysSeeWhereThingsAreNowNotAtTheLastStep) {
    // Takes a step before the changes, so that a query answering from the last step's poses would
    // still report the old crate and floor.
    Step();
    world.Find("Crate")->SetLocalPosition({0, 7, 0});
    world.Find("Floor")->SetActive(false);
    std::string names;
    for (const RayHit& hit : physics.RaycastAll({0, 10, 0}, {0, -1, 0})) names += hit.node->name + " ";
    EXPECT_EQ(names, "Crate Mist Deep ");
    // The crate's centre is now at 7 and its top at 8, hence 10 - 8.
    EXPECT_NEAR(physics.Raycast({0, 10, 0}, {0, -1, 0})->distance, 2, 1e-5f);
}

TEST_F(Queries, SpheresFindWhatTheyTouch) {
    const struct {
        const char* name;
        Vec3 centre;
        float radius;
        bool noObstacles, hitTriggers;
        // Names in the order returned, each followed by a space, so order is compared too. "Just
        // reaching" spans y 2.05 to 2.95, between the mist's top and the crate's bottom. "Off a
        // corner" is 0.9 away on two axes, about 1.27 in all: beyond radius 1, although the
        // bounding boxes overlap.
        const char* found;
    } cases[] = {
        {"inside", {0, 4, 0}, 0.5f, false, true, "Crate "},
        {"just reaching", {0, 2.5f, 0}, 0.45f, false, true, "Mist "},
        {"triggers left out", {0, 2.5f, 0}, 0.45f, false, false, ""},
        {"layer left out", {0, 4, 0}, 0.5f, true, true, ""},
        {"off a corner", {1.9f, 5.9f, 0}, 1, false, true, ""},
        {"round everything near", {0, 0, 0}, 6, false, true, "Floor Mist Crate "},
    };
    for (const auto& c : cases) {
        std::string found;
        for (BoxCollider* collider : physics.OverlapSphere(
                 c.centre, c.radius, c.noObstacles ? NoObstacles() : PhysicsWorld::kAllLayers, c.hitTriggers))
            found += collider->GetNode().name + " ";
        EXPECT_EQ(found, c.found) << c.name;
    }
}

}  // namespace
}  // namespace engine::test
