/*
 * Checks a downloaded archive of track pieces and registers its templates in two passes. The first
 * parses and test-builds each requested piece into a local list, and a failure there returns null
 * before anything is registered. The second overrides the template paths and records them in the
 * order of the names. The version parser at the end stands apart and shares no state with the
 * bundle.
 */
#include "world/piece_bundle.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/net/archive.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace quorvane {
namespace {

constexpr std::string_view kPieceFolder = "pieces/";
constexpr std::string_view kPieceExtension = ".json";
constexpr std::string_view kRegisteredFolder = "bundle/";
constexpr std::string_view kPieceComponent = "TerrainInformation";
constexpr engine::ArchiveLimits kLimits{512, 1u << 20, 16u << 20};

// Looks at the components of the template's top node alone: a TerrainInformation on a child does
// not make it a piece, just as the pool reads the code from the root of an instance.
bool IsPieceTemplate(const engine::Template& t) {
    const auto components = t.node.find("components");
    if (components == t.node.end() || !components->is_array()) return false;
    for (const auto& component : *components)
        if (component.is_object() && component.value("type", "") == kPieceComponent) return true;
    return false;
}

/// Whether a piece can be built: an unknown component, field or link in it would leave a hole in the track.
bool BuildsCleanly(const engine::Template& piece, std::string& error) {
    // The trial build gets a world of its own, so a piece that turns out broken never appears in
    // the running one.
    engine::World scratch;
    bool built = true;
    try {
        engine::Instantiate(scratch, piece, nullptr);
    } catch (const std::exception& failure) {
        error = failure.what();
        built = false;
    }
    // Runs after a failed build too, so whatever was made before the exception goes as well.
    scratch.DestroyAll();
    return built;
}

}  // namespace

std::string PieceBundle::EntryOf(std::string_view name) {
    return fmt::format("{}{}{}", kPieceFolder, name, kPieceExtension);
}

std::string PieceBundle::PathOf(std::string_view name) { return fmt::format("{}{}", kRegisteredFolder, name); }

std::shared_ptr<const PieceBundle> PieceBundle::Open(std::span<const uint8_t> bytes,
                                                     const std::vector<std::string>& names, std::string& error) {
    // Exactly 8u << 20 = 8388608 bytes still passes; one byte more is refused before the archive
    // is read.
    if (bytes.size() > kBundleMaxBytes) {
        error = "bundle too large";
        return nullptr;
    }
    const auto files = engine::ReadArchive(bytes, kLimits, error);
    if (!files) return nullptr;
    // One foreign entry refuses the whole archive, whereas a well-named piece that nobody asked
    // for is let through and simply not parsed.
    for (const auto& [entry, content] : *files)
        if (!entry.starts_with(kPieceFolder) || !entry.ends_with(kPieceExtension)) {
            error = fmt::format("'{}' is no piece template", entry);
            return nullptr;
        }
    // An empty list would pass the loop below and yield a bundle without paths, leaving the pool
    // no templates to build from.
    if (names.empty()) {
        error = "no pieces asked for";
        return nullptr;
    }

    // Accepted pieces wait here: registering each one at once would leave some templates replaced
    // when a later name is refused.
    std::vector<std::pair<std::string, std::shared_ptr<const engine::Template>>> pieces;
    for (const std::string& name : names) {
        const std::string entry = EntryOf(name);
        // The check is made on the composed entry, so for the name "quay" it sees
        // "pieces/quay.json".
        if (!engine::IsSafeArchivePath(entry)) {
            error = fmt::format("'{}' is no piece name", name);
            return nullptr;
        }
        const auto found = files->find(entry);
        if (found == files->end()) {
            error = fmt::format("the bundle lacks the piece '{}'", name);
            return nullptr;
        }
        std::shared_ptr<const engine::Template> piece;
        try {
            piece = engine::Template::FromText(PathOf(name), found->second);
        } catch (const std::exception& failure) {
            error = fmt::format("piece '{}': {}", name, failure.what());
            return nullptr;
        }
        if (!IsPieceTemplate(*piece)) {
            error = fmt::format("'{}' is no track piece", name);
            return nullptr;
        }
        if (!BuildsCleanly(*piece, error)) return nullptr;
        pieces.emplace_back(PathOf(name), std::move(piece));
    }
    // Every name has passed by now and no check follows, so the overrides happen together.
    auto bundle = std::make_shared<PieceBundle>();
    for (auto& [path, piece] : pieces) {
        engine::Template::Override(path, std::move(piece));
        bundle->paths.push_back(path);
    }
    return bundle;
}

// The number must fill the rest of the reply: "version: 12" gives 12, while "version: ", "version:
// 12b" and "version: -1" give nothing.
std::optional<int> BundleVersionOf(std::string_view reply) {
    static constexpr std::string_view kPrefix = "version: ";
    if (!reply.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = reply.substr(kPrefix.size());
    int version = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    // A number too large for int sets failure, and trailing text shows as an end short of the last
    // character.
    if (failure != std::errc() || end != digits.data() + digits.size() || digits.empty() || version < 0)
        return std::nullopt;
    return version;
}

}  // namespace quorvane
