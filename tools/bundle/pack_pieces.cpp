// Packs track-piece templates into the downloadable bundle "terrainsdata": a zip of data only, one template at
// "pieces/<name>.json" for each name given, read from the assets folder. The server serves it from its data
// folder at AssetBundles/Android/terrainsdata.
//
//     quorvane-pack-pieces --out DIR/AssetBundles/Android/terrainsdata harbour/p01 harbour/p02 ...
//     quorvane-pack-pieces --out FILE --scene assets/scenes/LoadData.json   (every name the pool asks for)
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/net/archive.h"
#include "engine/scene/template.h"
#include "world/piece_bundle.h"

namespace {

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The names the pool of a loading scene asks the bundle for ("listNameTerrain").
std::vector<std::string> NamesInScene(const std::filesystem::path& scene) {
    const auto text = ReadText(scene);
    if (!text) throw std::runtime_error("can't read " + scene.string());
    const engine::Json json = engine::ParseJsonWithComments(*text, scene.string());
    std::vector<std::string> names;
    const std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
        if (node.is_object()) {
            if (auto it = node.find("listNameTerrain"); it != node.end() && it->is_array())
                for (const auto& name : *it) names.push_back(name.get<std::string>());
            for (const auto& [key, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value);
        }
    };
    walk(json);
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Packs track-piece templates into the downloadable piece bundle"};
    std::filesystem::path out, assets = QUORVANE_ASSET_DIR, scene;
    std::vector<std::string> names;
    app.add_option("--out", out, "The bundle file to write")->required();
    app.add_option("--assets", assets, "The assets folder the pieces are read from");
    app.add_option("--scene", scene, "Pack every name the piece pool of this scene asks for");
    app.add_option("names", names, "Piece names below pieces/, such as harbour/p01");
    CLI11_PARSE(app, argc, argv);

    try {
        if (!scene.empty()) {
            const auto fromScene = NamesInScene(scene);
            names.insert(names.end(), fromScene.begin(), fromScene.end());
        }
        if (names.empty()) throw std::runtime_error("no pieces to pack");
        engine::ArchiveFiles files;
        for (const std::string& name : names) {
            const std::string entry = quorvane::PieceBundle::EntryOf(name);
            const auto text = ReadText(assets / entry);
            if (!text) throw std::runtime_error("no piece " + (assets / entry).string());
            engine::ParseJsonWithComments(*text, entry);  // a malformed piece is never shipped
            files[entry] = *text;
        }
        if (!out.parent_path().empty()) std::filesystem::create_directories(out.parent_path());
        std::string error;
        if (!engine::WriteArchive(out, files, error)) throw std::runtime_error(error);
        std::cout << "packed " << files.size() << " pieces into " << out.string() << "\n";
    } catch (const std::exception& failure) {
        std::cerr << "quorvane-pack-pieces: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
