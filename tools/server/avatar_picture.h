#pragma once
/// The default avatars: a coloured disc with the hero code's initial, drawn here and sent as PNG. The game loads
/// pictures by their content, so the ".jpg" in the link it asks for does not matter.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::server {

/// Side of a default avatar in pixels: the largest part of a picture that the game shows.
inline constexpr int kAvatarSide = 128;

/// A PNG picture for the hero code; the same code always gives the same picture.
std::string DrawAvatar(std::string_view heroCode);

/// An 8-bit RGBA picture, rows top first, as PNG (stored without compression: pictures here are small).
std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace quorvane::server
