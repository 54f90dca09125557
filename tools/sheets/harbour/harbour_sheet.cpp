// Pictures of Harbour track pieces for contact sheets: the pieces laid end to end as the track lays them, seen
// from the runner's camera behind and above the hero, or straight from above, and written to PNG.
//
//     quorvane-sheet-harbour [--out DIR] [--view runner|above|high] [--lane N] [--ahead Z] [--up Y]
//                            [--frames N] [--strip COUNT] [--size WxH] [--count] PIECE...
//
// PIECE is a template path ("pieces/harbour/p05") or a .json file holding a piece being tried. The first piece's
// near end lies just behind the camera, and `--ahead` slides the track toward the hero, as if he had run that far.
// `--strip` writes COUNT pictures a tenth of a second apart, for looking at motion; `--count` prints every piece's
// triangles, part by part.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "app/game.h"
#include "engine/animation/animation_system.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr int kFramesBetweenStripShots = 6;
/// Where the first piece's near end lies: far enough behind the hero that the camera sees no edge.
constexpr float kTrackStart = -22;
/// Where the skyline backdrop hangs, as the main scene hangs it ahead of the camera.
constexpr float kSkylineAhead = 95;

/// Texts of pieces read from files outside the assets, by template name.
std::map<std::string, std::string> pieceTexts;

/// A piece given as a file outside the assets (a layout being tried) is registered under its file name.
std::string RegisterPieceFile(const std::string& piece) {
    if (fs::path(piece).extension() != ".json") return piece;
    std::ifstream in(piece);
    if (!in) throw engine::LoadError(piece + ": can't be read");
    std::stringstream text;
    text << in.rdbuf();
    const std::string name = "sheet/" + fs::path(piece).stem().string();
    engine::Template::Override(name, engine::Template::FromText(name, text.str()));
    pieceTexts[name] = text.str();
    return name;
}

float PieceLength(const std::string& piece) {
    const auto known = pieceTexts.find(piece);
    const Json j = engine::ParseJsonWithComments(
        known != pieceTexts.end() ? known->second : engine::ReadAssetText(piece + ".json"), piece);
    for (const auto& c : j["node"].value("components", Json::array()))
        if (c.value("type", std::string()) == "TerrainInformation") return c.value("lengthTerrain", 5.0f);
    throw engine::LoadError(piece + ": no TerrainInformation with a length");
}

struct View {
    std::string kind = "runner";
    int lane = 0;
    float ahead = 0;
    float up = 0;  ///< The hero's height: on a train roof, 4.4.
};

Json CameraNode(const View& view, float trackLength) {
    const float x = 5.0f * static_cast<float>(view.lane);
    if (view.kind == "above") {
        const float middle = kTrackStart + trackLength / 2;
        return {{"name", "Camera"},
                {"position", {0, 120, middle}},
                {"rotation", {90, 0, 0}},
                {"components",
                 {{{"type", "Camera"},
                   {"orthographic", true},
                   {"orthographicSize", trackLength / 2 + 2},
                   {"near", 1},
                   {"far", 300},
                   {"main", true}}}}};
    }
    if (view.kind == "high")
        return {{"name", "Camera"},
                {"position", {x, 30 + view.up, -30}},
                {"rotation", {32, 0, 0}},
                {"components", {{{"type", "Camera"}, {"fov", 55}, {"near", 0.5}, {"far", 300}, {"main", true}}}}};
    return {{"name", "Camera"},
            {"position", {x, 9.5 + view.up, -15.5}},
            {"rotation", {16, 0, 0}},
            {"components", {{{"type", "Camera"}, {"fov", 64}, {"near", 0.3}, {"far", 240}, {"main", true}}}}};
}

/// A plain runner stand-in at the hero's place, so that sizes read right.
Json HeroNode(const View& view) {
    return Json::parse(fmt::format(R"({{"name": "Hero", "position": [{}, {}, 0], "shapes": [
        {{"kind": "capsule", "radius": 0.45, "height": 1.5, "color": "#5b6cff", "position": [0, 0.75, 0]}},
        {{"kind": "sphere", "radius": 0.45, "color": "#ffcf9e", "position": [0, 1.85, 0]}},
        {{"kind": "capsule", "radius": 0.5, "height": 0.5, "rotation": [0, 0, 90], "color": "#ff5d73",
          "position": [0, 2.15, 0]}}],
      "components": [{{"type": "BlobShadow", "size": [1.5, 1.5], "groundHeight": {}, "opacity": 0.5}}]}})",
                                   5.0f * static_cast<float>(view.lane), view.up, view.up + 0.02f));
}

/// The line's air seen from straight above: the same light, but no haze or bend between the camera and a plan.
void RegisterAirFromAbove() {
    const std::string file = "models/harbour/environment";
    Json j = engine::ParseJsonWithComments(engine::ReadAssetText(file + ".json"), file);
    Json kept = Json::array();
    for (auto& c : j["node"]["components"]) {
        if (c.value("type", std::string()) == "WorldBend") continue;
        if (c.value("type", std::string()) == "Environment") c["fog"] = false;
        kept.push_back(c);
    }
    j["node"]["components"] = kept;
    engine::Template::Override("sheet/air_above", engine::Template::FromText("sheet/air_above", j.dump()));
}

std::string Scene(const std::vector<std::string>& pieces, const View& view) {
    Json nodes = Json::array();
    float z = kTrackStart - view.ahead;
    float total = 0;
    Json track = {{"name", "Track"}, {"children", Json::array()}};
    for (const auto& piece : pieces) {
        const float length = PieceLength(piece);
        track["children"].push_back({{"use", piece}, {"position", {0, 0, z + length / 2}}});
        z += length;
        total += length;
    }
    nodes.push_back(CameraNode(view, view.kind == "above" ? total : 0));
    nodes.push_back({{"use", view.kind == "above" ? "sheet/air_above" : "models/harbour/environment"}});
    nodes.push_back(track);
    if (view.kind != "above") {
        nodes.push_back(HeroNode(view));
        nodes.push_back({{"use", "models/harbour/skyline"}, {"position", {0, 0, kSkylineAhead}}});
    }
    return Json{{"nodes", nodes}}.dump();
}

/// Triangles of every mesh in a subtree, counted once per renderer (what a frame that sees it all draws).
size_t Triangles(const engine::Node& node) {
    size_t total = 0;
    if (auto* r = node.Get<engine::MeshRenderer>(); r && r->GetMesh()) total += r->GetMesh()->TriangleCount();
    for (auto& child : node.Children()) total += Triangles(*child);
    return total;
}

/// Prints each piece's triangles, part by part, two levels deep.
void PrintTriangles(engine::World& world) {
    const engine::Node* track = world.Find("Track");
    if (!track) return;
    for (auto& piece : track->Children()) {
        std::cout << fmt::format("{}: {} triangles\n", piece->name, Triangles(*piece));
        for (auto& part : piece->Children()) {
            std::cout << fmt::format("  {}: {}\n", part->name, Triangles(*part));
            for (auto& sub : part->Children())
                if (Triangles(*sub) > 0) std::cout << fmt::format("    {}: {}\n", sub->name, Triangles(*sub));
        }
    }
}

void Step(engine::World& world, engine::AnimationSystem& animation, engine::Renderer& renderer) {
    engine::RunFrameStages(world, {&animation, &renderer});
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws Harbour track pieces to PNG for contact sheets."};
    std::string out = "sheets";
    View view;
    int frames = 3;
    int strip = 1;
    bool count = false;
    std::string size = "480x800";
    std::vector<std::string> pieces;
    app.add_option("--out", out, "Folder for the pictures");
    app.add_option("--view", view.kind, "runner, above or high")->check(CLI::IsMember({"runner", "above", "high"}));
    app.add_option("--lane", view.lane, "The hero's lane (runner and high views)");
    app.add_option("--ahead", view.ahead, "How far the hero has run into the first piece");
    app.add_option("--up", view.up, "How high the hero runs (4.4 on a train roof)");
    app.add_option("--frames", frames, "Frames run before the first picture");
    app.add_option("--strip", strip, "Pictures a tenth of a second apart");
    app.add_option("--size", size, "Picture size, WxH");
    app.add_flag("--count", count, "Print each piece's triangles, part by part");
    app.add_option("pieces", pieces, "Piece templates, laid in this order")->required();
    CLI11_PARSE(app, argc, argv);

    int width = 480, height = 800;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2) {
        std::cerr << "--size takes WxH\n";
        return 2;
    }
    try {
        quorvane::RegisterComponentTypes();
        engine::RegisterRenderComponents(engine::Registry::Instance());
        for (auto& piece : pieces) piece = RegisterPieceFile(piece);
        RegisterAirFromAbove();
        engine::Template::Override("sheet", engine::Template::FromText("sheet", Scene(pieces, view)));

        engine::DisplayOptions displayOptions;
        displayOptions.size = {width, height};
        displayOptions.vsync = false;
        engine::Display display(displayOptions);
        engine::World world;
        engine::Renderer renderer(world);
        engine::AnimationSystem animation(world);
        engine::Instantiate(world, "sheet", nullptr);
        for (int i = 0; i < frames; ++i) Step(world, animation, renderer);
        if (count) PrintTriangles(world);

        fs::create_directories(out);
        const std::string stem = fs::path(pieces.front()).filename().string() + "_" + view.kind;
        for (int shot = 0; shot < strip; ++shot) {
            if (shot > 0)
                for (int i = 0; i < kFramesBetweenStripShots; ++i) Step(world, animation, renderer);
            display.BeginScene();
            renderer.SetTargetSize(display.SceneSize());
            renderer.Draw(world);
            display.EndScene();
            const std::string file =
                (fs::path(out) / (strip > 1 ? fmt::format("{}_{:02}.png", stem, shot) : stem + ".png")).string();
            if (!display.Screenshot(file)) throw engine::LoadError(file + ": the picture can't be written");
            display.Present();
            const auto& stats = renderer.Stats();
            std::cout << fmt::format("{}: draws {}, triangles {}, instances {}, culled {}\n", file, stats.drawCalls,
                                     stats.triangles, stats.instances, stats.culled);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
