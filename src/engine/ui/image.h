#pragma once
/// A picture or a procedural panel filling its Rect.
///
/// With a `sprite` (an SVG or PNG below the asset root; its own size is its size in reference units) the image
/// is drawn tinted by `color`, stretched or nine-sliced by `border`. Without one it is a rounded rectangle drawn
/// from its distance function, so panels need no art: corner `radius`, a vertical `gradient` to `colorBottom`,
/// an outline and a soft drop shadow. A `style` names a panel style in the theme, which then supplies those
/// values and `color` tints it. Either kind can be filled partly: a horizontal or vertical bar, or a radial
/// sweep, by `fillAmount`. A picture made while the game runs (`SetPicture`: a video frame, a downloaded avatar)
/// is drawn in place of the sprite while it is set: whole, tinted by `color`, fitted when `preserveAspect`.
#include <memory>
#include <string>

#include "engine/scene/animatable.h"
#include "engine/scene/component.h"
#include "engine/ui/theme.h"

namespace engine {

class DynamicPicture;

enum class ImageFill { None, Horizontal, Vertical, Radial };
template <>
struct EnumNames<ImageFill> {
    static constexpr const char* names[] = {"none", "horizontal", "vertical", "radial"};
};

class Image : public Component, public Animatable {
public:
    std::string sprite;
    std::string style;
    Color color{1};
    bool gradient = false;
    Color colorBottom{1};
    float radius = 0;
    Color outlineColor{0};
    float outlineWidth = 0;
    Color shadowColor{0};
    float shadowSize = 0;
    Vec2 shadowOffset{0, -4};
    bool sliced = false;
    Vec4 border{0};  ///< Nine-slice insets of the sprite: left, bottom, right, top, in its own units.
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    bool fillReversed = false;  ///< Bars fill from the right or top; the radial sweep runs counter-clockwise.
    float fillStart = 90;       ///< Radial: where the sweep starts, degrees counter-clockwise from the right.
    bool preserveAspect = false;
    /// Catches presses, so that what lies under it (and the game's swipes) doesn't get them. Pictures of the
    /// in-run display over the play area turn it off.
    bool blocksPointer = true;

    static void Describe(Fields<Image>& fields);

    /// The look after applying the theme's style: colours already tinted by `color`.
    ImageStyle Look(const Theme& theme) const;

    /// Shows a picture in place of the sprite; null shows the sprite again.
    void SetPicture(std::shared_ptr<const DynamicPicture> value) { picture = std::move(value); }
    const std::shared_ptr<const DynamicPicture>& Picture() const { return picture; }
    /// The picture being shown, or null when there is none or it holds no pixels.
    const DynamicPicture* ShownPicture() const;

    bool SetAnimated(std::string_view property, const float* values, int count) override;
    bool HasAnimated(std::string_view property) const override;

private:
    void OnCopied(const Component& source, const CloneMap& map) override;

    std::shared_ptr<const DynamicPicture> picture;
};

}  // namespace engine
