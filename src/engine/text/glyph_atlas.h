#pragma once
/// Glyph images as signed distance fields, packed into one single-channel image that the interface uploads as
/// one texture. A distance field scales to any size and gives outlines and soft shadows for free in the shader.
///
/// Glyphs are rasterised on first use. When the image is full it doubles (up to a limit); past the limit
/// everything is evicted at once and `Generation` changes, so that anyone holding atlas positions looks them up
/// again. Owned by the interface's renderer state; CPU only, so tests run without a GPU.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class FontFace;

class GlyphAtlas {
public:
    struct Glyph {
        uint16_t x = 0, y = 0, w = 0, h = 0;  ///< Pixels in the atlas (w == 0: nothing to draw, a space).
        Vec2 offset{0};                       ///< Top-left corner of the image from the pen position, in em, y up.
        Vec2 size{0};                         ///< Image size in em.
    };
    /// Pixels of the distance field per em, and the distance its 0..255 range spans either side of the edge.
    static float PixelsPerEm();
    static float SpreadPixels();

    explicit GlyphAtlas(int initialSize = 1024, int maxSize = 4096);

    /// The glyph's place, rasterising it on a miss. Null only for a glyph larger than the whole atlas.
    const Glyph* Get(const FontFace* face, uint32_t glyph);

    int Size() const { return size; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    uint32_t Generation() const { return generation; }
    size_t GlyphCount() const { return glyphs.size(); }

    /// The rows changed since the last upload; `resized` means the whole image must be sent again.
    struct Dirty {
        int top = 0, bottom = 0;  ///< Rows [top, bottom).
        bool resized = true;
        bool Any() const { return resized || bottom > top; }
    };
    const Dirty& DirtyRows() const { return dirty; }
    void ClearDirty() { dirty = Dirty{0, 0, false}; }

private:
    struct Shelf {
        int y, height, x;
    };
    bool Place(int w, int h, int& x, int& y);
    void Grow();
    void Evict();

    int size;
    int maxSize;
    uint32_t generation = 0;
    std::vector<uint8_t> pixels;
    std::vector<Shelf> shelves;
    std::unordered_map<uint64_t, Glyph> glyphs;
    Dirty dirty;
    std::vector<uint8_t> scratch;
};

}  // namespace engine
