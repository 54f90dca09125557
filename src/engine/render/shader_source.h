#pragma once
/// GLSL sources of the scene shaders, read from assets/shaders: the version and precision lines, the shared
/// common.glsl, then the file itself (GLSL ES has no includes).
#include <string>

namespace engine {

/// Throws LoadError when a file can't be read.
std::string SceneShaderSource(const std::string& file);

}  // namespace engine
