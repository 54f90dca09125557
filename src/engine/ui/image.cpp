/*
 * Settles what an Image looks like and which of its values an animation may drive. Look merges the
 * image's own fields with a theme style, while a picture set at run time stays outside the
 * described fields and is handed on when a component is copied. SetAnimated and HasAnimated answer
 * for the same property names, so a name added to one belongs in the other.
 */
#include "engine/ui/image.h"
#include "engine/ui/animated_color.h"

#include "engine/ui/dynamic_picture.h"

namespace engine {

void Image::Describe(Fields<Image>& fields) {
    fields.Value("sprite", &Image::sprite);
    fields.Value("style", &Image::style);
    fields.Value("color", &Image::color);
    fields.Value("gradient", &Image::gradient);
    fields.Value("colorBottom", &Image::colorBottom);
    fields.Value("radius", &Image::radius);
    fields.Value("outlineColor", &Image::outlineColor);
    fields.Value("outlineWidth", &Image::outlineWidth);
    fields.Value("shadowColor", &Image::shadowColor);
    fields.Value("shadowSize", &Image::shadowSize);
    fields.Value("shadowOffset", &Image::shadowOffset);
    fields.Value("sliced", &Image::sliced);
    fields.Value("border", &Image::border);
    fields.Value("fill", &Image::fill);
    fields.Value("fillAmount", &Image::fillAmount);
    fields.Value("fillReversed", &Image::fillReversed);
    fields.Value("fillStart", &Image::fillStart);
    fields.Value("preserveAspect", &Image::preserveAspect);
    fields.Value("blocksPointer", &Image::blocksPointer);
}

ImageStyle Image::Look(const Theme& theme) const {
    ImageStyle look;
    // An empty or unknown style name falls through to the image's own fields below.
    if (const ImageStyle* themed = style.empty() ? nullptr : theme.FindImageStyle(style)) {
        look = *themed;
        look.color *= color;
        look.colorBottom *= color;
        // Only opacity carries over to outline and shadow: a red tint at alpha 0.5 halves their
        // alpha but leaves their hue alone.
        look.outlineColor.w *= color.w;
        look.shadowColor.w *= color.w;
        return look;
    }
    look.color = color;
    look.gradient = gradient;
    // Without a gradient both ends get the same colour, so a leftover colorBottom has no effect.
    look.colorBottom = gradient ? colorBottom : color;
    look.radius = radius;
    look.outlineColor = outlineColor;
    look.outlineWidth = outlineWidth;
    look.shadowColor = shadowColor;
    look.shadowSize = shadowSize;
    look.shadowOffset = shadowOffset;
    return look;
}

const DynamicPicture* Image::ShownPicture() const { return picture && !picture->Empty() ? picture.get() : nullptr; }

// Describe doesn't list the picture, so it is passed on here; both images then share one set of
// pixels.
void Image::OnCopied(const Component& source, const CloneMap&) { picture = static_cast<const Image&>(source).picture; }

bool Image::SetAnimated(std::string_view property, const float* values, int count) {
    if (SetAnimatedColor(property, values, count, color)) return true;
    if (property == "fillAmount" && count >= 1) {
        fillAmount = values[0];
        return true;
    }
    return false;
}

bool Image::HasAnimated(std::string_view property) const {
    return IsAnimatedColor(property) || property == "fillAmount";
}

}  // namespace engine
