#pragma once
/// Internal to the interface module: turns a UiFrame into one vertex list, split into as few batches as the
/// clips and external textures allow. Everything is drawn from three sources bound together (the glyph atlas,
/// the sprite atlas, one external texture), so a page without lists or 3D views is one draw call.
#include <span>

#include "engine/text/glyph_atlas.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class DynamicPicture;

/// Where the canvas lies in the window.
struct UiScreen {
    Vec2 pixels{480, 800};          ///< Window size.
    Vec4 viewport{0, 0, 480, 800};  ///< x, y (top-left), width, height of the canvas in pixels.
    float pixelsPerUnit = 1;
    Affine2 canvasToPixels;
};

class UiPainter {
public:
    UiPainter(GlyphAtlas& glyphs, SpriteAtlas& sprites) : glyphs(glyphs), sprites(sprites) {}

    void Paint(const UiFrame& frame, const Theme& theme, const UiScreen& screen, UiGeometry& out);

    /// How a polygon's vertices get their attributes from their local position.
    struct Fill {
        UiPaint kind = UiPaint::Shape;
        Vec2 rectMin{0}, rectMax{0};  ///< The shape's (or picture's) rectangle, local units.
        Vec4 uv{0};                   ///< Textured kinds: u, v at the top-left and u, v at the bottom-right.
        Color top{1}, bottom{1};      ///< Vertical gradient (equal for a flat colour).
        Color extra{0};               ///< Outline or border colour.
        float radius = 0;             ///< Shapes: corner radius, units.
        float softness = 0;           ///< Shapes: blur, units (shadows). Glyphs: normalised softness.
        float border = 0;             ///< Shapes: border width, units.
        float outline = 0;            ///< Glyphs: normalised outline width.
    };

private:
    void PaintElement(const UiElement& e, const UiFrame& frame, const Theme& theme);
    void PaintImage(const UiElement& e, const Theme& theme);
    void PaintButton(const UiElement& e, const Theme& theme);
    void PaintSlider(const UiElement& e, const Theme& theme);
    void PaintScratch(const UiElement& e, const Theme& theme);
    void PaintModel(const UiElement& e);
    void PaintPicture(const UiElement& e, const DynamicPicture& picture, const ImageStyle& look);
    void PaintLabel(const UiElement& e, const Theme& theme);
    void Shadowed(const Affine2& toPixels, Vec2 min, Vec2 max, const ImageStyle& look, float alpha);

    /// A convex polygon (a fan from its first point), in the element's local units.
    void Polygon(const Affine2& toPixels, std::span<const Vec2> points, const Fill& fill);
    void Rectangle(const Affine2& toPixels, Vec2 min, Vec2 max, const Fill& fill);
    void Use(int scissor, const void* external);

    GlyphAtlas& glyphs;
    SpriteAtlas& sprites;
    UiGeometry* out = nullptr;
    const UiScreen* screen = nullptr;
    Affine2 toPixels;
    float alpha = 1;
    int scissor = -1;
    std::vector<int> clipScissors;
    std::vector<Vec2> points;
    bool recordLocal = false;  ///< Keep local positions for the element's mesh effect.
    std::vector<Vec2> localPositions;
    std::vector<uint32_t> localIndices;
    std::vector<uint32_t> colors;
};

}  // namespace engine
