/*
 * Reads zip archives from memory into a map of path to content, and writes such a map to disk,
 * both through libzip. Both directions apply the same name check, so the writer refuses any name
 * the reader would refuse. Reading stops at the first bad entry and returns no partial result.
 * Writing goes to a ".part" file beside the target, which is renamed once libzip has closed it.
 */
#include "engine/net/archive.h"

#include <zip.h>

#include <memory>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// Discarding closes the archive without writing anything back, which suits one opened only for
// reading.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

bool IsSafeArchivePath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.size() > 255) return false;
    size_t start = 0;
    // `<=` lets the loop run once more after a trailing slash: "a/" yields "a" and then an empty
    // part, which is refused.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (const char c : part)
            if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        start = end + 1;
    }
    return true;
}

std::optional<ArchiveFiles> ReadArchive(std::span<const uint8_t> bytes, const ArchiveLimits& limits,
                                        std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 means libzip neither copies nor frees the buffer, so `bytes` must stay valid until the
    // archive is closed at the end of this function.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (!source) {
        error = "archive can't be read";
        zip_error_fini(&zipError);
        return std::nullopt;
    }
    const std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
    if (!archive) {
        // An open that succeeds takes over the source; after a failed one it is still ours to
        // free.
        zip_source_free(source);
        error = fmt::format("damaged archive ({})", zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return std::nullopt;
    }
    zip_error_fini(&zipError);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) {
        error = fmt::format("archive of {} entries refused", count);
        return std::nullopt;
    }
    ArchiveFiles files;
    uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            error = "damaged archive entry";
            return std::nullopt;
        }
        std::string_view name(stat.name);
        // Folders are skipped ahead of the name check, which would refuse them for their empty
        // last part. They still count toward maxEntries.
        if (name.ends_with('/')) continue;  // a folder
        if (!IsSafeArchivePath(name)) {
            error = fmt::format("archive entry '{}' leaves the archive", name);
            return std::nullopt;
        }
        // Works on the declared size, before memory is set aside for the content. With the default
        // limits, eight entries of 4 MiB fit exactly and one more byte is refused.
        if (stat.size > limits.maxEntryBytes || total + stat.size > limits.maxTotalBytes) {
            error = fmt::format("archive entry '{}' too large", name);
            return std::nullopt;
        }
        total += stat.size;
        const std::unique_ptr<zip_file_t, FileCloser> file(
            zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
        if (!file) {
            error = fmt::format("archive entry '{}' can't be opened", name);
            return std::nullopt;
        }
        std::string content(static_cast<size_t>(stat.size), '\0');
        const zip_int64_t read = zip_fread(file.get(), content.data(), stat.size);
        char extra = 0;
        // Reads one byte past the declared size: 0 confirms the end, a positive count means the
        // entry is longer than it claims, and a negative one is a read error.
        if (read != static_cast<zip_int64_t>(stat.size) || zip_fread(file.get(), &extra, 1) != 0) {
            error = fmt::format("archive entry '{}' is damaged", name);
            return std::nullopt;
        }
        if (!files.emplace(std::string(name), std::move(content)).second) {
            error = fmt::format("archive entry '{}' appears twice", name);
            return std::nullopt;
        }
    }
    return files;
}

bool WriteArchive(const std::filesystem::path& file, const ArchiveFiles& files, std::string& error) {
    const std::filesystem::path part = file.string() + ".part";
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    int code = 0;
    zip_t* archive = zip_open(part.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        error = fmt::format("can't create {}", part.string());
        return false;
    }
    for (const auto& [name, content] : files) {
        if (!IsSafeArchivePath(name)) {
            error = fmt::format("'{}' is no path inside an archive", name);
            zip_discard(archive);
            return false;
        }
        // The content is not copied and is read only in zip_close, so `files` must stay unchanged
        // until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // As long as zip_file_add has not succeeded, the source belongs to this function.
            if (source) zip_source_free(source);
            error = fmt::format("can't add '{}': {}", name, zip_strerror(archive));
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        error = fmt::format("can't write {}: {}", part.string(), zip_strerror(archive));
        // A failed zip_close leaves the archive open, so it must still be discarded, and only
        // after its error text has been read.
        zip_discard(archive);
        return false;
    }
    std::filesystem::rename(part, file, ignored);
    if (ignored) error = fmt::format("can't put {} in place", file.string());
    return !ignored;
}

}  // namespace engine
