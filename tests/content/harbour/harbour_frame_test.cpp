// Five of the line's pieces laid one after another, as the track lays them, seen from the runner's camera under
// the line's sky: each such frame stays inside the frame budget with room left for the cast, the chaser and the
// effects. The pictures are kept in the build folder for people to look at.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include <fmt/format.h>

#include "engine/render/display.h"
#include "engine/render/render_to_png.h"
#include "engine/scene/template.h"
#include "harbour_content.h"

namespace harbour_test {
namespace {

using engine::Json;

constexpr int kPiecesInView = 5;
/// The frame's budget is 150 draws and 80,000 triangles; the track, its scenery and the sky may take this much.
constexpr int kTrackDraws = 120;
constexpr int kTrackTriangles = 70000;
/// Where the first piece's near end lies: just behind the camera, as when the hero has just entered it.
constexpr float kTrackStart = -20;
constexpr float kSkylineAhead = 95;

float LengthOf(const std::string& piece) {
    const Json j = engine::ParseJsonWithComments(engine::ReadAssetText(piece + ".json"), piece);
    for (const auto& c : j["node"].value("components", Json::array()))
        if (c.value("type", std::string()) == "TerrainInformation") return c.value("lengthTerrain", 0.0f);
    return 0;
}

/// The window of pieces from `first`, wrapping round the line as the track does.
Json Window(const std::vector<std::string>& pieces, size_t first) {
    Json track = {{"name", "Track"}, {"children", Json::array()}};
    float z = kTrackStart;
    for (int i = 0; i < kPiecesInView; ++i) {
        const std::string& piece = pieces[(first + static_cast<size_t>(i)) % pieces.size()];
        const float length = LengthOf(piece);
        track["children"].push_back({{"use", piece}, {"position", {0, 0, z + length / 2}}});
        z += length;
    }
    const Json camera = {{"name", "Camera"},
                         {"position", {0, 9.5, -15.5}},
                         {"rotation", {16, 0, 0}},
                         {"components", {{{"type", "Camera"}, {"fov", 64}, {"far", 260}, {"main", true}}}}};
    return {{"nodes",
             {camera,
              {{"use", "models/harbour/environment"}},
              {{"use", "models/harbour/skyline"}, {"position", {0, 0, kSkylineAhead}}},
              track}}};
}

TEST_F(HarbourContent, FivePiecesInViewStayWithinTheFrameBudget) {
    engine::DisplayOptions options;
    options.size = {480, 800};
    options.vsync = false;
    engine::Display display(options);
    for (const auto& pieces : {HarbourPieces(), CanyonPieces(), LanternPieces()}) {
        ASSERT_GE(pieces.size(), static_cast<size_t>(kPiecesInView));
        for (size_t first = 0; first < pieces.size(); ++first) {
            std::string line = pieces[first].substr(pieces[first].find('/') + 1);  // "harbour/p01"
            std::replace(line.begin(), line.end(), '/', '_');
            const std::string name = "tests/window_" + line;
            engine::Template::Override(name, engine::Template::FromText(name, Window(pieces, first).dump()));
            const std::string picture = (std::filesystem::current_path() / (name.substr(6) + ".png")).string();
            const engine::RenderStats stats = engine::RenderTemplateToPng(display, name, picture, {});
            std::cout << fmt::format("{}: draws {}, triangles {}\n", pieces[first], stats.drawCalls, stats.triangles);
            EXPECT_LE(stats.drawCalls, kTrackDraws) << pieces[first];
            EXPECT_LE(stats.triangles, kTrackTriangles) << pieces[first];
            engine::Template::Override(name, nullptr);
        }
    }
}

}  // namespace
}  // namespace harbour_test
