/*
 * Makes a scene file outside the assets loadable by adding its folder and direct subfolders to the
 * template search, then publishing it under its scene name.
 */
#include "scene_files.h"

#include <filesystem>

#include "engine/scene/template.h"

namespace drive {

std::string RegisterSceneFolder(const std::string& sceneFile) {
    namespace fs = std::filesystem;
    const fs::path scene = fs::absolute(sceneFile);
    if (!fs::is_regular_file(scene)) throw engine::LoadError(sceneFile + ": can't be read");
    const fs::path root = scene.parent_path();
    engine::Template::AddSearchFolder("tests/", root.string());
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory())
            engine::Template::AddSearchFolder(entry.path().filename().string() + "/", entry.path().string());
    const std::string name = scene.stem().string();
    // The "tests/" folder must be registered by now, because `Get` looks the scene up there.
    engine::Template::Override("scenes/" + name, engine::Template::Get("tests/" + name));
    return name;
}

}  // namespace drive
