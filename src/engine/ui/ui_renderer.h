#pragma once
/// Internal to the interface module: the GL ES 3 side of drawing the interface. Owns the shader, one vertex and
/// one index buffer, the atlas textures, and the render targets of ModelViews and the masks of scratch surfaces.
/// Created on the first Draw (a GL context must be current) and destroyed with the UiSystem, before the context.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/scene/ref.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class Component;
class ModelPainter;
class DynamicPicture;

class UiRenderer {
public:
    UiRenderer();
    /// False when the shader could not be built (the reason went to the log); drawing is then skipped.
    bool Ready() const { return static_cast<bool>(program); }

    /// Renders the frame's ModelViews into their targets and uploads changed scratch masks.
    void PrepareTextures(const UiFrame& frame, const UiScreen& screen, ModelPainter* painter);
    /// Draws the geometry into the bound framebuffer; returns the number of draw calls.
    int Render(const UiGeometry& geometry, GlyphAtlas& glyphs, SpriteAtlas& sprites, const UiScreen& screen);

private:
    struct External {
        Ref<Component> owner;
        gl::Texture texture;
        gl::Framebuffer framebuffer;
        gl::Renderbuffer depth;
        int width = 0, height = 0;
        const void* source = nullptr;  ///< The picture last uploaded.
        uint64_t version = 0;
        bool used = false;
    };
    External& ExternalFor(Component& owner);
    void UploadPicture(External& x, const DynamicPicture& picture);
    void Upload(gl::Texture& texture, int& uploadedSize, int size, const uint8_t* pixels, GLenum format, int top,
                int bottom, bool whole);

    gl::Program program;
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer, indexBuffer;
    size_t vertexCapacity = 0, indexCapacity = 0;
    gl::Texture glyphTexture, spriteTexture, whiteTexture;
    int glyphTextureSize = 0, spriteTextureSize = 0;
    GLint screenUniform = -1;
    std::unordered_map<const void*, External> externals;
    std::vector<uint8_t> premultiplied;  ///< Scratch for pictures with see-through pixels.
};

}  // namespace engine
