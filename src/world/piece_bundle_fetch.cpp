// The download phase of the piece pools: the bundle's version from the server, the bundle through the download
// cache, and the way on with the shipped pieces whenever something fails. The loading never waits for more
// than the requests' own time limits.
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/net/download_cache.h"
#include "engine/platform/app_services.h"
#include "engine/scene/world.h"
#include "online/leaderboard_row.h"
#include "online/server_requests.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "state/saved_keys.h"
#include "world/piece_bundle.h"
#include "world/piece_pool.h"

namespace quorvane {
namespace {

constexpr float kProgressSeconds = 0.5f;
/// The download shows below full until the bundle is taken.
constexpr float kProgressHeld = 0.1f;
constexpr const char* kDownloadFolder = "downloads";
/// A bundle is small: a download that takes longer than this has stalled.
constexpr engine::HttpLimits kBundleLimits{kBundleMaxBytes, std::chrono::seconds(30)};
constexpr size_t kLoggedReply = 40;

std::vector<uint8_t> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (!in) return bytes;
    in.seekg(0, std::ios::end);
    const auto size = static_cast<size_t>(std::max<std::streamoff>(0, in.tellg()));
    if (size > kBundleMaxBytes) return bytes;
    in.seekg(0);
    bytes.resize(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!in) bytes.clear();
    return bytes;
}

}  // namespace

void CreatePoolTerrains::UseShippedPieces(const std::string& why) {
    engine::Log("track pieces: {}; the shipped pieces serve", why);
    processLoad = 1;
}

engine::Routine CreatePoolTerrains::FetchBundle() {
    engine::World& world = GetWorld();
    auto* client = world.Service<engine::HttpClient>();
    const auto* app = world.Service<engine::AppServices>();
    if (!client || !app) {
        UseShippedPieces("no network");
        co_return;
    }
    std::string reply;
    co_await Exchange(client, BundleVersionRequest(Modules::linkVersionData), {Modules::requestTime, Modules::maxTime},
                      reply);
    engine::Log("track pieces: version reply '{}'", CleanText(reply, kLoggedReply));

    const int stored = SaveLoadData::LoadPlainInt(savekey::kAssetVersion, 0);
    int version = stored;  // a request that failed keeps the cache and the version it holds
    if (!reply.empty()) {
        const auto answered = BundleVersionOf(reply);
        if (!answered) {
            UseShippedPieces("the server's bundle version can't be read");
            co_return;
        }
        version = *answered;
    }
    downloads = std::make_unique<engine::DownloadCache>(*client, app->DataFolder() / kDownloadFolder, kBundleLimits);
    if (version != stored) {
        downloads->Clear();
        SaveLoadData::SavePlainInt(savekey::kAssetVersion, version);
        SaveLoadData::FlushStore();
    }
    if (version == 0) {
        UseShippedPieces("the server has no bundle");
        co_return;
    }

    const std::string url = Modules::linkLoadData + kBundlePlatformFolder + kBundleName;
    const auto download = downloads->Fetch(url, version);
    while (!download->Done()) {
        processLoad = std::max(0.0f, download->Progress() - kProgressHeld);
        co_await engine::Seconds(kProgressSeconds);
    }
    if (!download->Error().empty()) {
        UseShippedPieces("the bundle download failed (" + download->Error() + ")");
        co_return;
    }
    std::string error;
    const auto bundle = PieceBundle::Open(ReadWhole(download->Path()), listNameTerrain, error);
    if (!bundle) {
        downloads->Clear();  // a refused bundle is not kept for the next start
        UseShippedPieces("the bundle is refused: " + error);
        co_return;
    }
    Modules::myAsset = bundle;
    listTypeTerrain = bundle->Paths();
    engine::Log("track pieces: {} pieces from the bundle, version {}", listTypeTerrain.size(), version);
    processLoad = 1;
}

}  // namespace quorvane
