/*
 * Brings a picture from a link into memory and writes a picture to disk as a PNG. FetchAvatar
 * checks the link before any request goes out, waits for the download in steps, decodes it within
 * pixel limits and hands the crop to a callback. KeepAvatar is a separate step that names its file
 * from the link alone, so keeping the same link again replaces the earlier file.
 */
#include "online/avatar_fetch.h"

#include <cctype>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

namespace quorvane {

bool IsFetchableLink(std::string_view link) {
    if (link.size() > kAvatarMaxLinkLength) return false;
    const auto startsWith = [&](std::string_view scheme) {
        if (link.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (static_cast<char>(std::tolower(static_cast<unsigned char>(link[i]))) != scheme[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as
    // negative. With it, control characters, spaces, DEL and all non-ASCII bytes are refused.
    for (const char c : link)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
    return true;
}

engine::Routine FetchAvatar(engine::HttpClient* client, std::string url, std::function<void(engine::Picture)> done) {
    if (!client || !IsFetchableLink(url)) co_return;
    const engine::HttpHandle request = client->Get(url, engine::HttpLimits{kAvatarMaxBytes, kAvatarTimeout});
    while (!request->Done()) co_await engine::Seconds(kAvatarCheckStep);
    if (!request->Succeeded()) co_return;
    // The second limit is an area, 1024 * 1024 = 1,048,576.
    const engine::PictureLimits limits{kAvatarMaxPictureSide, kAvatarMaxPictureSide * kAvatarMaxPictureSide};
    std::string error;
    const auto picture = engine::DecodePicture(request->Bytes(), limits, error);
    if (!picture || picture->width <= 0 || picture->height <= 0) co_return;
    if (done) done(engine::CropLowerLeft(*picture, kAvatarSide, kAvatarSide));
}

std::optional<std::string> KeepAvatar(const std::filesystem::path& folder, const std::string& url,
                                      const engine::Picture& picture) {
    const std::vector<uint8_t> png = engine::EncodePng(picture);
    if (png.empty()) return std::nullopt;
    std::error_code error;
    // The error needs no check here: without the folder the stream below can't open, and the
    // function returns nothing.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / fmt::format("{:016x}.png", std::hash<std::string>{}(url));
    // The partial file lies beside its target, so the rename stays within one file system and a
    // half-written picture never carries the final name.
    const std::filesystem::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) return std::nullopt;
    }
    std::filesystem::rename(part, file, error);
    if (error) return std::nullopt;
    // Relative sprite paths are read below the assets: a data folder given as a relative path must not be.
    const std::filesystem::path shown = std::filesystem::absolute(file, error);
    return error ? file.string() : shown.string();
}

}  // namespace quorvane
