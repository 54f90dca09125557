/*
 * Runs a `DownloadCache` against a local server whose route numbers its replies, so the text of a
 * stored file tells which request filled it. `FetchAndWait` starts a fetch and polls the fixture's
 * client until it is done; the tests then read the file on disk and ask `Holds` which version is
 * kept.
 */
#include "engine/net/download_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>

#include "../platform/temp_folder.h"
#include "local_server.h"

namespace engine {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class DownloadCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/bundles/terrainsdata", [this](const httplib::Request&, httplib::Response& reply) {
            // Replies count from 1, on the server's side and not the test's thread, hence the
            // atomic counter.
            ++downloads;
            reply.set_content("bundle " + std::to_string(downloads.load()), "application/octet-stream");
        });
        server.Start();
    }

    std::shared_ptr<CachedDownload> FetchAndWait(const std::string& url, int version) {
        auto download = cache.Fetch(url, version);
        EXPECT_TRUE(testing::PumpUntil(client, [&] { return download->Done(); }));
        return download;
    }

    testing::LocalServer server;
    testing::TempFolder folder;
    HttpClient client;
    // Built from `client` and `folder`, so it has to stay declared after both.
    DownloadCache cache{client, folder / "downloads"};
    std::atomic<int> downloads = 0;
};

TEST_F(DownloadCacheTest, KeepsOneCopyPerLinkAtItsVersion) {
    const std::string url = server.Url("/bundles/terrainsdata");
    const auto first = FetchAndWait(url, 0);
    ASSERT_TRUE(first->Error().empty()) << first->Error();
    EXPECT_FALSE(first->FromCache());
    EXPECT_EQ(ReadFile(first->Path()), "bundle 1");

    // Not pumped: a held copy must be done as soon as `Fetch` returns.
    const auto again = cache.Fetch(url, 0);
    EXPECT_TRUE(again->Done());
    EXPECT_TRUE(again->FromCache());
    EXPECT_EQ(ReadFile(again->Path()), "bundle 1");

    const auto newer = FetchAndWait(url, 3);
    EXPECT_EQ(ReadFile(newer->Path()), "bundle 2");
    // Version 3 takes the place of version 0 under the same link.
    EXPECT_FALSE(cache.Holds(url, 0));
    EXPECT_TRUE(cache.Holds(url, 3));

    cache.Clear();
    EXPECT_FALSE(cache.Holds(url, 3));
    EXPECT_EQ(ReadFile(FetchAndWait(url, 3)->Path()), "bundle 3");
}

TEST_F(DownloadCacheTest, AFailedDownloadKeepsNothing) {
    const std::string url = server.Url("/bundles/missing");
    const auto download = FetchAndWait(url, 0);
    EXPECT_EQ(download->Error(), "HTTP 404");
    EXPECT_FALSE(cache.Holds(url, 0));
}

}  // namespace
}  // namespace engine
