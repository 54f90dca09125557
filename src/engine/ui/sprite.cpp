/*
 * Makes sprites from an asset path or from raw pixels, and reads the path form out of templates.
 * Only the template reader checks that the file exists; Asset just stores the path.
 */
#include "engine/ui/sprite.h"

#include <cstring>
#include <filesystem>

#include "engine/scene/template.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Asset(std::string path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::move(path);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    auto sprite = std::make_shared<Sprite>();
    // A size and buffer that disagree, say 2 × 2 with 15 bytes instead of 16, give an empty sprite
    // with version 0, not a null pointer.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return sprite;
    sprite->width = width;
    sprite->height = height;
    sprite->rgba = std::move(rgba);
    sprite->version = 1;
    return sprite;
}

void Sprite::SetPixels(int newWidth, int newHeight, const uint8_t* pixels) {
    if (newWidth <= 0 || newHeight <= 0 || !pixels) return;
    const size_t bytes = static_cast<size_t>(newWidth) * newHeight * 4;
    rgba.resize(bytes);
    std::memcpy(rgba.data(), pixels, bytes);
    width = newWidth;
    height = newHeight;
    // Raised only once pixels and size agree; a rejected call leaves it as it was.
    ++version;
}

bool SpriteAssetExists(const std::string& path) {
    std::error_code error;
    // An absolute path replaces the asset root in this join. The overload with an error code
    // returns false where the other would throw.
    return std::filesystem::is_regular_file(std::filesystem::path(AssetRoot()) / path, error);
}

void ValueCodec<std::shared_ptr<const Sprite>>::Read(const Json& j, std::shared_ptr<const Sprite>& v,
                                                     LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) ThrowFieldError(ctx, "expected the path of a picture");
    const std::string path = j.get<std::string>();
    if (!SpriteAssetExists(path)) ThrowFieldError(ctx, "no picture '" + path + "'");
    v = Sprite::Asset(path);
}

}  // namespace engine
