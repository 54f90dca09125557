#pragma once
/// Text in a Rect: shaped, wrapped, aligned, optionally shrunk to fit, drawn with an outline and a shadow from
/// the glyphs' distance fields.
///
/// Markup mode (the default) reads `<color=…>` spans; `literal` draws the text exactly as given, for names and
/// messages from outside the game. A `style` names a text style in the theme, which then supplies the font,
/// colours, outline and shadow, `color` tinting it. `language` picks the regional CJK forms and the shaping
/// language; without one the characters decide.
///
/// The text is shaped again only when the text, font, language, spacing or mode change, and broken into lines
/// again only when the size or the box changes.
#include <string>

#include "engine/scene/animatable.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"
#include "engine/ui/theme.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
template <>
struct EnumNames<TextAlign> {
    static constexpr const char* names[] = {"topLeft", "top",        "topRight", "left",       "center",
                                            "right",   "bottomLeft", "bottom",   "bottomRight"};
};
template <>
struct EnumNames<FontRole> {
    static constexpr const char* names[] = {"title", "body"};
};

class Label : public Component, public Animatable {
public:
    std::string text;
    std::string style;
    FontRole font = FontRole::Body;
    float size = 24;
    Color color{1};
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool shrinkToFit = false;
    float minSize = 10;
    float lineSpacing = 1;
    Color outlineColor{0};
    float outlineWidth = 0;
    Color shadowColor{0};
    Vec2 shadowOffset{0, -2};
    float shadowSoftness = 0;
    bool literal = false;
    std::string language;

    static void Describe(Fields<Label>& fields);

    void SetText(std::string value) { text = std::move(value); }
    /// Font, colours, outline and shadow after the theme's style.
    TextLook Look(const Theme& theme) const;

    /// Lays the text out in a box of reference units; cheap when nothing changed.
    const TextBlock& Arrange(Vec2 box, const Theme& theme);
    /// The block's top-left corner in the box (origin bottom-left, y up), after alignment.
    Vec2 BlockTopLeft() const { return blockTopLeft; }
    /// The horizontal offset of a line after alignment.
    float LineOffset(const TextLine& line) const;
    /// The size the text is drawn at (below `size` when shrunk to fit).
    float DrawnSize() const { return block.size; }
    /// Width of the widest line and height of all lines, as last laid out (labels that size their background).
    Vec2 TextExtent() const { return Vec2(block.width, block.height); }
    /// Whether the last shaping met a character that no font draws: it shows as a replacement mark.
    bool HasMissingGlyphs() const;
    /// Increases whenever the laid-out block changes.
    uint64_t LayoutVersion() const { return layoutVersion; }
    /// How often the text was shaped, for tests of the caching.
    int ShapeCount() const { return shapeCount; }

    bool SetAnimated(std::string_view property, const float* values, int count) override;
    bool HasAnimated(std::string_view property) const override;

private:
    TextLayout layout;
    TextBlock block;
    bool shaped = false;
    std::string shapedText;
    std::string shapedLanguage;
    FontRole shapedFont = FontRole::Body;
    bool shapedLiteral = false;
    float shapedSpacing = 1;
    float laidSize = -1;
    float laidMinSize = -1;
    Vec2 laidBox{-1};
    bool laidWrap = false;
    bool laidShrink = false;
    TextAlign laidAlignment = TextAlign::Center;
    Vec2 blockTopLeft{0};
    uint64_t layoutVersion = 0;
    int shapeCount = 0;
};

}  // namespace engine
