#pragma once
/// Shaped, line-broken text. A `TextLayout` belongs to one label: it is given the text when the text, its
/// language, its font or its markup mode change (decoding, colour spans, a face per character and one shaping pass
/// per paragraph to measure it), and then lays it out at any size and width without shaping the paragraphs again.
///
/// Lines break at spaces, between characters of scripts written without spaces (Chinese, Japanese) except
/// before closing punctuation or after opening brackets, and at line feeds. A word wider than the line is broken
/// between characters as a last resort. Each line is shaped on its own, so right-to-left runs are ordered per
/// line and Arabic letters join.
///
/// Units: everything is in the label's units (reference units for the interface), x to the right, y up; the
/// block's top edge is y = 0 and its lines go down from there.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font_library.h"
#include "engine/text/markup.h"

namespace engine {

struct TextStyle {
    FontRole role = FontRole::Body;
    std::string language;   ///< Picks the CJK face and the shaping language; "" guesses from the text.
    bool markup = true;     ///< false: literal text, tags drawn as written.
    float lineSpacing = 1;  ///< Multiplies the font's line height.
};

struct LaidGlyph {
    const FontFace* face = nullptr;
    uint32_t glyph = 0;
    Vec2 origin{0};           ///< Pen position on the baseline.
    uint16_t colorIndex = 0;  ///< 0: the label's colour; n: `TextBlock::colors[n - 1]`.
    uint32_t character = 0;   ///< Index of the first character of its cluster in the text.
};

struct TextLine {
    float width = 0;     ///< Advance width without trailing spaces.
    float baseline = 0;  ///< y of the baseline (negative: below the block's top).
    uint32_t first = 0;  ///< Glyphs [first, first + count), left to right as drawn.
    uint32_t count = 0;
    bool rightToLeft = false;  ///< The paragraph's direction.
};

struct TextBlock {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;
    std::vector<Color> colors;
    float size = 0;          ///< The font size the block was laid out at.
    float width = 0;         ///< The widest line.
    float height = 0;        ///< Lines times line height.
    bool brokeWord = false;  ///< Some word was wider than the line and had to be split.
};

class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

    void SetText(std::string_view utf8, const TextStyle& style, const FontLibrary& fonts = FontLibrary::Shared(),
                 const ColorNames& names = nullptr);
    /// Breaks into lines no wider than `maxWidth` (<= 0: only at line feeds) at `size`, and shapes each line.
    void Layout(float size, float maxWidth, TextBlock& out) const;
    /// The largest size in [minSize, size] at which the text fits `box` without splitting a word (wrapping at
    /// the box's width when `wrap` is set); minSize when nothing fits.
    float FitSize(float size, float minSize, Vec2 box, bool wrap) const;
    /// The size of the block at `size` and `maxWidth`, without shaping the lines.
    Vec2 Measure(float size, float maxWidth) const;

    /// The characters after markup, replacement and control removal.
    const std::u32string& Characters() const;
    /// For each character, the face drawing it (null: none could, so it is drawn as a replacement mark).
    const FontFace* FaceOf(size_t character) const;
    /// The face's family and style, for tests and messages.
    static std::string FaceName(const FontFace* face);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
