/*
 * Reads the size a PNG or JPEG declares straight from its bytes, and has SDL_image decode only
 * what passes the limits. Decoding and encoding both go through SDL surfaces held by `Surface`,
 * which frees them on every return. Decoded pixels are converted to RGBA32 and copied into a
 * `Picture` without gaps between rows, the layout that cropping and encoding depend on.
 */
#include "engine/net/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Each byte is widened before its shift: 0x80 shifted by 24 would not fit a signed int.
uint32_t BigEndian32(const uint8_t* at) {
    return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | at[3];
}
int BigEndian16(const uint8_t* at) { return (at[0] << 8) | at[1]; }

std::optional<PictureHeader> ReadPngHeader(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr size_t kHeaderEnd = 24;  // signature, chunk length, "IHDR", width, height
    if (bytes.size() < kHeaderEnd || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return std::nullopt;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    // The header's fields hold 64 bits, so a declared side of 4294967295 stays positive and fails
    // the limit instead of wrapping round.
    return PictureHeader{PictureFormat::Png, BigEndian32(&bytes[16]), BigEndian32(&bytes[20])};
}

bool IsStartOfFrame(uint8_t marker) {
    // C0..CF are frame headers except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// Walks the marker segments up to the first frame header, which holds the size.
std::optional<PictureHeader> ReadJpegHeader(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    while (at < bytes.size()) {
        // Each segment starts with 0xff; anything else means the walk has lost its place.
        if (bytes[at] != 0xff) return std::nullopt;
        while (at < bytes.size() && bytes[at] == 0xff) ++at;  // fill bytes
        if (at >= bytes.size()) return std::nullopt;
        const uint8_t marker = bytes[at++];
        const bool standalone = marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
        if (standalone) continue;
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // end or scan before any frame header
        if (at + 2 > bytes.size()) return std::nullopt;
        // The length counts its own two bytes but not the marker, so adding it to `at`, which
        // still points at the length, lands on the next marker.
        const int length = BigEndian16(&bytes[at]);
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            if (at + 7 > bytes.size()) return std::nullopt;
            // After the length come one precision byte, then height before width: 00 11 08 01 e0
            // 02 80 gives 640 x 480.
            return PictureHeader{PictureFormat::Jpeg, BigEndian16(&bytes[at + 5]), BigEndian16(&bytes[at + 3])};
        }
        at += static_cast<size_t>(length);
    }
    return std::nullopt;
}

/// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    // Only the address is kept, so `out` has to outlive the stream.
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), from, from + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes) {
    if (auto png = ReadPngHeader(bytes)) return png;
    return ReadJpegHeader(bytes);
}

std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes, const PictureLimits& limits, std::string& error) {
    const auto header = ReadPictureHeader(bytes);
    if (!header) {
        error = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    // The side checks run first, so at the default limits the product is at most 2048 * 2048 and
    // can't overflow.
    if (header->width <= 0 || header->height <= 0 || header->width > limits.maxSide ||
        header->height > limits.maxSide || header->width * header->height > limits.maxPixels) {
        error = fmt::format("picture of {} x {} refused", header->width, header->height);
        return std::nullopt;
    }

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const char* type = header->format == PictureFormat::Png ? "PNG" : "JPG";
    // The 1 hands the stream over: SDL_image closes it whether or not decoding works.
    const Surface decoded(IMG_LoadTyped_RW(stream, 1, type));
    if (!decoded) {
        error = fmt::format("picture can't be decoded ({})", IMG_GetError());
        return std::nullopt;
    }
    // The limits were checked against the header alone, so they say nothing about a picture that
    // decodes to another size.
    if (decoded->w != header->width || decoded->h != header->height) {
        error = "picture differs from its header";
        return std::nullopt;
    }
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = fmt::format("picture can't be converted ({})", SDL_GetError());
        return std::nullopt;
    }

    Picture picture{rgba->w, rgba->h, {}};
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    picture.rgba.resize(rowBytes * static_cast<size_t>(picture.height));
    SDL_LockSurface(rgba.get());
    // SDL may pad rows (`pitch` above `rowBytes`), so they are copied one at a time;
    // `Picture::Pixel` counts on rows without padding.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&picture.rgba[rowBytes * static_cast<size_t>(y)],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba.get());
    return picture;
}

Picture CropLowerLeft(const Picture& picture, int maxWidth, int maxHeight) {
    Picture corner{std::min(picture.width, maxWidth), std::min(picture.height, maxHeight), {}};
    corner.rgba.reserve(static_cast<size_t>(corner.width) * static_cast<size_t>(corner.height) * 4);
    // Rows run top down, so the lower part is the last ones: a 100 x 80 picture cropped to 64 x 64
    // takes rows 16 to 79.
    for (int y = picture.height - corner.height; y < picture.height; ++y) {
        const uint8_t* row = picture.Pixel(0, y);
        corner.rgba.insert(corner.rgba.end(), row, row + static_cast<size_t>(corner.width) * 4);
    }
    return corner;
}

std::vector<uint8_t> EncodePng(const Picture& picture) {
    std::vector<uint8_t> png;
    if (picture.width <= 0 || picture.height <= 0) return png;
    // The surface borrows the pixels instead of copying them, and freeing it leaves them alone;
    // saving only reads, so the const_cast changes nothing.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                                             picture.height, 32, picture.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    SDL_RWops* stream = surface ? VectorWriter(png) : nullptr;
    // A failed save may already have written part of the file; clearing makes failure always mean
    // empty.
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) png.clear();
    return png;
}

}  // namespace engine
