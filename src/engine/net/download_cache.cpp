/*
 * Keeps downloads as files whose names carry both the link and the version, so looking one up
 * needs no index, only a check that the file exists. Fetch returns either a download without a
 * request, when the file is there, or one with a running request. The reply stays in memory until
 * the caller's polling of Done finds the request ended and writes it to disk, so a fetch that
 * nobody polls is never stored.
 */
#include "engine/net/download_cache.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace engine {
namespace {

constexpr size_t kMaxNameLength = 40;
constexpr const char* kPartSuffix = ".part";

/// A file name of the link's last part, readable, plus a hash of the whole link so that two links never share it.
std::string KeyOf(const std::string& url) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char c : url) hash = (hash ^ c) * 1099511628211ull;

    std::string name;
    const size_t slash = url.find_last_of('/');
    // The last part "base set.zip?k=1" becomes "base_set.zip": the space is replaced and the query
    // cut off. The hash still covers the full link, so cut or replaced characters keep names
    // distinct.
    for (const char c : url.substr(slash == std::string::npos ? 0 : slash + 1)) {
        if (c == '?' || c == '#' || name.size() == kMaxNameLength) break;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        name += plain ? c : '_';
    }
    return fmt::format("{}-{:016x}", name, hash);
}

std::filesystem::path KeptFile(const std::filesystem::path& folder, const std::string& url, int version) {
    return folder / fmt::format("{}.v{}", KeyOf(url), version);
}

/// Removes the copies of `url` at other versions than `keep`.
void RemoveOtherVersions(const std::filesystem::path& folder, const std::string& url,
                         const std::filesystem::path& keep) {
    // The prefix holds the link's hash, so files of other links don't match. A leftover ".part" of
    // the wanted version does match, and is removed too.
    const std::string prefix = KeyOf(url) + ".v";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.path() != keep) std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

bool CachedDownload::Done() {
    // One return for three cases: true when already settled or served from disk, false while the
    // request is still running.
    if (settled || !request || !request->Done()) return settled || !request;
    // Set before the outcome is known, so a failed write is not tried again on the next call.
    settled = true;
    if (!request->Succeeded()) {
        error = request->Error();
        return true;
    }
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    auto part = file;
    part += kPartSuffix;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(request->Text().data(), static_cast<std::streamsize>(request->Text().size()));
        // Closing flushes the last bytes, and a full disk may show up only then; the stream is
        // therefore tested after it.
        out.close();
        if (!out) failure = std::make_error_code(std::errc::io_error);
    }
    if (!failure) std::filesystem::rename(part, file, failure);
    if (failure) {
        std::filesystem::remove(part, failure);
        error = "the download can't be kept on disk";
        return true;
    }
    return true;
}

// The client is held by reference and must outlive the cache.
DownloadCache::DownloadCache(HttpClient& client, std::filesystem::path folder, HttpLimits limits)
    : client(client), folder(std::move(folder)), limits(limits) {}

std::shared_ptr<CachedDownload> DownloadCache::Fetch(const std::string& url, int version) {
    auto download = std::make_shared<CachedDownload>();
    download->file = KeptFile(folder, url, version);
    RemoveOtherVersions(folder, url, download->file);
    std::error_code error;
    // With the error code overload, a missing folder simply reads as "not kept" instead of
    // throwing.
    if (std::filesystem::is_regular_file(download->file, error)) return download;
    download->request = client.Get(url, limits);
    return download;
}

bool DownloadCache::Holds(const std::string& url, int version) const {
    std::error_code error;
    return std::filesystem::is_regular_file(KeptFile(folder, url, version), error);
}

void DownloadCache::Clear() {
    std::error_code error;
    // A folder that can't be opened gives an empty range, so clearing before the first download
    // does nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        std::filesystem::remove(entry.path(), error);
}

}  // namespace engine
