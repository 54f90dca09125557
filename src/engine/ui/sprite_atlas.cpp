/*
 * Loads pictures on demand and packs them in rows, called shelves, into one square pixel buffer.
 * Get looks for a cached copy by path and density, and otherwise loads the file, asks Place for a
 * spot and copies the pixels in. Place may grow the buffer or throw every cached sprite away; both
 * raise the generation, which tells holders of old coordinates to look them up again. A reference
 * returned by Get lasts only until such an eviction.
 */
#include "engine/ui/sprite_atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace engine {

namespace {

/// Sprites are rasterised for densities rounded to quarter pixels per unit, so a slowly resized window
/// doesn't make a new copy every frame.
constexpr float kDensityStep = 0.25f;
// Empty pixels kept round each sprite, so a sample just past its edge reads transparent black and
// not a neighbour.
constexpr int kPadding = 1;

// Frees the surface on every way out of Get, early returns included; a null surface is allowed.
struct SurfaceOwner {
    SDL_Surface* surface;
    ~SurfaceOwner() {
        if (surface) SDL_FreeSurface(surface);
    }
};

bool IsSvg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

// A width of 0 asks for the picture's natural size. For files other than SVG the wanted size is
// ignored.
SDL_Surface* LoadSurface(const std::string& file, int width, int height) {
    if (!IsSvg(file) || width <= 0) return IMG_Load(file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    // The SVG loader leaves the stream open, so it is closed here whether or not the load worked.
    SDL_RWclose(rw);
    return s;
}

}  // namespace

SpriteAtlas::SpriteAtlas(int size, int maxSize)
    : size(size), maxSize(std::max(size, maxSize)), pixels(static_cast<size_t>(size) * size * 4, 0) {}

const SpriteAtlas::Sprite& SpriteAtlas::Get(const std::string& path, float pixelsPerUnit) {
    // Rounded up, so the copy is at least as dense as asked: 1.3 pixels per unit is 5.2 steps,
    // bucket 6, density 1.5, and a picture 40 units wide becomes 60 pixels.
    const int bucket = std::max(1, static_cast<int>(std::ceil(pixelsPerUnit / kDensityStep)));
    const int key = IsSvg(path) ? bucket : 0;
    if (auto byPath = sprites.find(path); byPath != sprites.end())
        if (auto it = byPath->second.find(key); it != byPath->second.end()) return it->second;
    Sprite sprite;  // entered into the map last: placing may evict everything

    const std::string file = (std::filesystem::path(AssetRoot()) / path).string();
    // Natural sizes are kept apart from the sprites and outlive an eviction, so a reload needn't
    // measure the file again.
    auto known = intrinsic.find(path);
    if (known == intrinsic.end()) {
        SurfaceOwner natural{LoadSurface(file, 0, 0)};
        if (!natural.surface) {
            Log("ui: sprite '{}' can't be loaded: {}", path, IMG_GetError());
            // The empty sprite is cached too, so later calls with the same key neither touch the
            // disk nor log again.
            return sprites[path][key] = sprite;
        }
        known = intrinsic.emplace(path, Vec2(natural.surface->w, natural.surface->h)).first;
    }
    sprite.units = known->second;
    const float density = IsSvg(path) ? static_cast<float>(bucket) * kDensityStep : 1.0f;
    const int w = std::max(1, static_cast<int>(std::ceil(sprite.units.x * density)));
    const int h = std::max(1, static_cast<int>(std::ceil(sprite.units.y * density)));
    SurfaceOwner loaded{LoadSurface(file, w, h)};
    if (!loaded.surface) return sprites[path][key] = sprite;
    // On a little-endian machine this format lays the bytes out as R, G, B, A, the order that the
    // copy loop below relies on.
    SurfaceOwner rgba{SDL_ConvertSurfaceFormat(loaded.surface, SDL_PIXELFORMAT_ABGR8888, 0)};
    if (!rgba.surface) return sprites[path][key] = sprite;
    int x = 0, y = 0;
    if (!Place(rgba.surface->w, rgba.surface->h, x, y)) {
        Log("ui: sprite '{}' doesn't fit the atlas", path);
        return sprites[path][key] = sprite;
    }
    SDL_LockSurface(rgba.surface);
    for (int row = 0; row < rgba.surface->h; ++row) {
        const auto* src =
            static_cast<const uint8_t*>(rgba.surface->pixels) + static_cast<ptrdiff_t>(row) * rgba.surface->pitch;
        uint8_t* dst = pixels.data() + (static_cast<size_t>(y + row) * size + x) * 4;
        for (int col = 0; col < rgba.surface->w; ++col) {
            const uint8_t a = src[col * 4 + 3];
            // Premultiplies with rounding: colour 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            for (int c = 0; c < 3; ++c) dst[col * 4 + c] = static_cast<uint8_t>((src[col * 4 + c] * a + 127) / 255);
            dst[col * 4 + 3] = a;
        }
    }
    SDL_UnlockSurface(rgba.surface);
    sprite.x = static_cast<uint16_t>(x);
    sprite.y = static_cast<uint16_t>(y);
    sprite.w = static_cast<uint16_t>(rgba.surface->w);
    sprite.h = static_cast<uint16_t>(rgba.surface->h);
    dirty = true;
    return sprites[path][key] = sprite;
}

// Fills a shelf from left to right and opens the next one below its tallest sprite. Returns false
// only for a picture that can't fit the largest atlas even when alone, which also lets the loop
// end after an eviction.
bool SpriteAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 2 * kPadding > maxSize || h + 2 * kPadding > maxSize) return false;
    for (;;) {
        if (shelfX + w + kPadding > size) {
            shelfY += shelfHeight + kPadding;
            shelfX = kPadding;
            shelfHeight = 0;
        }
        if (shelfY + h + kPadding <= size) break;
        if (size < maxSize) {
            // Grow: keep what is placed where it is.
            const int grown = std::min(size * 2, maxSize);
            // Rows are copied one by one because their length changes with the size; the pixel
            // coordinates of placed sprites stay valid.
            std::vector<uint8_t> bigger(static_cast<size_t>(grown) * grown * 4, 0);
            for (int row = 0; row < size; ++row)
                std::memcpy(bigger.data() + static_cast<size_t>(row) * grown * 4,
                            pixels.data() + static_cast<size_t>(row) * size * 4, static_cast<size_t>(size) * 4);
            pixels = std::move(bigger);
            size = grown;
            ++generation;  // places stay, but coordinates already scaled to the old size are stale
            continue;
        }
        // Full: start over; everyone looks their sprites up again.
        std::fill(pixels.begin(), pixels.end(), 0);
        // Must go together with the wiped pixels, or cached entries would point at places that are
        // about to be reused.
        sprites.clear();
        shelfX = shelfY = kPadding;
        shelfHeight = 0;
        ++generation;
    }
    x = shelfX;
    y = shelfY;
    shelfX += w + kPadding;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

}  // namespace engine
