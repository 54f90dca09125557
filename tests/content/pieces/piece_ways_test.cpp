// Every world's pieces at top speed: a runner entering in any of the three middle lanes finds a way through each
// piece, and through each two pieces that can follow one another, however the pieces are dressed. The way is
// searched over lanes and time with the hero's own moves (a lane change, a jump's height and length, a roll,
// roofs reached by ramps), as the autopilot plans them. And what is drawn of each obstacle is where it collides.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/physics/physics_components.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "piece_line.h"
#include "state/modules.h"
#include "world/barrier_controller.h"

namespace pieces_test {
namespace {

using engine::Node;

/// The normal worlds, whose pieces are held to these rules: a new world is one more name here.
const char* const kCheckedWorlds[] = {"harbour", "canyon", "lantern"};

/// Top speed: the ceiling of the game's speed factor at the start of a run, at the track's units per speed unit.
constexpr float kTrackUnitsPerSpeed = 37;
constexpr int kFramesPerSecond = 60;

class PieceWays : public ::testing::Test {
protected:
    static void SetUpTestSuite() { quorvane::RegisterComponentTypes(); }
    void TearDown() override { world.DestroyAll(); }

    /// Why no way leads through the stretch from some entry lane, however it is dressed; empty when all do.
    std::string Blocked(const std::vector<const Piece*>& pieces) {
        const float pace = quorvane::Modules::maxSpeedGame;
        const float speed = pace * kTrackUnitsPerSpeed;
        Stretch stretch(world, pieces);
        const int horizon = static_cast<int>(stretch.Length() / speed * kFramesPerSecond);
        std::string why;
        for (size_t dressing = 0; dressing < stretch.Dressings() && why.empty(); ++dressing) {
            stretch.Dress(dressing);
            const drive::Bot::View view = stretch.ViewAt(speed, pace);
            for (int lane = -1; lane <= 1 && why.empty(); ++lane) {
                drive::Bot::Body body;
                body.lane = body.from = static_cast<int8_t>(lane);
                const drive::Bot::Plan plan = drive::Bot::Search(view, body, horizon);
                if (plan.lasts < horizon)
                    why = fmt::format("{}: from lane {} every way ends {:.0f} units in", stretch.Describe(dressing),
                                      lane, static_cast<float>(plan.lasts) / kFramesPerSecond * speed);
            }
        }
        world.DestroyAll();
        return why;
    }

    engine::World world;
};

TEST_F(PieceWays, EveryWorldHasALineOfPieces) {
    const auto worlds = Worlds();
    ASSERT_FALSE(worlds.empty());
    for (const auto& name : worlds) {
        const auto line = LineOf(name);
        EXPECT_FALSE(line.empty()) << name;
        for (const auto& piece : line) EXPECT_GT(piece.length, 0) << piece.path;
    }
}

TEST_F(PieceWays, EveryPieceHasAWayThroughAtTopSpeed) {
    for (const char* name : kCheckedWorlds)
        for (const auto& piece : LineOf(name)) {
            const std::string why = Blocked({&piece});
            EXPECT_TRUE(why.empty()) << why;
        }
}

TEST_F(PieceWays, EveryTwoPiecesThatFollowOneAnotherHaveAWayThroughAtTopSpeed) {
    for (const char* name : kCheckedWorlds) {
        const auto line = LineOf(name);
        for (const auto& [first, second] : Neighbours(line)) {
            const std::string why = Blocked({first, second});
            EXPECT_TRUE(why.empty()) << why;
        }
    }
}

TEST_F(PieceWays, TheSearchFindsNoWayWhereThereIsNone) {
    // A wall across the three lanes there are: the search must not slip past it.
    drive::Bot::View view;
    view.speed = 58;
    view.floor[0].assign(40, {});
    view.floor[4].assign(40, {});
    for (int lane = -1; lane <= 1; ++lane)
        view.solids.push_back({{5.0f * lane - 2.1f, 0, 60}, {5.0f * lane + 2.1f, 5.9f, 61.6f}, -58});
    const drive::Bot::Plan plan = drive::Bot::Search(view, {}, 120);
    EXPECT_LT(plan.lasts, 120);
    EXPECT_GE(plan.lasts, 55);  // he meets it a second in
}

TEST_F(PieceWays, AFloorAboveTheRunnerIsNoGroundButABoatClimbsOutOfTheWater) {
    // Three lanes of water a little below the line, then the line's floor: afloat he climbs out onto it; fallen
    // through, below the water and the floor, he never comes back up onto either.
    drive::Bot::View view;
    view.speed = 40;
    for (int lane = -2; lane <= 2; ++lane)
        for (int i = 0; i < 40; ++i)
            view.floor[lane + 2].push_back(lane < -1 || lane > 1 ? drive::Bot::Ground{}
                                           : i < 10              ? drive::Bot::Ground{-0.6f, true}
                                                                 : drive::Bot::Ground{0, false});
    drive::Bot::Body afloat;
    afloat.y = -0.6f;
    afloat.boat = true;
    const drive::Bot::Plan out = drive::Bot::Search(view, afloat, 120);
    EXPECT_EQ(out.lasts, 120);
    const auto path = drive::Bot::Follow(view, afloat, out);
    EXPECT_NEAR(path.back().y, 0, 0.01f);
    EXPECT_FALSE(path.back().boat);

    drive::Bot::Body under;
    under.y = -1.5f;
    under.drop = 5;
    EXPECT_LT(drive::Bot::Search(view, under, 120).lasts, 10);
}

/// The box around every mesh drawn under a node, in world space.
bool DrawnBounds(const Node& node, engine::AxisBox& out, bool& any) {
    if (!node.Active()) return any;
    if (const auto* r = node.Get<engine::MeshRenderer>(); r && r->GetMesh()) {
        const auto& b = r->GetMesh()->bounds;
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 local(corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                     corner & 4 ? b.max.z : b.min.z);
            const engine::Vec3 p(node.WorldMatrix() * engine::Vec4(local, 1));
            out = any ? out.Union({p, p}) : engine::AxisBox{p, p};
            any = true;
        }
    }
    for (const auto& child : node.Children()) DrawnBounds(*child, out, any);
    return any;
}

void CollidersOf(const Node& node, engine::AxisBox& out, bool& any) {
    if (const auto* c = node.Get<engine::BoxCollider>(); c && !c->isTrigger) {
        const engine::AxisBox b = c->Bounds();
        out = any ? out.Union(b) : b;
        any = true;
    }
    for (const auto& child : node.Children()) CollidersOf(*child, out, any);
}

TEST_F(PieceWays, WhatIsDrawnOfEachObstacleIsWhereItCollides) {
    constexpr float kFit = 0.45f;    ///< Plinths, arrows and rounded edges may stand out this much...
    constexpr float kAbove = 1.25f;  ///< ...and lamps and signs this much above the top.
    for (const char* name : kCheckedWorlds)
        for (const auto& piece : LineOf(name)) {
            Node* root = engine::Instantiate(world, piece.path, nullptr);
            std::vector<quorvane::BarrierController*> obstacles;
            root->GetAllInTree(obstacles);
            for (auto* obstacle : obstacles) {
                Node& node = obstacle->GetNode();
                node.SetActive(true);  // alternates too
                engine::AxisBox drawn, solid;
                bool anyDrawn = false, anySolid = false;
                DrawnBounds(node, drawn, anyDrawn);
                CollidersOf(node, solid, anySolid);
                if (!anyDrawn || !anySolid) {
                    ADD_FAILURE() << node.Path() << " is " << (anyDrawn ? "not solid" : "not drawn");
                    continue;
                }
                solid.min.y = std::max(solid.min.y, 0.0f);  // nothing below the floor is met
                drawn.min.y = std::max(drawn.min.y, 0.0f);
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_NEAR(drawn.min[axis], solid.min[axis], kFit) << node.Path() << " axis " << axis;
                    if (axis == 1) continue;
                    EXPECT_NEAR(drawn.max[axis], solid.max[axis], kFit) << node.Path() << " axis " << axis;
                }
                EXPECT_LE(solid.max.y, drawn.max.y + kFit) << node.Path() << " collides above what is drawn";
                EXPECT_LE(drawn.max.y, solid.max.y + kAbove) << node.Path() << " is drawn far above what collides";
            }
            world.DestroyAll();
        }
}

}  // namespace
}  // namespace pieces_test
