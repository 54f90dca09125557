/*
 * Turns a label's text into a placed block in two cached stages. Arrange first shapes the text
 * when an input to shaping differs from the remembered values, then breaks it into lines when that
 * happened or a layout setting such as size, box or alignment differs. LineOffset and
 * HasMissingGlyphs read what the last Arrange left behind, so they don't reflect fields edited
 * since.
 */
#include "engine/ui/label.h"
#include "engine/text/unicode.h"
#include "engine/ui/animated_color.h"

namespace engine {

namespace {

/// 0 left, 0.5 centre, 1 right; and 1 top, 0.5 middle, 0 bottom.
Vec2 AlignmentFactors(TextAlign a) {
    // Relies on TextAlign listing its values row by row from the top left: Right is 5, so column 2
    // gives x = 1 and row 1 gives y = 0.5.
    const int i = static_cast<int>(a);
    // The column and the row of the 3x3 grid.
    // NOLINTNEXTLINE(bugprone-integer-division)
    return Vec2(static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f);
}

}  // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Value("text", &Label::text);
    fields.Value("style", &Label::style);
    fields.Value("font", &Label::font);
    fields.Value("size", &Label::size);
    fields.Value("color", &Label::color);
    fields.Value("alignment", &Label::alignment);
    fields.Value("wrap", &Label::wrap);
    fields.Value("shrinkToFit", &Label::shrinkToFit);
    fields.Value("minSize", &Label::minSize);
    fields.Value("lineSpacing", &Label::lineSpacing);
    fields.Value("outlineColor", &Label::outlineColor);
    fields.Value("outlineWidth", &Label::outlineWidth);
    fields.Value("shadowColor", &Label::shadowColor);
    fields.Value("shadowOffset", &Label::shadowOffset);
    fields.Value("shadowSoftness", &Label::shadowSoftness);
    fields.Value("literal", &Label::literal);
    fields.Value("language", &Label::language);
}

TextLook Label::Look(const Theme& theme) const {
    TextLook look;
    if (const TextLook* themed = style.empty() ? nullptr : theme.FindTextStyle(style)) {
        look = *themed;
        look.color *= color;
        look.outlineColor.w *= color.w;
        look.shadowColor.w *= color.w;
        return look;
    }
    look.font = font;
    look.color = color;
    look.outlineColor = outlineColor;
    look.outlineWidth = outlineWidth;
    look.shadowColor = shadowColor;
    look.shadowOffset = shadowOffset;
    look.shadowSoftness = shadowSoftness;
    return look;
}

const TextBlock& Label::Arrange(Vec2 box, const Theme& theme) {
    const FontRole role = Look(theme).font;
    // Colours are absent from this test, so a colour animation costs no shaping. The font compared
    // is the one after the style, which may differ from the `font` field.
    const bool reshape = !shaped || text != shapedText || role != shapedFont || language != shapedLanguage ||
                         literal != shapedLiteral || lineSpacing != shapedSpacing;
    if (reshape) {
        TextStyle textStyle{role, language, !literal, lineSpacing};
        layout.SetText(text, textStyle, FontLibrary::Shared(),
                       [&theme](std::string_view name, Color& out) { return theme.NamedColor(name, out); });
        shaped = true;
        shapedText = text;
        shapedFont = role;
        shapedLanguage = language;
        shapedLiteral = literal;
        shapedSpacing = lineSpacing;
        ++shapeCount;
    }
    const bool relayout = reshape || size != laidSize || box != laidBox || wrap != laidWrap ||
                          shrinkToFit != laidShrink || minSize != laidMinSize || alignment != laidAlignment;
    if (!relayout) return block;
    // The lower bound never exceeds the wanted size: with size 8 and minSize 10 the fit gets 8 as
    // its minimum.
    const float drawn = shrinkToFit ? layout.FitSize(size, std::min(minSize, size), box, wrap) : size;
    layout.Layout(drawn, wrap ? box.x : 0, block);
    // Remembers the requested size, not the shrunk one; storing `drawn` would make a shrunk label
    // lay out again on the next call.
    laidSize = size;
    laidBox = box;
    laidWrap = wrap;
    laidShrink = shrinkToFit;
    laidMinSize = minSize;
    laidAlignment = alignment;
    const Vec2 f = AlignmentFactors(alignment);
    // Height of the block's top edge: a 40-high block in a 100-high box lands at 100 for top, 70
    // for middle and 40 for bottom.
    blockTopLeft = Vec2(0, box.y * f.y + block.height * (1 - f.y));
    ++layoutVersion;
    return block;
}

bool Label::HasMissingGlyphs() const {
    if (!shaped) return false;
    const std::u32string& characters = layout.Characters();
    // Spaces and control characters may lack a face without counting as missing; a replacement
    // character counts even if a font draws it.
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i] == unicode::kReplacement ||
            (characters[i] >= U' ' && !unicode::IsSpace(characters[i]) && !layout.FaceOf(i)))
            return true;
    return false;
}

float Label::LineOffset(const TextLine& line) const {
    // A 120-wide line centred in a 200-wide box starts at 40; a line wider than the box gets a
    // negative offset unless left-aligned.
    return (laidBox.x - line.width) * AlignmentFactors(laidAlignment).x;
}

bool Label::SetAnimated(std::string_view property, const float* values, int count) {
    if (SetAnimatedColor(property, values, count, color)) return true;
    if (property == "size" && count >= 1) {
        size = values[0];
        return true;
    }
    return false;
}

bool Label::HasAnimated(std::string_view property) const { return IsAnimatedColor(property) || property == "size"; }

}  // namespace engine
