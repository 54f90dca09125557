// Nobody falls through a floor or passes through an obstacle at top speed: a runner's body (the game's 1 x 2 x 1
// box) stands in a lane while each world's whole line of pieces scrolls toward him at top speed, as the track
// moves it, under real physics. He never ends below the floor, and every obstacle in his way is reported as a
// contact before it can get past him; once reported it is taken away (as a hoverboard clears what it hits),
// so that he meets the whole line.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/game.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "piece_line.h"
#include "state/modules.h"
#include "world/barrier_controller.h"

namespace pieces_test {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kTrackUnitsPerSpeed = 37;
constexpr float kBelowFloor = -0.05f;
constexpr float kLeadIn = 10;  ///< Floor under the runner before the line begins.

/// Remembers every solid the body touched.
class Touches : public engine::Component {
public:
    void OnContactEnter(const engine::Contact& contact) override {
        if (contact.node) touched.insert(contact.node.Get());
    }
    std::set<const Node*> touched;
};

constexpr float kGraze = 0.05f;  ///< Boxes that overlap by less than this only brush past.

bool Tilted(const Node& node) { return std::abs(node.WorldMatrix()[1].z) > 0.01f; }

const Node* ObstacleOf(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (n->Get<quorvane::BarrierController>()) return n;
    return nullptr;
}

void Solids(const Node& node, int terrain, std::vector<const Node*>& out) {
    if (const auto* c = node.Get<engine::BoxCollider>(); c && !c->isTrigger && node.Layer() != terrain)
        out.push_back(&node);
    for (const auto& child : node.Children()) Solids(*child, terrain, out);
}

class PieceRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() { quorvane::RegisterComponentTypes(); }
};

TEST_F(PieceRun, AtTopSpeedNobodyFallsThroughAFloorOrPassesThroughAnObstacle) {
    const float speed = quorvane::Modules::maxSpeedGame * kTrackUnitsPerSpeed;
    for (const auto& name : Worlds()) {
        const auto line = LineOf(name);
        std::vector<const Piece*> pieces;
        for (const auto& piece : line) pieces.push_back(&piece);
        for (int lane = -1; lane <= 1; ++lane) {
            engine::World world;
            engine::PhysicsWorld physics(world);
            Stretch stretch(world, pieces);
            stretch.Dress(0);
            Node* leadIn = world.CreateNode("LeadIn");
            leadIn->SetLocalPosition({0, -0.5f, -kLeadIn / 2});
            leadIn->SetLocalScale({15, 1, kLeadIn});
            leadIn->Add<engine::BoxCollider>();

            Node* runner = world.CreateNode("Runner");
            runner->SetLocalPosition({5.0f * static_cast<float>(lane), 0, 0});
            runner->Add<engine::Body>();
            auto* touches = runner->Add<Touches>();
            Node* box = world.CreateNode("Box", runner);
            box->SetLocalPosition({0, 1, 0});
            box->SetLocalScale({1, 2, 1});
            box->Add<engine::BoxCollider>();

            const int terrain = world.LayerIndex("WQJ-Terrain");
            std::vector<const Node*> solids;
            for (const Node* root : stretch.Roots()) Solids(*root, terrain, solids);
            const int frames = static_cast<int>((stretch.Length() + kLeadIn) / speed * 60);
            float lowest = 0;
            int passed = 0;
            std::vector<char> ahead(solids.size(), 0);
            std::set<const Node*> reported;
            for (int frame = 0; frame < frames; ++frame) {
                stretch.Move(-speed / 60);
                engine::RunFrameStages(world, {&physics});
                const Vec3 p = runner->Position();
                lowest = std::min(lowest, p.y);
                // What he ran into is cleared away (a slope he runs up stays), and he is put back where the
                // track holds him.
                for (const Node* t : touches->touched) {
                    reported.insert(t);
                    const Node* obstacle = ObstacleOf(*t);
                    if (obstacle && !Tilted(*t)) const_cast<Node*>(obstacle)->SetActive(false);
                }
                touches->touched.clear();
                runner->SetPosition({5.0f * static_cast<float>(lane), p.y, 0});
                // Anything that was ahead of him in his way and is now behind him must have touched him.
                const engine::AxisBox body{Vec3(p.x - 0.5f, p.y, -0.5f), Vec3(p.x + 0.5f, p.y + 2, 0.5f)};
                for (size_t i = 0; i < solids.size(); ++i) {
                    const Node* s = solids[i];
                    if (!s->Active() || reported.count(s) || Tilted(*s)) continue;
                    const engine::AxisBox b = s->Get<engine::BoxCollider>()->Bounds();
                    const bool inTheWay = b.min.x < body.max.x && b.max.x > body.min.x &&
                                          b.min.y < body.max.y - kGraze && b.max.y > body.min.y + kGraze;
                    if (!inTheWay) continue;
                    if (b.min.z > body.max.z) ahead[i] = 1;
                    if (ahead[i] && b.max.z < body.min.z) {
                        ADD_FAILURE() << name << " lane " << lane << ": passed through " << s->Path();
                        ++passed;
                        ahead[i] = 0;
                    }
                }
            }
            EXPECT_GE(lowest, kBelowFloor) << name << " lane " << lane << " fell through the floor";
            EXPECT_EQ(passed, 0) << name << " lane " << lane;
        }
    }
}

}  // namespace
}  // namespace pieces_test
