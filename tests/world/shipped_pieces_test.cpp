// The shipped track content: every piece template loads as a piece, and every pool in the scenes finds a piece
// for each of its codes, so that the track is never asked to lay a slot it doesn't have.
#include <filesystem>

#include "world_fixture.h"

namespace quorvane::test {
namespace {

namespace fs = std::filesystem;

/// Every component description of a type in a template's JSON, with the file it came from.
struct FoundComponent {
    std::string file;
    engine::Json description;
};

void Collect(const engine::Json& j, const std::string& type, const std::string& file,
             std::vector<FoundComponent>& out) {
    if (j.is_object()) {
        if (j.value("type", std::string()) == type) out.push_back({file, j});
        for (const auto& [key, value] : j.items()) Collect(value, type, file, out);
    } else if (j.is_array()) {
        for (const auto& value : j) Collect(value, type, file, out);
    }
}

std::vector<FoundComponent> FindInAssets(const std::string& type) {
    std::vector<FoundComponent> found;
    for (const auto& entry : fs::recursive_directory_iterator(engine::AssetRoot())) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = fs::relative(entry.path(), engine::AssetRoot()).string();
        if (file.starts_with("texts/")) continue;
        Collect(engine::ParseJsonWithComments(engine::ReadAssetText(file), file), type, file, found);
    }
    return found;
}

class ShippedPieces : public WorldTest {};

TEST_F(ShippedPieces, EveryPieceTemplateIsAPieceWithItsOwnCode) {
    const fs::path folder = fs::path(engine::AssetRoot()) / "pieces";
    if (!fs::exists(folder)) GTEST_SKIP() << "no pieces are shipped yet";
    std::map<std::string, std::string> codes;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::string path = fs::relative(entry.path(), engine::AssetRoot()).replace_extension().string();
        engine::Node* piece = nullptr;
        ASSERT_NO_THROW(piece = engine::Instantiate(world, path, nullptr)) << path;
        // Shared parts of pieces live beside them and have no piece component; only pieces are checked.
        const auto* info = piece->Get<TerrainInformation>();
        if (!info) continue;
        EXPECT_GE(info->lengthTerrain, 1) << path;
        const auto [known, fresh] = codes.emplace(info->codeTerrain, path);
        EXPECT_TRUE(fresh) << path << " and " << known->second << " both carry " << info->codeTerrain;
    }
}

TEST_F(ShippedPieces, EveryPoolFindsAPieceForEachCodeOfEachScene) {
    const auto pools = FindInAssets("CreatePoolTerrains");
    if (pools.empty()) GTEST_SKIP() << "no scene holds a piece pool yet";
    for (const auto& [file, description] : pools) {
        std::vector<std::vector<std::string>> scenes;
        for (const auto& scene : description.value("listSceneTerrain", engine::Json::array()))
            scenes.push_back(scene.value("listTerrain", std::vector<std::string>()));
        const auto templates = description.value("listTypeTerrain", std::vector<std::string>());
        const auto& pool = BuildPool(scenes, templates);
        ASSERT_TRUE(pool.IsComplete()) << file;
        EXPECT_EQ(pool.FindGaps(), std::vector<std::string>()) << file;

        // The track's scenes are scenes of the pool, and a normal scene fills the window the main page needs.
        for (const auto& [trackFile, track] : FindInAssets("TerrainController")) {
            for (const char* list : {"listIndexScenesNormal", "listIndexScenesBonus", "listIndexScenesTemple"})
                for (int scene : track.value(list, std::vector<int>()))
                    EXPECT_TRUE(scene >= 0 && scene < static_cast<int>(scenes.size())) << trackFile << " " << list;
            const int window = track.value("maxShowTerrainFront", 4);
            for (int scene : track.value("listIndexScenesNormal", std::vector<int>())) {
                if (scene < 0 || scene >= static_cast<int>(scenes.size())) continue;
                EXPECT_GE(static_cast<int>(scenes[static_cast<size_t>(scene)].size()), window) << trackFile;
            }
        }
    }
}

}  // namespace
}  // namespace quorvane::test
