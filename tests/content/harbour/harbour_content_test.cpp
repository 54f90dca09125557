// The normal worlds' templates and pieces (the Harbour line and the Canyon works), checked as the track lays them and
// as the runner meets them.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/physics/physics_components.h"
#include "engine/scene/template.h"
#include "harbour_content.h"

namespace harbour_test {
namespace {

using engine::Json;
using engine::Node;

constexpr float kShortestPiece = 50;       ///< The laid pieces must reach past the fog.
constexpr size_t kPieceTriangles = 16000;  ///< About five pieces are in view, in a frame of 80,000.
constexpr int kTutorialPieces = 4;         ///< The tutorial loops over the line's first four pieces.
constexpr float kFit = 0.3f;               ///< How closely an obstacle's length and middle match its colliders.

Node* Build(engine::World& world, const std::string& path) { return engine::Instantiate(world, path, nullptr); }

// Without a TerrainInformation the result is an empty object, so the callers' lookups give their
// defaults; a length of 0, for instance, then fails the length check.
Json TerrainOf(const Node& piece) {
    const engine::Component* info = FindComponent(piece, "TerrainInformation");
    return info ? FieldsOf(*info) : Json::object();
}

/// The nodes a piece starts at every lay, as the piece collects them: children of its display parent, members
/// of its coin groups, and its further displays.
std::vector<const Node*> Displays(engine::World& world, const Json& terrain) {
    // The links are node paths, so they are looked up in the whole world, which still holds the
    // pieces built earlier in the same test.
    std::vector<const Node*> out;
    // A link that is absent, not a string or not found gives no children, so a piece need not have
    // every kind of display parent.
    auto childrenOf = [&](const Json& path) -> std::vector<const Node*> {
        std::vector<const Node*> children;
        if (const Node* parent = path.is_string() ? world.Find(path.get<std::string>()) : nullptr)
            for (const auto& child : parent->Children()) children.push_back(child.get());
        return children;
    };
    for (const Node* n : childrenOf(terrain.value("containDisplays", Json()))) out.push_back(n);
    // Coins sit one level deeper than the other displays: three groups of five coins add fifteen
    // nodes, and the groups themselves are not added.
    for (const Node* group : childrenOf(terrain.value("coinDisplays", Json())))
        for (const auto& coin : group->Children()) out.push_back(coin.get());
    for (const auto& entry : terrain.value("listObjectChilds", Json::array())) {
        const Node* n = world.Find(entry.get<std::string>());
        if (!n) continue;
        // A listed node is either a display itself or a holder of displays. A holder's children go
        // in unchecked, so that EveryDisplayIsAnObstacleOrAPickup can report a child that is
        // neither.
        if (FindComponent(*n, "BarrierController") || FindComponent(*n, "ItemInformation"))
            out.push_back(n);
        else
            for (const auto& child : n->Children()) out.push_back(child.get());
    }
    return out;
}

// Unlike CollectSolids, this keeps disabled colliders and those on the terrain layer; a caller
// that wants no floors has to filter them out.
void CollectColliders(const Node& node, std::vector<const Node*>& out) {
    if (const auto* c = node.Get<engine::BoxCollider>(); c && !c->isTrigger) out.push_back(&node);
    for (const auto& child : node.Children()) CollectColliders(*child, out);
}

void CollectObstacles(const Node& node, std::vector<const Node*>& out) {
    if (FindComponent(node, "BarrierController")) out.push_back(&node);
    for (const auto& child : node.Children()) CollectObstacles(*child, out);
}

// The kind of item is not read, so every pickup with a box collider is held to the same clearance
// as a coin.
void CollectCoins(const Node& node, std::vector<const Node*>& out) {
    if (FindComponent(node, "ItemInformation") && node.Get<engine::BoxCollider>()) out.push_back(&node);
    for (const auto& child : node.Children()) CollectCoins(*child, out);
}

TEST_F(HarbourContent, EveryTemplateLoads) {
    const auto templates = HarbourTemplates();
    // An empty list would let the loop below pass without building anything.
    ASSERT_FALSE(templates.empty());
    for (const auto& path : templates) EXPECT_NO_THROW(Build(world, path)) << path;
}

TEST_F(HarbourContent, PiecesAreLongAndNamedAndOfferAlternatives) {
    // The Harbour line opens with the tutorial's loop; the other worlds have none.
    const struct {
        std::vector<std::string> pieces;
        int tutorialPieces;
    } lines[] = {{HarbourPieces(), kTutorialPieces}, {CanyonPieces(), 0}, {LanternPieces(), 0}};
    for (const auto& line : lines) {
        const auto& pieces = line.pieces;
        ASSERT_GE(pieces.size(), 16u);
        // Filled anew for each line, so an alternative must belong to the same line as the piece
        // that offers it.
        std::map<std::string, Json> byCode;
        std::vector<std::string> codes;
        for (const auto& path : pieces) {
            const Json terrain = TerrainOf(*Build(world, path));
            const std::string code = terrain.value("codeTerrain", std::string());
            EXPECT_GE(terrain.value("lengthTerrain", 0.0f), kShortestPiece) << path;
            // emplace keeps the first entry and returns false on a repeated code, which is how a
            // duplicate shows.
            EXPECT_TRUE(byCode.emplace(code, terrain).second) << path << " repeats the code " << code;
            codes.push_back(code);
        }
        // A second pass is needed because a piece may offer one that comes later, whose code is
        // known only once the whole line is built.
        for (size_t i = 0; i < codes.size(); ++i) {
            const Json& terrain = byCode[codes[i]];
            const auto alternatives = terrain.value("listTerrainRan", std::vector<std::string>());
            const int percent = terrain.value("percentRan", 0);
            // The position in the sorted path list marks the tutorial's pieces: indices 0 to 3 on
            // the Harbour line, none where tutorialPieces is 0.
            if (static_cast<int>(i) < line.tutorialPieces) {
                EXPECT_TRUE(alternatives.empty()) << pieces[i] << ": the tutorial's loop is always the same";
                continue;
            }
            EXPECT_FALSE(alternatives.empty()) << pieces[i];
            EXPECT_TRUE(percent > 0 && percent < 100) << pieces[i];
            for (const auto& code : alternatives)
                EXPECT_TRUE(code != codes[i] && byCode.count(code)) << pieces[i] << " offers " << code;
        }
    }
}

TEST_F(HarbourContent, EveryPieceHasAWayThroughAtTopSpeed) {
    for (const auto& path : WorldPieces()) {
        const Verdict verdict = FindWayThrough(CourseOf(*Build(world, path)));
        EXPECT_TRUE(verdict.through) << path << ": " << verdict.why;
    }
}

/// Whether a point lies within `margin` of the inside of a collider's box, turned as its node is turned.
bool Inside(const Node& solid, engine::Vec3 point, float margin) {
    const auto* c = solid.Get<engine::BoxCollider>();
    const engine::Mat4& m = solid.WorldMatrix();
    // The inverse matrix undoes the node's turn, position and scale, so the box can be tested
    // along its own axes.
    const engine::Vec3 local = engine::Vec3(glm::inverse(m) * engine::Vec4(point, 1)) - c->centre;
    for (int axis = 0; axis < 3; ++axis) {
        const float scale = glm::length(engine::Vec3(m[axis]));
        // Both sides are multiplied by the axis scale so that the margin stays in world units.
        // With size 2, scale 3 and margin 0.4 the limit is 3.4: a local offset of 1.1 becomes 3.3
        // and is inside, 1.2 becomes 3.6 and is outside.
        if (std::abs(local[axis]) * scale > c->size[axis] * scale / 2 + margin) return false;
    }
    return true;
}

TEST_F(HarbourContent, CoinsFloatInTheOpen) {
    constexpr float kClearance = 0.4f;  // a coin's radius
    for (const auto& path : WorldPieces()) {
        const Node* piece = Build(world, path);
        std::vector<const Node*> coins, solids;
        CollectCoins(*piece, coins);
        // The walk covers the coins too, so a coin's own collider has to be a trigger; otherwise
        // the coin could be found inside itself.
        CollectColliders(*piece, solids);
        // Floors are exempt, so a coin may hang closer to the ground than its clearance.
        const int terrain = world.LayerIndex("WQJ-Terrain");
        for (const Node* coin : coins) {
            const engine::Vec3 centre(coin->WorldMatrix()[3]);
            for (const Node* solid : solids)
                EXPECT_TRUE(solid->Layer() == terrain || !Inside(*solid, centre, kClearance))
                    << path << ": " << coin->Path() << " is inside " << solid->Path();
        }
    }
}

TEST_F(HarbourContent, ObstaclesAreAsLongAsTheyAreDrawnAndCountAsWhatTheyAre) {
    const std::set<std::string> counted = {"Barrier", "GroundTrain"};
    for (const auto& path : WorldPieces()) {
        std::vector<const Node*> obstacles;
        CollectObstacles(*Build(world, path), obstacles);
        // Each obstacle's colliders must name that obstacle as their parent. One nested in another
        // would have its colliders checked against both paths, so obstacles cannot be nested.
        for (const Node* obstacle : obstacles) {
            std::vector<const Node*> colliders;
            CollectColliders(*obstacle, colliders);
            ASSERT_FALSE(colliders.empty()) << obstacle->Path();
            // The union starts from a real collider, which the check above guarantees; starting
            // from a box at the origin could stretch the extent to z = 0.
            engine::AxisBox extent = colliders.front()->Get<engine::BoxCollider>()->Bounds();
            for (const Node* c : colliders) {
                extent = extent.Union(c->Get<engine::BoxCollider>()->Bounds());
                const engine::Component* info = FindComponent(*c, "BarrierInformation");
                ASSERT_TRUE(info) << c->Path();
                EXPECT_EQ(FieldsOf(*info).value("parentBarrier", std::string()), obstacle->Path()) << c->Path();
            }
            // CollectObstacles picked the node for its BarrierController, so the lookup cannot be
            // null here.
            const float length = FieldsOf(*FindComponent(*obstacle, "BarrierController")).value("lengthBarrier", 0.0f);
            // Colliders from z 4 to 10 and from 10 to 16 span 12 with their middle at 10, so
            // lengthBarrier must be 12 and the node's z 10, each within kFit.
            EXPECT_NEAR(extent.max.z - extent.min.z, length, kFit) << obstacle->Path();
            EXPECT_NEAR((extent.max.z + extent.min.z) / 2, obstacle->WorldMatrix()[3].z, kFit) << obstacle->Path();
            EXPECT_TRUE(counted.count(obstacle->tag)) << obstacle->Path() << " is tagged '" << obstacle->tag << "'";
        }
    }
}

TEST_F(HarbourContent, EveryDisplayIsAnObstacleOrAPickup) {
    for (const auto& path : WorldPieces()) {
        const Json terrain = TerrainOf(*Build(world, path));
        const auto displays = Displays(world, terrain);
        // A piece whose links all fail to resolve has no displays and is caught here, since the
        // loop below would have nothing to check.
        EXPECT_FALSE(displays.empty()) << path;
        for (const Node* n : displays)
            EXPECT_TRUE(FindComponent(*n, "BarrierController") || FindComponent(*n, "ItemInformation"))
                << path << ": " << n->Path();
    }
}

TEST_F(HarbourContent, PiecesStayWithinTheirShareOfTheFrame) {
    for (const auto& path : WorldPieces()) EXPECT_LE(TrianglesOf(*Build(world, path)), kPieceTriangles) << path;
}

/// The triggers of a kind of item in a built piece, as boxes in the piece's space.
std::vector<engine::AxisBox> ItemTriggers(const Node& node, const std::string& kind) {
    std::vector<engine::AxisBox> found;
    const engine::Component* item = FindComponent(node, "ItemInformation");
    const auto* trigger = node.Get<engine::BoxCollider>();
    // The item and the collider must be on the same node, and a missing typeItem reads as an empty
    // string, which matches neither kind asked for.
    if (item && trigger && FieldsOf(*item).value("typeItem", std::string()) == kind) found.push_back(trigger->Bounds());
    for (const auto& child : node.Children())
        for (const auto& box : ItemTriggers(*child, kind)) found.push_back(box);
    return found;
}

TEST_F(HarbourContent, TheBonusRoadAndTheTempleEachEndInWhatEndsThemInEveryLane) {
    // A stretch that the runner can leave without touching its end would run out under him.
    const struct {
        const char* piece;
        const char* kind;
    } ends[] = {{"pieces/bonus/b10", "boxBonus"}, {"pieces/temple/t06", "chestTemple"}};
    for (const auto& end : ends) {
        const auto triggers = ItemTriggers(*Build(world, end.piece), end.kind);
        for (const int lane : {-1, 0, 1}) {
            // Lanes are 5 units apart, which puts the three lane centres at x = -5, 0 and 5.
            const float x = 5.0f * static_cast<float>(lane);
            // Only the x span decides, edges included: one box from -6 to 6 serves all three
            // lanes, and so do three narrow boxes with one on each lane's centre.
            const bool met = std::any_of(triggers.begin(), triggers.end(),
                                         [x](const engine::AxisBox& box) { return box.min.x <= x && x <= box.max.x; });
            EXPECT_TRUE(met) << end.piece << ": nothing ends the stretch in lane " << lane;
        }
    }
}

}  // namespace
}  // namespace harbour_test
