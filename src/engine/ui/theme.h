#pragma once
/// The interface's look in one file (assets/ui/theme.json): panel styles, button colours, text styles, the
/// slider and scratch cover, and the colour names that `<color=…>` tags may use. Widgets name a style; the theme
/// supplies the rest. Owned by the UiSystem, read every frame by the painter.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/text/font_library.h"

namespace engine {

/// How a procedural rounded rectangle looks: panels, backgrounds, bars.
struct ImageStyle {
    Color color{1};
    Color colorBottom{1};
    bool gradient = false;  ///< Vertical, from `color` at the top to `colorBottom`.
    float radius = 0;
    Color outlineColor{0};
    float outlineWidth = 0;
    Color shadowColor{0};
    float shadowSize = 0;  ///< Blur radius of the drop shadow, reference units.
    Vec2 shadowOffset{0, -4};
};

struct TextLook {
    FontRole font = FontRole::Body;
    Color color{1};
    Color outlineColor{0};
    float outlineWidth = 0;
    Color shadowColor{0};
    Vec2 shadowOffset{0, -2};
    float shadowSoftness = 0;
};

enum class ButtonStyle { Green, Amber, Red, Blue, Plain };

/// One button colour: a face lit from above, and the darker lip below it.
struct ButtonColors {
    Color face{1};
    Color faceBottom{1};
    Color lip{0.5f};
    Color outline{0};
};

struct ButtonShape {
    float radius = 16;
    float lipDepth = 8;   ///< Height of the lip under the face.
    float pressSink = 6;  ///< How far the face (and its label) sinks while pressed.
    float outlineWidth = 2;
    float gloss = 0.25f;  ///< Strength of the highlight across the upper face.
    Color shadowColor{0, 0, 0, 0.35f};
    float shadowSize = 6;
    float minTouch = 44;  ///< Smallest touch target, either way.
};

struct SliderLook {
    Color track{0.05f, 0.07f, 0.2f, 1};
    Color fill{0.3f, 0.8f, 0.3f, 1};
    Color fillBottom{0.2f, 0.6f, 0.2f, 1};
    Color knob{1};
    Color knobOutline{0.1f, 0.1f, 0.2f, 1};
    float trackHeight = 14;
    float knobSize = 34;
};

struct ScratchLook {
    Color cover{0.75f};
    Color coverBottom{0.55f};
    Color speckle{1, 1, 1, 0.35f};
    float radius = 14;
};

class Theme {
public:
    /// Reads a theme file below the asset root; throws LoadError naming the file and the bad entry.
    static Theme Load(std::string_view assetPath = "ui/theme.json");
    /// A plain theme for tests that don't read files.
    Theme();

    const ImageStyle* FindImageStyle(std::string_view name) const;
    const TextLook* FindTextStyle(std::string_view name) const;
    const ButtonColors& Button(ButtonStyle style) const;
    const ButtonColors& DisabledButton() const { return disabled; }
    /// A colour name from the theme's palette ("green"), for colour tags.
    bool NamedColor(std::string_view name, Color& out) const;

    ButtonShape buttonShape;
    SliderLook slider;
    ScratchLook scratch;
    Color sideBars{0, 0, 0, 1};

private:
    std::map<std::string, ImageStyle, std::less<>> imageStyles;
    std::map<std::string, TextLook, std::less<>> textStyles;
    std::map<std::string, Color, std::less<>> palette;
    ButtonColors buttons[5];
    ButtonColors disabled;
};

}  // namespace engine
