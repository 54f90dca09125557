#include "engine/render/shader_source.h"

#include "engine/scene/template.h"

namespace engine {

std::string SceneShaderSource(const std::string& file) {
    static const std::string common = ReadAssetText("shaders/common.glsl");
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n" + common + "\n#line 1\n" +
           ReadAssetText("shaders/" + file);
}

}  // namespace engine
