#pragma once
/// Renders a template to a PNG: a fresh world, the template instantiated at the origin, a few frames run, one
/// drawn. For looking at content and for picture tests. The template brings its own camera (and environment).
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace engine {

class Display;

struct RenderToPngOptions {
    glm::ivec2 size{480, 800};
    int frames = 1;              ///< Frames run before the one drawn (particles need a few).
    Json with = Json::object();  ///< Parameter values for the template.
};

/// Uses `display` (its window is resized to the picture's size). Throws LoadError, RenderError; returns the
/// drawn frame's counts. Fails with LoadError too when the PNG can't be written.
RenderStats RenderTemplateToPng(Display& display, const std::string& templatePath, const std::string& pngPath,
                                const RenderToPngOptions& options = {});
/// The same with a display of its own (throws DisplayError when there is none).
RenderStats RenderTemplateToPng(const std::string& templatePath, const std::string& pngPath,
                                const RenderToPngOptions& options = {});

}  // namespace engine
