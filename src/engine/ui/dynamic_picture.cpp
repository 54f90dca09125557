/*
 * Holds RGBA pixels in memory, four bytes each, with a version number that rises on every accepted
 * SetPixels call.
 */
#include "engine/ui/dynamic_picture.h"

#include <cstring>

namespace engine {

std::shared_ptr<DynamicPicture> DynamicPicture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    auto picture = std::make_shared<DynamicPicture>();
    // Mismatched input yields an empty picture, never null. The cast widens the product before int
    // could overflow.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return picture;
    picture->width = width;
    picture->height = height;
    picture->rgba = std::move(rgba);
    picture->version = 1;
    return picture;
}

void DynamicPicture::SetPixels(int newWidth, int newHeight, const uint8_t* pixels) {
    if (newWidth <= 0 || newHeight <= 0 || !pixels) return;
    const size_t bytes = static_cast<size_t>(newWidth) * newHeight * 4;
    rgba.resize(bytes);
    std::memcpy(rgba.data(), pixels, bytes);
    width = newWidth;
    height = newHeight;
    ++version;
}

}  // namespace engine
