/*
 * Scans the asset folders for template paths and turns a built piece into plain data that tests
 * can check. Because the lists come from disk, a template added to a scanned folder is picked up
 * without being named. CourseOf takes the extent and lanes from the piece's terrain and floor,
 * then walks the subtree for solids. Components are found by registered name and read as JSON
 * fields, relying on the types that HarbourContent::SetUp registers.
 */
#include "harbour_content.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/game.h"
#include "engine/physics/physics_components.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace harbour_test {

namespace {

namespace fs = std::filesystem;

const char* const kFolders[] = {"models/props",  "models/harbour", "pieces/harbour", "models/canyon",
                                "models/sky",    "pieces/canyon",  "models/lantern", "pieces/lantern"};

/// Floors wider than these hold four and five lanes.
constexpr float kFourLaneFloor = 15;
constexpr float kFiveLaneFloor = 20;
/// How far ahead of the runner an oncoming obstacle starts to roll, and the track's units per speed unit and
/// second: with them, how far it comes toward him before they meet.
constexpr float kOncomingStartsAt = 150;
constexpr float kTrackUnitsPerSpeed = 37;
constexpr float kObstacleUnitsPerSpeed = 50;
/// A collider tilted this much about x is a slope (a ramp).
constexpr float kTilted = 0.01f;

std::vector<std::string> TemplatesIn(const std::string& folder) {
    std::vector<std::string> found;
    const fs::path root = fs::path(engine::AssetRoot()) / folder;
    // The directory iterator would throw on a missing folder; such a folder yields an empty list
    // instead.
    if (!fs::exists(root)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".json")
            found.push_back(fs::relative(entry.path(), engine::AssetRoot()).replace_extension().generic_string());
    // Directory iteration has no specified order; sorting puts p01 before p02, and tests rely on
    // that order.
    std::sort(found.begin(), found.end());
    return found;
}

// The nearest BarrierController decides, from the node itself upwards; a speedMove of zero or more
// gives 0. While the runner covers d the obstacle covers ratio * d, and together they close 150. A
// speedMove of -0.74 gives ratio 50 * 0.74 / 37 = 1 and a reach of 75.
float OncomingReach(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        const engine::Component* barrier = FindComponent(*n, "BarrierController");
        if (!barrier) continue;
        const float speed = FieldsOf(*barrier).value("speedMove", 0.0f);
        if (speed >= 0) return 0;
        const float ratio = kObstacleUnitsPerSpeed * -speed / kTrackUnitsPerSpeed;
        return kOncomingStartsAt * ratio / (1 + ratio);
    }
    return 0;
}

void CollectSolids(const engine::Node& node, int terrainLayer, std::vector<Solid>& out) {
    const auto* collider = node.Get<engine::BoxCollider>();
    // A trigger or terrain node is left out itself, but its children are still walked.
    if (collider && collider->Enabled() && !collider->isTrigger && node.Layer() != terrainLayer) {
        const engine::AxisBox box = collider->Bounds();
        Solid solid{box.min, box.max};
        // Column 1 is the node's y axis in world space, whose z part leaves zero when the node
        // tilts about x. It carries the y scale too: at scale 1 the limit is about 0.6 degrees.
        solid.ramp = std::abs(node.WorldMatrix()[1].z) > kTilted;
        solid.reach = OncomingReach(node);
        out.push_back(solid);
    }
    for (const auto& child : node.Children()) CollectSolids(*child, terrainLayer, out);
}

const engine::Node* FindOnLayer(const engine::Node& node, int layer) {
    if (node.Layer() == layer && node.Get<engine::BoxCollider>()) return &node;
    for (const auto& child : node.Children())
        if (const engine::Node* found = FindOnLayer(*child, layer)) return found;
    return nullptr;
}

}  // namespace

std::vector<std::string> HarbourTemplates() {
    std::vector<std::string> all;
    for (const char* folder : kFolders)
        for (auto& path : TemplatesIn(folder)) all.push_back(path);
    return all;
}

std::vector<std::string> HarbourPieces() { return TemplatesIn("pieces/harbour"); }

std::vector<std::string> CanyonPieces() { return TemplatesIn("pieces/canyon"); }

std::vector<std::string> LanternPieces() { return TemplatesIn("pieces/lantern"); }

std::vector<std::string> WorldPieces() {
    std::vector<std::string> all;
    for (const char* folder : {"pieces/harbour", "pieces/canyon", "pieces/lantern", "pieces/bonus", "pieces/temple"})
        for (auto& path : TemplatesIn(folder)) all.push_back(path);
    return all;
}

const engine::Component* FindComponent(const engine::Node& node, std::string_view type) {
    for (const auto& c : node.Components()) {
        const engine::TypeInfo* info = engine::Registry::Instance().Of(*c);
        if (info && info->name == type) return c.get();
    }
    return nullptr;
}

engine::Json FieldsOf(const engine::Component& component) {
    const engine::TypeInfo* info = engine::Registry::Instance().Of(component);
    // An unregistered type gives an empty object, so value() lookups fall back to their defaults.
    return info ? engine::WriteDescribed(&component, *info->description) : engine::Json::object();
}

Course CourseOf(const engine::Node& piece) {
    Course course;
    const engine::Component* terrain = FindComponent(piece, "TerrainInformation");
    const float length = terrain ? FieldsOf(*terrain).value("lengthTerrain", 0.0f) : 0.0f;
    // The piece is centred on the origin: a lengthTerrain of 60 runs from -30 to 30.
    course.nearEnd = -length / 2;
    course.farEnd = length / 2;
    const int terrainLayer = piece.GetWorld().LayerIndex("WQJ-Terrain");
    if (const engine::Node* floor = FindOnLayer(piece, terrainLayer)) {
        // The floor's own x scale serves as its width. Both limits are strict: 20 still moves only
        // lastLane, and 15 keeps the lanes Course starts with.
        const float width = floor->LocalScale().x;
        if (width > kFiveLaneFloor) {
            course.firstLane = -2;
            course.lastLane = 2;
        } else if (width > kFourLaneFloor) {
            course.lastLane = 2;
        }
    }
    CollectSolids(piece, terrainLayer, course.solids);
    return course;
}

size_t TrianglesOf(const engine::Node& node) {
    // A hidden node drops its whole subtree, even children that are active themselves.
    if (!node.ActiveSelf()) return 0;
    size_t total = 0;
    if (const auto* r = node.Get<engine::MeshRenderer>(); r && r->GetMesh()) total += r->GetMesh()->TriangleCount();
    for (const auto& child : node.Children()) total += TrianglesOf(*child);
    return total;
}

void HarbourContent::SetUp() { quorvane::RegisterComponentTypes(); }

}  // namespace harbour_test
