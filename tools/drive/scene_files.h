#pragma once
/// Test scenes live outside the assets. The driver registers a scene file's folder as templates: a file at the
/// top of the folder is "tests/<name>", one in a subfolder "<subfolder>/<name>"; the scene itself is also the
/// scene "<name>", which the game starts in.
#include <string>

namespace drive {

/// Registers the folder of `sceneFile` and returns the scene's name. Throws engine::LoadError when it can't.
std::string RegisterSceneFolder(const std::string& sceneFile);

}  // namespace drive
