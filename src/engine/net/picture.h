#pragma once
/// Pictures that come from outside (avatars): PNG or JPEG bytes in, RGBA pixels out. A picture is judged by the
/// size its header declares (the PNG IHDR or the JPEG frame header) before a single pixel is decoded, so a small
/// file that claims to be huge costs nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class PictureFormat { Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    int64_t width = 0;
    int64_t height = 0;
};

struct PictureLimits {
    static constexpr int kDefaultMaxSide = 2048;

    int64_t maxSide = kDefaultMaxSide;
    int64_t maxPixels = int64_t{kDefaultMaxSide} * kDefaultMaxSide;
};

/// Pixels as bytes R, G, B, A; rows from the top of the picture down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

/// The format and declared size, read from the header alone; empty for anything but PNG or JPEG.
std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes);

/// Decodes a PNG or JPEG whose declared size is within `limits`; otherwise empty, with the reason in `error`.
std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes, const PictureLimits& limits, std::string& error);

/// The lower-left corner of `picture`, at most `maxWidth` x `maxHeight` (less when the picture is smaller).
Picture CropLowerLeft(const Picture& picture, int maxWidth, int maxHeight);

/// The picture as PNG bytes; empty if encoding failed.
std::vector<uint8_t> EncodePng(const Picture& picture);

}  // namespace engine
