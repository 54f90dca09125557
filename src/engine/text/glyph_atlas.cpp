/*
 * Looks a glyph up by face and index and, on a miss, renders it through FreeType into a scratch
 * buffer, finds room on a shelf, copies the rows in and widens the dirty range. While no shelf has
 * room the image grows, and once at its largest size it is emptied instead. Growing keeps places
 * and cached entries, evicting drops both, and either one changes the generation and asks for a
 * full upload.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/text/font_face.h"

namespace engine {

namespace {

constexpr int kPadding = 1;  ///< Empty pixels between neighbours, so filtering never bleeds.

// Relies on face ids being unique: face 2 with glyph 5 gives 0x200000005.
uint64_t Key(const FontFace* face, uint32_t glyph) { return (static_cast<uint64_t>(face->id) << 32) | glyph; }

/// Renders one glyph as a distance field into `out` (rows top to bottom). False when the glyph has no outline.
bool Rasterise(const FontFace& face, uint32_t glyph, std::vector<uint8_t>& out, int& w, int& h, int& left, int& top) {
    // One image serves all text sizes, so fitting the outline to the raster grid by hinting is
    // turned off. Embedded bitmaps are skipped because an outline is needed below.
    if (FT_Load_Glyph(face.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face.face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return false;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    w = static_cast<int>(bitmap.width);
    h = static_cast<int>(bitmap.rows);
    left = slot->bitmap_left;
    top = slot->bitmap_top;
    out.resize(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        // A negative pitch means the rows are stored bottom-up: with 3 rows, row 0 is read from
        // stored row 2.
        const int pitchRow = bitmap.pitch >= 0 ? row : h - 1 - row;
        std::memcpy(out.data() + static_cast<size_t>(row) * w,
                    bitmap.buffer + static_cast<ptrdiff_t>(pitchRow) * std::abs(bitmap.pitch), w);
    }
    return true;
}

}  // namespace

float GlyphAtlas::PixelsPerEm() { return static_cast<float>(kRasterPixels); }
float GlyphAtlas::SpreadPixels() { return static_cast<float>(kSdfSpread); }

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : size(initialSize),
      maxSize(std::max(initialSize, maxSize)),
      pixels(static_cast<size_t>(initialSize) * initialSize, 0) {}

const GlyphAtlas::Glyph* GlyphAtlas::Get(const FontFace* face, uint32_t glyph) {
    if (!face) return nullptr;
    const uint64_t key = Key(face, glyph);
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;

    Glyph entry;
    int w = 0, h = 0, left = 0, top = 0;
    // A glyph without an image is cached with w == 0, so a space is not loaded again on the next
    // call.
    if (!Rasterise(*face, glyph, scratch, w, h, left, top)) return &(glyphs[key] = entry);
    // This bound lets the loop below end: an emptied atlas of the largest size has room for
    // whatever passes it.
    if (w + 2 * kPadding > maxSize || h + 2 * kPadding > maxSize) return nullptr;
    int x = 0, y = 0;
    while (!Place(w + kPadding, h + kPadding, x, y)) {
        if (size < maxSize) {
            Grow();
        } else {
            Evict();
        }
    }
    for (int row = 0; row < h; ++row)
        std::memcpy(pixels.data() + static_cast<size_t>(y + row) * size + x,
                    scratch.data() + static_cast<size_t>(row) * w, w);
    // An empty range starts afresh at this glyph; taking the minimum with its 0 would mark all the
    // rows above as changed.
    dirty.top = dirty.bottom > dirty.top ? std::min(dirty.top, y) : y;
    dirty.bottom = std::max(dirty.bottom, y + h);
    const float em = PixelsPerEm();
    entry.x = static_cast<uint16_t>(x);
    entry.y = static_cast<uint16_t>(y);
    entry.w = static_cast<uint16_t>(w);
    entry.h = static_cast<uint16_t>(h);
    entry.offset = Vec2(static_cast<float>(left) / em, static_cast<float>(top) / em);
    entry.size = Vec2(static_cast<float>(w) / em, static_cast<float>(h) / em);
    return &(glyphs[key] = entry);
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    // The lowest shelf that is tall enough without wasting much height, else a new one below the others.
    Shelf* best = nullptr;
    for (auto& shelf : shelves) {
        // Allows spare height of a third plus 2 pixels: a request 30 high fits shelves from 30 to
        // 42 high.
        if (shelf.height < h || shelf.height > h + h / 3 + 2 || shelf.x + w > size) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        const int bottom = shelves.empty() ? kPadding : shelves.back().y + shelves.back().height;
        if (bottom + h > size) return false;
        shelves.push_back({bottom, h, kPadding});
        best = &shelves.back();
    }
    if (best->x + w > size) return false;
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

void GlyphAtlas::Grow() {
    const int grown = std::min(size * 2, maxSize);
    std::vector<uint8_t> bigger(static_cast<size_t>(grown) * grown, 0);
    // Rows are copied one by one because the distance between row starts changes with the size.
    for (int row = 0; row < size; ++row)
        std::memcpy(bigger.data() + static_cast<size_t>(row) * grown, pixels.data() + static_cast<size_t>(row) * size,
                    size);
    pixels = std::move(bigger);
    size = grown;
    ++generation;  // places stay, but coordinates already scaled to the old size are stale
    dirty.resized = true;
}

void GlyphAtlas::Evict() {
    std::fill(pixels.begin(), pixels.end(), 0);
    shelves.clear();
    // Pointers returned earlier by Get dangle from here on, whereas growing leaves them valid.
    glyphs.clear();
    ++generation;
    dirty.resized = true;
}

}  // namespace engine
