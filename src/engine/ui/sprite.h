#pragma once
/// A picture that the game hands around (icons, flags, avatars, the splash video's frames): either an asset
/// picture named by its path, drawn from the interface's atlas, or pixels made while the game runs. Shared through
/// `std::shared_ptr<const Sprite>`; whoever made a pixel sprite may give it new pixels (a video's next frame), and
/// every image showing it follows from the next drawn frame. Templates name sprites by their asset path.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {

class Sprite {
public:
    /// An asset picture: an SVG or PNG below the asset root, or an absolute path (a flag of the system's set).
    static std::shared_ptr<const Sprite> Asset(std::string path);
    /// Pixels as bytes R, G, B, A with straight alpha, rows from the top down; `rgba` holds width × height × 4.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<uint8_t> rgba);

    /// The asset path; empty for a pixel sprite.
    const std::string& Path() const { return path; }
    bool HasPixels() const { return width > 0 && height > 0; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint8_t>& Pixels() const { return rgba; }
    /// Increases whenever the pixels change.
    uint64_t Version() const { return version; }
    /// Replaces the pixels, copying `width` × `height` × 4 bytes.
    void SetPixels(int newWidth, int newHeight, const uint8_t* pixels);

private:
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint64_t version = 0;
};

/// Whether an asset picture exists at `path` (below the asset root, or absolute).
bool SpriteAssetExists(const std::string& path);

/// Template form: the picture's asset path, or null. A path that names no file is a load error.
template <>
struct ValueCodec<std::shared_ptr<const Sprite>> {
    static void Read(const Json& j, std::shared_ptr<const Sprite>& v, LoadContext& ctx);
    static Json Write(const std::shared_ptr<const Sprite>& v) {
        return v && !v->Path().empty() ? Json(v->Path()) : Json(nullptr);
    }
    static void Copy(std::shared_ptr<const Sprite>& d, const std::shared_ptr<const Sprite>& s, const CloneMap&) {
        d = s;
    }
};

}  // namespace engine
