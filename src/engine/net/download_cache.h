#pragma once
/// Downloads kept on disk with the version they were fetched for: the track-piece bundle. A fetch at the version
/// already kept is served from the file at once; any other version is downloaded and, once complete, replaces the
/// old copy. Files land under their final name only when whole, so a crash mid-download leaves the old copy or
/// none. Owned by the application; the folder is the data folder's download folder.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/http_client.h"

namespace engine {

/// One fetch through the cache. Poll `Done`: it stores the download, once, on the first call after it ended.
class CachedDownload {
public:
    bool Done();
    /// Why the fetch failed; empty while running and on success.
    const std::string& Error() const { return error; }
    float Progress() const { return request ? request->Progress() : 1.0f; }
    /// The kept file, once done without error.
    const std::filesystem::path& Path() const { return file; }
    /// True when the file was on disk already and nothing was downloaded.
    bool FromCache() const { return !request; }

private:
    friend class DownloadCache;

    HttpHandle request;
    std::filesystem::path file;
    std::string error;
    bool settled = false;
};

class DownloadCache {
public:
    static constexpr size_t kDefaultMaxBytes = 64u << 20;
    static constexpr std::chrono::minutes kDefaultTimeout{10};

    DownloadCache(HttpClient& client, std::filesystem::path folder,
                  HttpLimits limits = {kDefaultMaxBytes, kDefaultTimeout});

    std::shared_ptr<CachedDownload> Fetch(const std::string& url, int version);
    /// Whether a copy of `url` at `version` is on disk.
    bool Holds(const std::string& url, int version) const;
    /// Removes every kept file.
    void Clear();
    const std::filesystem::path& Folder() const { return folder; }

private:
    HttpClient& client;
    std::filesystem::path folder;
    HttpLimits limits;
};

}  // namespace engine
