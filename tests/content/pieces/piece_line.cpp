/*
 * Reads the lines of track pieces from the assets, works out which pieces can follow one another,
 * and builds stretches of them in a world for a bot to run. A Stretch places its pieces end to end
 * and collects the obstacles that show only by chance. Dress then picks one combination of those,
 * and ViewAt turns the active colliders into the solids and floor samples the bot sees. Dress and
 * Describe read the same number bit by bit, so a failing combination can be named.
 */
#include "piece_line.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/physics/physics_components.h"
#include "engine/scene/template.h"
#include "state/modules.h"
#include "world/barrier_controller.h"

namespace pieces_test {

namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::Node;

constexpr float kLaneWidth = 5;
/// A moving obstacle goes this many units a second per unit of its own speed and of the game's speed factor,
/// and starts only once its near end is within the track's running range.
constexpr float kUnitsPerSpeed = 50;
constexpr float kTilted = 0.01f;   ///< A collider tilted this much about x is a slope.
constexpr float kFloorTop = 0.3f;  ///< A terrain collider whose top is this close to 0 is floor.

// Without such a component the result is an empty object, so that callers can still read fields
// with their defaults.
Json TerrainFields(const std::string& path) {
    const Json j = engine::ParseJsonWithComments(engine::ReadAssetText(path + ".json"), path);
    for (const auto& c : j["node"].value("components", Json::array()))
        if (c.value("type", std::string()) == "TerrainInformation") return c;
    return Json::object();
}

// Parents come before children, and hidden nodes are visited too. The resulting order fixes which
// bit of a dressing belongs to which obstacle.
void Collect(Node& node, std::vector<Node*>& chance) {
    if (auto* barrier = node.Get<quorvane::BarrierController>(); barrier && barrier->percentShow < 100)
        chance.push_back(&node);
    for (const auto& child : node.Children()) Collect(*child, chance);
}

// The collider may sit deep inside an obstacle, so the search climbs from the node itself to the
// nearest controller above it.
const quorvane::BarrierController* BarrierOf(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (const auto* barrier = n->Get<quorvane::BarrierController>()) return barrier;
    return nullptr;
}

// An inactive node hides its whole subtree, which is how a dressing takes effect. The speed must
// not be 0 when a moving obstacle is still out of range, as the shift below divides by it.
void Solids(const Node& node, int terrain, float speed, float pace, drive::Bot::View& view) {
    if (!node.Active()) return;
    const auto* collider = node.Get<engine::BoxCollider>();
    if (collider && collider->Enabled() && !collider->isTrigger && node.Layer() != terrain) {
        const engine::AxisBox box = collider->Bounds();
        drive::Bot::Solid solid{box.min, box.max};
        // This entry of the matrix is 0 for a level collider and grows as it is turned about x.
        solid.ramp = std::abs(node.WorldMatrix()[1].z) > kTilted;
        // The runner stands still in this view and the track comes at him, so approaching speeds
        // are negative.
        solid.speed = -speed;
        const auto* barrier = BarrierOf(node);
        if (barrier && barrier->speedMove != 0) {
            // It waits until its near end is within range, then comes at its own speed too: the same as coming
            // at both speeds all along from further away.
            const float own = barrier->speedMove * pace * kUnitsPerSpeed;
            const float range = quorvane::Modules::rangeRunObj;
            const float near = barrier->GetNode().Position().z - barrier->lengthBarrier / 2;
            if (near > range) {
                // With speed 20, own -10, near end 100 and range 60, the shift is 40 * (30 / 20 -
                // 1) = 20. The track needs 2 seconds to bring the near end to 60; starting from
                // 120 at 30 a second gives the same 60 then.
                const float later = (near - range) * ((speed - own) / speed - 1);
                solid.min.z += later;
                solid.max.z += later;
            }
            solid.speed += own;
        }
        view.solids.push_back(solid);
    }
    for (const auto& child : node.Children()) Solids(*child, terrain, speed, pace, view);
}

struct Floor {
    engine::AxisBox box;
    bool water = false;
};

/// The line's floor, and water below it that the runner rides on a boat.
void Floors(const Node& node, int terrain, std::vector<Floor>& out) {
    if (!node.Active()) return;
    if (const auto* c = node.Get<engine::BoxCollider>(); c && node.Layer() == terrain && !c->isTrigger) {
        const engine::AxisBox box = c->Bounds();
        const bool water = node.tag == "WaterSurface";
        // Water counts at any height; other terrain only with its top near 0, which leaves out
        // raised or sunken parts.
        if (water || std::abs(box.max.y) < kFloorTop) out.push_back({box, water});
    }
    for (const auto& child : node.Children()) Floors(*child, terrain, out);
}

}  // namespace

std::vector<std::string> Worlds() {
    std::vector<std::string> worlds;
    for (const auto& entry : fs::directory_iterator(fs::path(engine::AssetRoot()) / "pieces"))
        if (entry.is_directory()) worlds.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting keeps the result the same from run to run.
    std::sort(worlds.begin(), worlds.end());
    return worlds;
}

std::vector<Piece> LineOf(const std::string& world) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(fs::path(engine::AssetRoot()) / "pieces" / world))
        if (entry.path().extension() == ".json")
            paths.push_back("pieces/" + world + "/" + entry.path().stem().string());
    // The order of the line is the text order of the file names: "p10" would come before "p2",
    // while "p02" comes before "p10".
    std::sort(paths.begin(), paths.end());
    std::vector<Piece> line;
    for (const auto& path : paths) {
        const Json t = TerrainFields(path);
        line.push_back({path, t.value("codeTerrain", std::string()), t.value("lengthTerrain", 0.0f),
                        t.value("listTerrainRan", std::vector<std::string>())});
    }
    return line;
}

// A piece may be replaced by any of its alternatives, so every choice at one place is paired with
// every choice at the next, the last place leading back to the first. For a line A, B where A
// lists B, the pairs are A-B, B-B and B-A; the second B-B is dropped. The pointers lead into the
// line, which must outlive them unchanged.
std::vector<std::pair<const Piece*, const Piece*>> Neighbours(const std::vector<Piece>& line) {
    auto byCode = [&](const std::string& code) -> const Piece* {
        for (const auto& p : line)
            if (p.code == code) return &p;
        return nullptr;
    };
    auto choices = [&](const Piece& at) {
        std::vector<const Piece*> out{&at};
        // A code that no piece in the line has is passed over, and a piece that lists itself isn't
        // added twice.
        for (const auto& code : at.alternatives)
            if (const Piece* p = byCode(code); p && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
        return out;
    };
    std::vector<std::pair<const Piece*, const Piece*>> pairs;
    for (size_t i = 0; i < line.size(); ++i)
        for (const Piece* a : choices(line[i]))
            for (const Piece* b : choices(line[(i + 1) % line.size()]))
                if (std::find(pairs.begin(), pairs.end(), std::make_pair(a, b)) == pairs.end()) pairs.push_back({a, b});
    return pairs;
}

Stretch::Stretch(engine::World& w, const std::vector<const Piece*>& pieces) : world(w) {
    for (const Piece* piece : pieces) {
        Node* place = world.CreateNode(piece->code);
        // Pieces are placed by their middle. Starting from a length of 0, pieces of 100 and 60
        // stand at 50 and 130, and the length ends at 160.
        place->SetLocalPosition({0, 0, length + piece->length / 2});
        engine::Instantiate(world, piece->path, place);
        roots.push_back(place);
        Collect(*place, chance);
        length += piece->length;
    }
}

void Stretch::Dress(size_t index) {
    // Alternates begin hidden; an obstacle that shows brings its companions, one that doesn't its alternates.
    for (size_t i = 0; i < chance.size(); ++i) {
        const auto* barrier = chance[i]->Get<quorvane::BarrierController>();
        // A set bit hides the obstacle: 0 shows them all, 5 hides the first and the third. There
        // can be no more obstacles than size_t has bits. Where two of them govern the same node,
        // the later one decides.
        const bool shows = (index >> i & 1) == 0;
        chance[i]->SetActive(shows);
        for (const auto& n : barrier->objectMore)
            if (n) n->SetActive(shows);
        for (const auto& n : barrier->objectOther)
            if (n) n->SetActive(!shows);
    }
}

drive::Bot::View Stretch::ViewAt(float speed, float pace) const {
    drive::Bot::View view;
    view.speed = speed;
    const int terrain = world.LayerIndex("WQJ-Terrain");
    std::vector<Floor> floors;
    for (const Node* root : roots) {
        Solids(*root, terrain, speed, pace, view);
        Floors(*root, terrain, floors);
    }
    // Lanes -2 to 2 fill slots 0 to 4, sampled at one point in the lane's middle every kFloorStep.
    // Where floors overlap the highest wins, and where there is none the default Ground stays.
    for (int lane = -2; lane <= 2; ++lane) {
        const float x = kLaneWidth * static_cast<float>(lane);
        auto& floor = view.floor[lane + 2];
        for (float z = 0; z <= length; z += drive::Bot::kFloorStep) {
            drive::Bot::Ground ground;
            for (const Floor& f : floors)
                if (x >= f.box.min.x && x <= f.box.max.x && z >= f.box.min.z && z <= f.box.max.z &&
                    f.box.max.y > ground.height)
                    ground = {f.box.max.y, f.water};
            floor.push_back(ground);
        }
    }
    return view;
}

void Stretch::Move(float dz) {
    // Moving the roots is enough, since everything in a piece hangs below its root.
    for (Node* root : roots) root->Translate({0, 0, dz});
}

// Reads the number and not the nodes, so it must be given the one last passed to Dress to describe
// what stands there.
std::string Stretch::Describe(size_t dressing) const {
    std::string out;
    for (const Node* root : roots) out += (out.empty() ? "" : " then ") + root->name;
    for (size_t i = 0; i < chance.size(); ++i)
        if (dressing >> i & 1) out += ", without " + chance[i]->Path();
    return out;
}

}  // namespace pieces_test
