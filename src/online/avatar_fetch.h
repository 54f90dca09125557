#pragma once
/// Avatar pictures. Their links come from other players, so a link is fetched only when it is an http or https
/// address of sensible length, never "Null", and the download is held to a time, a byte and a pixel limit. The
/// picture kept is its lower-left corner of at most 128 x 128 pixels.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"
#include "engine/net/picture.h"
#include "engine/scene/routine.h"

namespace quorvane {

inline constexpr int kAvatarSide = 128;
inline constexpr size_t kAvatarMaxBytes = 1u << 20;
inline constexpr std::chrono::milliseconds kAvatarTimeout{15'000};
inline constexpr int64_t kAvatarMaxPictureSide = 1024;
inline constexpr size_t kAvatarMaxLinkLength = 2048;
/// The fixed step at which a picture download is checked.
inline constexpr float kAvatarCheckStep = 0.1f;

/// Whether a link may be fetched: "http://" or "https://" followed by printable characters without spaces.
bool IsFetchableLink(std::string_view link);

/// Downloads `url` (nothing for a link that may not be fetched or without a client), checks it every 0.1 s of
/// game time until it ends, and calls `done` with the cropped picture when one came back. A failure calls nothing.
engine::Routine FetchAvatar(engine::HttpClient* client, std::string url, std::function<void(engine::Picture)> done);

/// The folder below the data folder where fetched avatars are kept as pictures that images can show.
inline constexpr const char* kAvatarFolder = "avatars";

/// Keeps `picture` as a PNG named after `url` in `folder` (written whole or not at all) and returns the file's
/// path, which an image shows as its sprite; nothing when it could not be written.
std::optional<std::string> KeepAvatar(const std::filesystem::path& folder, const std::string& url,
                                      const engine::Picture& picture);

}  // namespace quorvane
