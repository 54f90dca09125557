#pragma once
/// One loaded FreeType face. Internal to the text module: included only by its .cpp files, so that the rest of
/// the program never sees FreeType. Every face is set once to `kRasterPixels` per em; shaping and the glyph atlas
/// both work at that size and everything else scales from it.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>

namespace engine {

/// Pixels per em at which glyphs are shaped and rasterised into the distance field.
inline constexpr int kRasterPixels = 48;
/// How far, in raster pixels, the distance field reaches beyond a glyph's outline: the widest outline and the
/// softest shadow a label can ask for.
inline constexpr int kSdfSpread = 8;

class FontFace {
public:
    FT_Face face = nullptr;
    std::string file;
    int index = 0;
    std::string name;         ///< Family and style, for messages.
    uint16_t id = 0;          ///< Small number for atlas keys.
    float ascender = 0.8f;    ///< In em, above the baseline.
    float descender = -0.2f;  ///< In em, negative below the baseline.

    bool Has(char32_t c) const { return FT_Get_Char_Index(face, c) != 0; }
};

}  // namespace engine
