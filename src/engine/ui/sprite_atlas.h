#pragma once
/// Interface pictures (SVG or PNG, loaded through SDL_image) packed into one RGBA image with premultiplied
/// alpha, uploaded as one texture. An SVG is rasterised at the pixel size it is drawn at, so it stays sharp at
/// any density; its own width and height are its size in reference units. Owned by the UiSystem; CPU only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SpriteAtlas {
public:
    struct Sprite {
        uint16_t x = 0, y = 0, w = 0, h = 0;  ///< Pixels in the atlas; w == 0: it couldn't be loaded.
        Vec2 units{0};                        ///< Its size in reference units.
    };

    explicit SpriteAtlas(int size = 1024, int maxSize = 4096);

    /// The sprite at asset path `path` rasterised for `pixelsPerUnit`; loaded on first use. A file that can't be
    /// read is reported once in the log and gives an empty sprite.
    const Sprite& Get(const std::string& path, float pixelsPerUnit);

    int Size() const { return size; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    uint32_t Generation() const { return generation; }
    bool Dirty() const { return dirty; }
    void ClearDirty() { dirty = false; }

private:
    bool Place(int w, int h, int& x, int& y);

    int size;
    int maxSize;
    uint32_t generation = 0;
    bool dirty = true;
    std::vector<uint8_t> pixels;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    /// By path, then by density bucket (0 for pictures that are not rasterised at a density).
    std::map<std::string, std::map<int, Sprite>, std::less<>> sprites;
    std::map<std::string, Vec2, std::less<>> intrinsic;
};

}  // namespace engine
