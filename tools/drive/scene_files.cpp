#include "scene_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/template.h"

namespace drive {

namespace {
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::LoadError(path.string() + ": can't be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

std::string RegisterSceneFolder(const std::string& sceneFile) {
    namespace fs = std::filesystem;
    const fs::path scene = fs::absolute(sceneFile);
    const fs::path root = scene.parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const fs::path relative = fs::relative(entry.path(), root).replace_extension();
        const std::string name =
            relative.has_parent_path() ? relative.generic_string() : "tests/" + relative.generic_string();
        engine::Template::Override(name, engine::Template::FromText(name, ReadFile(entry.path())));
    }
    const std::string name = scene.stem().string();
    engine::Template::Override("scenes/" + name, engine::Template::FromText("scenes/" + name, ReadFile(scene)));
    return name;
}

}  // namespace drive
