// Enter and exit reports: balanced when a collider goes away, ordered, and carrying the patch whose mean tells
// what kind of hit it was.
#include "physics_fixture.h"

namespace engine::test {
namespace {

using Contacts = PhysicsTest;

// The hero stands on a floor inside a trigger zone; then one of them goes away while touching.
TEST_F(Contacts, EveryEnterGetsItsExitWhenTheOtherSideGoesAway) {
    enum class How { Deactivate, Disable, Remove, Destroy, Reactivate };
    const struct {
        const char* name;
        How how;
        bool otherHearsExit;  ///< The side that went away, when it can still hear.
    } cases[] = {
        {"node deactivated", How::Deactivate, false},
        {"collider disabled", How::Disable, true},
        {"collider removed", How::Remove, true},
        {"node destroyed", How::Destroy, false},
        {"node reactivated at once", How::Reactivate, true},
    };
    for (const auto& c : cases) {
        for (const bool trigger : {false, true}) {
            world.DestroyAll();
            Node* floor = AddBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
            Node* zone = AddBox("Zone", {0, 1, 0}, {4, 4, 4}, true);
            Node* hero = AddHero({0, 0, 0});
            Step(3);
            const char* enter = trigger ? "trigger enter" : "contact enter";
            const char* exit = trigger ? "trigger exit" : "contact exit";
            const std::string name = trigger ? "Zone" : "Floor";
            Node* target = trigger ? zone : floor;
            ASSERT_EQ(Log(hero).Count(enter, name), 1) << c.name;
            Recorder* other = &Log(target);

            switch (c.how) {
                case How::Deactivate:
                    target->SetActive(false);
                    break;
                case How::Disable:
                    target->Get<BoxCollider>()->SetEnabled(false);
                    break;
                case How::Remove:
                    target->RemoveComponent(target->Get<BoxCollider>());
                    break;
                case How::Destroy:
                    world.Destroy(target);
                    other = nullptr;
                    break;
                case How::Reactivate:
                    target->SetActive(false);
                    target->SetActive(true);
                    break;
            }
            Step(2);
            const std::string label = std::string(c.name) + (trigger ? ", trigger" : ", floor");
            const int again = c.how == How::Reactivate ? 1 : 0;
            EXPECT_EQ(Log(hero).Count(enter), 1 + again) << label;
            EXPECT_EQ(Log(hero).Count(exit), 1) << label;
            if (c.how == How::Destroy) {
                EXPECT_EQ(Log(hero).Last(exit)->other, "(gone)") << label;
            } else {
                EXPECT_EQ(other->Count(exit), c.otherHearsExit ? 1 : 0) << label;
            }
        }
    }
}

TEST_F(Contacts, ExitsComeBeforeEntersWithinAStep) {
    AddBox("Left", {-10, 1, 0}, {4, 4, 4}, true);
    AddBox("Right", {10, 1, 0}, {4, 4, 4}, true);
    Node* hero = AddHero({-10, 0, 0});
    hero->Get<Body>()->useGravity = false;
    Step();
    hero->SetPosition({10, 0, 0});
    hero->Get<Body>()->MarkPlaced();
    Step();
    const auto& log = Log(hero).log;
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].what + " " + log[1].other, "trigger exit Left");
    EXPECT_EQ(log[2].what + " " + log[2].other, "trigger enter Right");
}

// The mean of a contact's points, in the space of the hero's box (a unit box there), says where it was hit.
TEST_F(Contacts, ThePatchMeanTellsWhereTheHeroWasHit) {
    const struct {
        const char* name;
        Vec3 position, size;  ///< The obstacle, first 12 ahead (or, for a landing, under the hero 3 below).
        Vec3 heroMoves;       ///< What the game does to the hero after the first step.
        Vec3 mean;            ///< Expected, within 0.02.
        size_t corners;
    } cases[] = {
        {"landing", {0, -3.5f, 0}, {6, 1, 6}, {0, 0, 0}, {0, -0.5f, 0}, 4},
        {"head on", {0, 1, 12}, {4, 4, 1}, {0, 0, 0}, {0, 0, 0.5f}, 4},
        {"grazing the right side", {1, 1, 12}, {1.2f, 4, 1}, {0, 0, 0}, {0.45f, 0, 0.5f}, 4},
        {"a low block", {0, 0.25f, 12}, {4, 0.5f, 1}, {0, 0, 0}, {0, -0.375f, 0.5f}, 4},
        {"side step into a wall", {-2, 1, 0}, {1, 4, 4}, {-3, 0, 0}, {-0.5f, 0, 0}, 4},
    };
    for (const auto& c : cases) {
        world.DestroyAll();
        const bool landing = c.position.y < 0;
        Node* hero = AddHero({0, 0, 0});
        hero->Get<Body>()->useGravity = landing;
        hero->Get<Body>()->lockZ = true;
        Node* obstacle = AddBox("Obstacle", c.position, c.size);
        Step();
        hero->Translate(c.heroMoves);
        for (int i = 0; i < 150 && Log(hero).Count("contact enter") == 0; ++i) {
            if (!landing) obstacle->Translate({0, 0, -0.7f});
            Step();
        }
        const Recorder::Entry* hit = Log(hero).Last("contact enter");
        ASSERT_NE(hit, nullptr) << c.name;
        const Contact& contact = hit->contact;
        EXPECT_EQ(contact.points.size(), c.corners) << c.name;
        Vec3 mean(0);
        for (const Vec3& p : contact.points) mean += p;
        mean /= static_cast<float>(contact.points.size());
        EXPECT_LT(glm::length(mean - contact.point), 1e-5f) << c.name;
        const Vec3 local = hero->Find("HeroBox")->InverseTransformPoint(contact.point);
        EXPECT_LT(glm::length(local - c.mean), 0.01f)
            << c.name << ": " << local.x << ", " << local.y << ", " << local.z;
        EXPECT_EQ(Log(obstacle).Last("contact enter")->contact.point, contact.point) << c.name;
    }
}

}  // namespace
}  // namespace engine::test
