#pragma once
/// Zip archives of plain files: the downloadable bundle of track pieces and the tool that packs it. Archives
/// come from outside the game, so reading trusts nothing: entry names must stay inside the archive, and counts
/// and sizes are held to limits before anything is inflated.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct ArchiveLimits {
    size_t maxEntries = 512;
    uint64_t maxEntryBytes = 4u << 20;
    uint64_t maxTotalBytes = 32u << 20;
};

/// The files of an archive, by their path inside it.
using ArchiveFiles = std::map<std::string, std::string, std::less<>>;

/// Whether an entry name stays inside its archive: relative, "/"-separated, without "." or ".." parts, empty
/// parts, backslashes or control characters.
bool IsSafeArchivePath(std::string_view name);

/// Every file of a zip archive held in memory. Nothing, with `error` saying why, when the archive is damaged,
/// goes over a limit, or names a path outside itself. Folder entries are skipped.
std::optional<ArchiveFiles> ReadArchive(std::span<const uint8_t> bytes, const ArchiveLimits& limits,
                                        std::string& error);

/// Writes `files` as a zip archive at `file` (written whole or not at all). False, with `error`, on failure.
bool WriteArchive(const std::filesystem::path& file, const ArchiveFiles& files, std::string& error);

}  // namespace engine
