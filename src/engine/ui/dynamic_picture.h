#pragma once
/// A picture made while the game runs (the splash video's frames, a downloaded avatar), shown by an Image in place
/// of its sprite. Whoever makes one may give it new pixels at any time, and every image showing it follows from the
/// next drawn frame; images hold it shared and read-only.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class DynamicPicture {
public:
    /// Pixels as bytes R, G, B, A with straight alpha, rows from the top down; `rgba` holds width × height × 4.
    /// A size that does not match gives an empty picture.
    static std::shared_ptr<DynamicPicture> FromPixels(int width, int height, std::vector<uint8_t> rgba);

    bool Empty() const { return width <= 0 || height <= 0; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint8_t>& Pixels() const { return rgba; }
    /// Increases whenever the pixels change.
    uint64_t Version() const { return version; }
    /// Replaces the pixels, copying `width` × `height` × 4 bytes.
    void SetPixels(int newWidth, int newHeight, const uint8_t* pixels);

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint64_t version = 0;
};

}  // namespace engine
