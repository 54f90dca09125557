/*
 * Draws the interface with OpenGL ES: it takes the vertices, indices and batches built elsewhere
 * and issues them through a single shader program. Before that, a preparation pass walks the
 * frame's elements and brings a texture up to date for each visible scratch mask, picture or 3D
 * view, kept in a map keyed by the owning component's address. The draw pass then refreshes the
 * two atlas textures, copies the geometry into buffers and looks up each batch's external texture
 * in that map. So PrepareTextures has to run before Render for the same frame, both with the GL
 * context current. Colours stay premultiplied from texture to blending.
 */
#include "engine/ui/ui_renderer.h"

#include <cmath>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/dynamic_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/model_view.h"
#include "engine/ui/scratch_surface.h"

namespace engine {

namespace {

// Positions arrive in window pixels with y pointing down, and this maps them to clip space, where
// y points up. With uScreen at 480x800, (0, 0) becomes (-1, 1), (240, 200) becomes (0, 0.5) and
// (480, 800) becomes (1, -1). aKind travels as a float, so 0.5 is added before the cast to round
// it to the nearest integer. The attribute locations must match the indices given in the
// UiRenderer constructor.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec2 aMask;
layout(location = 6) in float aKind;
layout(location = 7) in float aBorder;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vExtra;
out vec4 vShape;
out vec2 vMask;
flat out int vKind;
out float vBorder;
void main() {
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vExtra = aExtra;
    vShape = aShape;
    vMask = aMask;
    vKind = int(aKind + 0.5);
    vBorder = aBorder;
}
)";

// Kinds: 0 sprite, 1 glyph (distance field), 2 rounded rectangle, 3 external picture, 4 and 5 a rounded
// rectangle or a sprite under a scratch mask. Output is premultiplied.
const char* const kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uGlyphs;
uniform sampler2D uSprites;
uniform sampler2D uExternal;
in vec2 vUv;
in vec4 vColor;
in vec4 vExtra;
in vec4 vShape;
in vec2 vMask;
flat in int vKind;
in float vBorder;
out vec4 outColor;

vec4 Premultiply(vec4 c) { return vec4(c.rgb * c.a, c.a); }

float RoundedBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

vec4 Shape(vec4 color) {
    float d = RoundedBox(vUv, vShape.xy, vShape.z);
    float soft = vShape.w;
    float coverage = soft > 0.0 ? 1.0 - smoothstep(-soft, soft, d) : clamp(0.5 - d, 0.0, 1.0);
    vec4 c = color;
    if (vBorder > 0.0) c = mix(vExtra, color, clamp(0.5 - (d + vBorder), 0.0, 1.0));
    return Premultiply(c) * coverage;
}

void main() {
    if (vKind == 1) {
        float s = texture(uGlyphs, vUv).r;
        float w = max(fwidth(s) * 0.7, 1e-4);
        const float edge = 128.0 / 255.0;
        float outline = vShape.x;
        float soft = vShape.y;
        float fill = smoothstep(edge - w - soft, edge + w, s);
        vec4 body = Premultiply(vColor);
        if (outline > 0.0) {
            float inner = smoothstep(edge - w, edge + w, s);
            float outer = smoothstep(edge - outline - w - soft, edge - outline + w, s);
            outColor = soft > 0.0 ? body * outer : body * inner + Premultiply(vExtra) * (1.0 - inner) * outer;
        } else {
            outColor = body * fill;
        }
    } else if (vKind == 2) {
        outColor = Shape(vColor);
    } else if (vKind == 3) {
        outColor = texture(uExternal, vUv) * Premultiply(vColor);
    } else if (vKind == 4) {
        // Foil: faint diagonal stripes in the extra colour.
        float stripe = step(0.5, fract((vUv.x + vUv.y) / 14.0));
        vec4 foil = mix(vColor, vec4(mix(vColor.rgb, vExtra.rgb, vExtra.a), vColor.a), stripe);
        float d = RoundedBox(vUv, vShape.xy, vShape.z);
        outColor = Premultiply(foil) * clamp(0.5 - d, 0.0, 1.0) * texture(uExternal, vMask).r;
    } else if (vKind == 5) {
        outColor = texture(uSprites, vUv) * Premultiply(vColor) * texture(uExternal, vMask).r;
    } else {
        outColor = texture(uSprites, vUv) * Premultiply(vColor);
    }
}
)";

// Works on the texture bound to the active unit, so bind first. The minifying filter has to be
// set: GL's default expects mipmaps, and as none are uploaded here the texture would be incomplete
// and sample as black.
void SetLinear(GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

UiRenderer::UiRenderer() {
    std::string error;
    program = gl::MakeProgram(kVertexShader, kFragmentShader, error);
    // Returning here leaves the buffers and textures unmade, which is why Render asks Ready()
    // before it does anything.
    if (!program) {
        Log("ui: the interface shader failed to build: {}", error);
        return;
    }
    glUseProgram(program.Id());
    // Sampler units belong to the program's state, so setting them once is enough, but the program
    // must be in use while they are set. The numbers 0, 1 and 2 are the units Render binds the
    // glyph, sprite and external textures to.
    glUniform1i(glGetUniformLocation(program.Id(), "uGlyphs"), 0);
    glUniform1i(glGetUniformLocation(program.Id(), "uSprites"), 1);
    glUniform1i(glGetUniformLocation(program.Id(), "uExternal"), 2);
    screenUniform = glGetUniformLocation(program.Id(), "uScreen");

    vertexArray = gl::MakeVertexArray();
    vertexBuffer = gl::MakeBuffer();
    indexBuffer = gl::MakeBuffer();
    // The vertex array records the index buffer binding, and each attribute pointer records the
    // array buffer bound at that moment. Both buffers therefore have to be bound after the vertex
    // array and before the attributes are described.
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    auto attribute = [stride](GLuint index, GLint count, GLenum type, GLboolean normalise, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, normalise, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
    // For the rounded rectangle kinds (2 and 4) this holds a position measured from the shape's
    // centre, not texture coordinates: the fragment shader feeds it to RoundedBox.
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    // Colours are four bytes a vertex, normalised by GL, so the shader sees 255 as 1.0 and 128 as
    // about 0.502.
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, extra));
    attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape));
    attribute(5, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, mask));
    attribute(6, 1, GL_FLOAT, GL_FALSE, offsetof(UiVertex, kind));
    attribute(7, 1, GL_FLOAT, GL_FALSE, offsetof(UiVertex, border));
    // Unbinding keeps later index buffer bindings from being recorded into this vertex array.
    glBindVertexArray(0);

    glyphTexture = gl::MakeTexture();
    spriteTexture = gl::MakeTexture();
    // One opaque white texel, bound by Render for batches that name no external texture. A mask
    // read from it gives 1 and leaves the colour unchanged.
    whiteTexture = gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, whiteTexture.Id());
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetLinear(GL_CLAMP_TO_EDGE);
}

// Finds or creates the entry for a component and marks it as used, which keeps it through the
// clean-up at the end of PrepareTextures. When the owner differs, the whole entry is replaced, so
// no texture, size or version of the earlier object can pass for current.
UiRenderer::External& UiRenderer::ExternalFor(Component& owner) {
    External& x = externals[&owner];
    if (x.owner.Get() != &owner) x = External{Ref<Component>(&owner)};  // a new object at an old address
    x.used = true;
    return x;
}

// Masks and pictures are uploaded only when their size, source or version changed, whereas models
// are painted again on each call. With a null painter, models are skipped and their entries
// dropped.
void UiRenderer::PrepareTextures(const UiFrame& frame, const UiScreen& screen, ModelPainter* painter) {
    for (auto& [key, x] : externals) x.used = false;
    GLint previousFramebuffer = 0;
    GLint previousViewport[4] = {};
    // Painting a model redirects drawing to its own framebuffer, so the caller's target and
    // viewport are remembered here and put back after the loop.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    bool painted = false;
    for (const UiElement& e : frame.elements) {
        // A skipped element doesn't mark its entry as used, so a faded-out element loses its
        // texture at the end of this pass and gets a new one when it shows again.
        if (e.alpha <= 0.004f) continue;
        if (e.scratch && !e.scratch->Mask().empty()) {
            ScratchSurface& s = *e.scratch;
            External& x = ExternalFor(s);
            if (!x.texture || x.width != s.MaskWidth() || x.height != s.MaskHeight() || x.version != s.MaskVersion()) {
                if (!x.texture) x.texture = gl::MakeTexture();
                glBindTexture(GL_TEXTURE_2D, x.texture.Id());
                // Mask rows are tightly packed, one byte a pixel. With GL's default alignment of
                // 4, a mask 30 wide would be read as 32 bytes a row, and each row would slide
                // further out of place.
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, s.MaskWidth(), s.MaskHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                             s.Mask().data());
                SetLinear(GL_CLAMP_TO_EDGE);
                x.width = s.MaskWidth();
                x.height = s.MaskHeight();
                x.version = s.MaskVersion();
            }
        }
        if (const DynamicPicture* picture = e.image ? e.image->ShownPicture() : nullptr) {
            External& x = ExternalFor(*e.image);
            // The source is compared as well as the version, because an image may switch to
            // another picture whose version number happens to be the same.
            if (!x.texture || x.source != picture || x.version != picture->Version()) UploadPicture(x, *picture);
        }
        if (e.model && painter && e.model->subject) {
            // The texture gets one texel per window pixel: a view of 200x150 units at a combined
            // scale of 1.5 is painted at 300x225.
            const float scale = (screen.canvasToPixels * e.toCanvas).UniformScale();
            const int w = static_cast<int>(std::lround(e.size.x * scale));
            const int h = static_cast<int>(std::lround(e.size.y * scale));
            if (w < 2 || h < 2) continue;
            External& x = ExternalFor(*e.model);
            // Colour texture, depth buffer and framebuffer are made together, because all
            // attachments must follow the new size. A view that keeps its size reuses them.
            if (x.width != w || x.height != h || !x.framebuffer) {
                x.texture = gl::MakeTexture();
                glBindTexture(GL_TEXTURE_2D, x.texture.Id());
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
                SetLinear(GL_CLAMP_TO_EDGE);
                x.depth = gl::MakeRenderbuffer();
                glBindRenderbuffer(GL_RENDERBUFFER, x.depth.Id());
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
                x.framebuffer = gl::MakeFramebuffer();
                glBindFramebuffer(GL_FRAMEBUFFER, x.framebuffer.Id());
                glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, x.texture.Id(), 0);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, x.depth.Id());
                x.width = w;
                x.height = h;
            }
            glBindFramebuffer(GL_FRAMEBUFFER, x.framebuffer.Id());
            glViewport(0, 0, w, h);
            const Color bg = e.model->background;
            // The clear colour is premultiplied, as the shader expects of external pictures: (1,
            // 0.5, 0) at alpha 0.5 is cleared to (0.5, 0.25, 0, 0.5).
            glClearColor(bg.x * bg.w, bg.y * bg.w, bg.z * bg.w, bg.w);
            // glClear obeys the depth mask, so with depth writes off the old depth values would
            // remain and hide parts of the new picture.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            painter->PaintModel(*e.model->subject, e.model->Shot(w, h));
            painted = true;
        }
    }
    if (painted) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
        glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
    }
    // Erases the entries no element asked for in this pass, so textures don't outlive their use
    // and the map stays as small as the frame needs.
    std::erase_if(externals, [](const auto& entry) { return !entry.second.used; });
}

void UiRenderer::UploadPicture(External& x, const DynamicPicture& picture) {
    // The shader takes external pictures premultiplied; opaque pixels already are.
    const std::vector<uint8_t>& rgba = picture.Pixels();
    const uint8_t* pixels = rgba.data();
    bool opaque = true;
    // Looks at the alpha bytes alone (indices 3, 7, 11 and so on) and stops at the first that
    // isn't 255, so an opaque picture is uploaded straight from its own pixels without a copy.
    for (size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
    if (!opaque) {
        premultiplied.resize(rgba.size());
        for (size_t i = 0; i < rgba.size(); i += 4) {
            const unsigned a = rgba[i + 3];
            // Adding 127 rounds to the nearest value instead of down: 201 at alpha 128 gives
            // (25728 + 127) / 255 = 101, where plain division would give 100. At alpha 255 the
            // value is unchanged.
            for (size_t c = 0; c < 3; ++c) premultiplied[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
            premultiplied[i + 3] = static_cast<uint8_t>(a);
        }
        pixels = premultiplied.data();
    }
    if (!x.texture) x.texture = gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, x.texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage can be overwritten in place only if it was allocated at this size, which the
    // recorded size and source confirm. Otherwise it is allocated anew.
    if (x.width == picture.Width() && x.height == picture.Height() && x.source == &picture) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x.width, x.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
        SetLinear(GL_CLAMP_TO_EDGE);
    }
    x.width = picture.Width();
    x.height = picture.Height();
    x.source = &picture;
    x.version = picture.Version();
}

// Brings a square atlas texture up to date, either whole or just the rows from top up to but not
// including bottom. The texture object must exist already; uploadedSize remembers the size its
// storage was allocated with.
void UiRenderer::Upload(gl::Texture& texture, int& uploadedSize, int size, const uint8_t* pixels, GLenum format,
                        int top, int bottom, bool whole) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum internal = format == GL_RED ? GL_R8 : GL_RGBA8;
    const int bytes = format == GL_RED ? 1 : 4;
    // A changed size forces a full upload whatever the rows say, since a partial one needs storage
    // of the right size.
    if (whole || uploadedSize != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), size, size, 0, format, GL_UNSIGNED_BYTE, pixels);
        SetLinear(GL_CLAMP_TO_EDGE);
        uploadedSize = size;
        return;
    }
    // Rows are full width, so the source offset is top * size * bytes: for a one-channel atlas of
    // size 1024 with rows 100 to 120, it starts at byte 102400 and sends 20 rows. An empty range
    // sends nothing.
    if (bottom > top)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size, bottom - top, format, GL_UNSIGNED_BYTE,
                        pixels + static_cast<size_t>(top) * size * bytes);
}

int UiRenderer::Render(const UiGeometry& g, GlyphAtlas& glyphs, SpriteAtlas& sprites, const UiScreen& screen) {
    // Leaving here keeps the atlases' dirty marks, so their changes are still uploaded by the next
    // call that draws.
    if (!Ready() || g.indices.empty()) return 0;
    const auto& dirty = glyphs.DirtyRows();
    if (dirty.Any() || glyphTextureSize != glyphs.Size())
        Upload(glyphTexture, glyphTextureSize, glyphs.Size(), glyphs.Pixels().data(), GL_RED, dirty.top, dirty.bottom,
               dirty.resized);
    // Cleared only after the upload, because dirty refers to the atlas's own record and its rows
    // are read there.
    glyphs.ClearDirty();
    if (sprites.Dirty() || spriteTextureSize != sprites.Size())
        Upload(spriteTexture, spriteTextureSize, sprites.Size(), sprites.Pixels().data(), GL_RGBA, 0, 0, true);
    sprites.ClearDirty();

    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    const size_t vertexBytes = g.vertices.size() * sizeof(UiVertex);
    // Growing to twice the need avoids a new allocation each time the interface gets slightly
    // bigger: 50000 bytes reserve 100000, and later frames up to that size reuse the buffer.
    if (vertexBytes > vertexCapacity) {
        vertexCapacity = vertexBytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), g.vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    const size_t indexBytes = g.indices.size() * sizeof(uint32_t);
    if (indexBytes > indexCapacity) {
        indexCapacity = indexBytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), g.indices.data());

    glUseProgram(program.Id());
    glUniform2f(screenUniform, screen.pixels.x, screen.pixels.y);
    glViewport(0, 0, static_cast<GLsizei>(screen.pixels.x), static_cast<GLsizei>(screen.pixels.y));
    // Batches are layered purely by their order, later over earlier, so depth testing and depth
    // writes are off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The source factor is GL_ONE because the shader's output already has its colour multiplied by
    // alpha; multiplying again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glyphTexture.Id());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, spriteTexture.Id());

    int calls = 0;
    for (const UiBatch& batch : g.batches) {
        if (batch.indexCount == 0) continue;
        if (batch.scissor >= 0) {
            const Vec4& s = g.scissors[batch.scissor];
            glEnable(GL_SCISSOR_TEST);
            // The values go to GL as they are, so a scissor must already be in window pixels with
            // its origin at the bottom-left, unlike the vertex positions.
            glScissor(static_cast<GLint>(s.x), static_cast<GLint>(s.y), static_cast<GLsizei>(s.z),
                      static_cast<GLsizei>(s.w));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        GLuint external = whiteTexture.Id();
        if (batch.external) {
            // The lookup uses the component's address, the same key ExternalFor stored in the
            // preparation pass.
            auto it = externals.find(batch.external);
            if (it == externals.end() || !it->second.texture) continue;  // nothing painted into it
            external = it->second.texture.Id();
        }
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, external);
        // The last argument is a byte offset into the bound index buffer, not a pointer to memory:
        // firstIndex 300 becomes 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(batch.firstIndex) * sizeof(uint32_t)));
        ++calls;
    }
    // Scissoring, blending, depth writes and the active unit are put back for whoever draws next,
    // but the depth test and face culling stay disabled. The returned count covers only batches
    // actually drawn.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine
