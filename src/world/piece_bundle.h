#pragma once
/// The downloadable bundle of track-piece templates, "terrainsdata": a zip archive of data only, one template
/// at "pieces/<name>.json" for every name the pool asks for. A bundle is taken whole or not at all: a damaged or
/// oversized archive, a missing or unreadable piece, anything that is not a piece template, or a path outside
/// the archive refuses it, and the track is built from the pieces shipped with the game.
///
/// Accepted pieces are registered as templates under "bundle/<name>" and live for the rest of the game, held
/// by `Modules::myAsset`.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

inline constexpr const char* kBundleName = "terrainsdata";
inline constexpr const char* kBundlePlatformFolder = "Android/";
inline constexpr size_t kBundleMaxBytes = 8u << 20;

class PieceBundle {
public:
    /// The archive entry of a piece, and the template path it is registered under once accepted.
    static std::string EntryOf(std::string_view name);
    static std::string PathOf(std::string_view name);

    /// Checks the archive and registers its pieces; nothing, with `error`, when it is refused.
    static std::shared_ptr<const PieceBundle> Open(std::span<const uint8_t> bytes,
                                                   const std::vector<std::string>& names, std::string& error);

    /// The template paths of the pieces, in the order they were asked for.
    const std::vector<std::string>& Paths() const { return paths; }

private:
    std::vector<std::string> paths;
};

/// The version in a version reply of exactly "version: N"; nothing for any other text.
std::optional<int> BundleVersionOf(std::string_view reply);

}  // namespace quorvane
