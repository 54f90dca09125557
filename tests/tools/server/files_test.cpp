/*
 * Checks the files that the server hands out: default avatars, the data bundle with its version,
 * and the refusal of names that lead elsewhere. The tests write files into the fixture's data
 * folder while the server runs and then ask for them over HTTP, so they also show that a new or
 * changed file is noticed without a restart. The last test reads the kernel's socket tables
 * instead of asking the server.
 */
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "avatar_picture.h"
#include "engine/net/picture.h"
#include "served_files.h"
#include "server_fixture.h"

namespace quorvane::server::testing {
namespace {

void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content is in the file
    // before the next request. Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << content;
}

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST_F(ServerTest, DefaultAvatarsArePicturesTheGameDecodes) {
    Start();
    std::string first;
    for (const char* code : {"001", "002", "hero_7"}) {
        const Reply reply = Get(std::string(path::kAvatarNull) + code + ".jpg");
        ASSERT_EQ(reply.status, 200) << code;
        std::string error;
        const auto picture = engine::DecodePicture(Bytes(reply.body), {}, error);
        ASSERT_TRUE(picture) << code << ": " << error;
        EXPECT_EQ(picture->width, kAvatarSide);
        EXPECT_EQ(picture->height, kAvatarSide);
        EXPECT_EQ(picture->Pixel(0, 0)[3], 0) << "outside the disc is clear";
        EXPECT_EQ(picture->Pixel(kAvatarSide / 2, kAvatarSide / 4)[3], 255) << "the disc is solid";
        // The first avatar's bytes are the reference that the later codes must differ from.
        if (first.empty())
            first = reply.body;
        else
            EXPECT_NE(reply.body, first) << code << " looks like 001";
    }
    EXPECT_EQ(Get(std::string(path::kAvatarNull) + "001.png").status, 404);
    EXPECT_EQ(Get(std::string(path::kAvatarNull) + "001").status, 404);
}

TEST_F(ServerTest, TheBundleIsServedOnceInPlaceAndItsVersionFollowsItsContent) {
    Start();
    const std::string bundleLink = std::string(path::kLoadData) + "Android/terrainsdata";
    EXPECT_EQ(Get(path::kVersionData).body, "version: 0");
    EXPECT_EQ(Get(bundleLink).status, 404);

    const auto file = dataDir / kBundleFolder / kBundleName;
    // The literal has 17 characters, so the length 18 takes in its closing zero byte; the served
    // body must carry that byte too.
    WriteFile(file, std::string("PK\x03\x04 first pieces", 18));
    const Reply served = Get(bundleLink);
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.body, std::string("PK\x03\x04 first pieces", 18));
    // The game reads the number after "version: " as a decimal integer; 0 would mean no bundle.
    const std::string version = Get(path::kVersionData).body;
    ASSERT_TRUE(version.starts_with("version: ")) << version;
    // "version: " is 9 characters long, so the number starts at index 9.
    const auto number = ParseCount(version.substr(9));
    ASSERT_TRUE(number) << version;
    EXPECT_GT(*number, 0);
    EXPECT_LE(*number, INT32_MAX);
    EXPECT_EQ(Get(path::kVersionData).body, version);

    WriteFile(file, "second pieces");
    EXPECT_NE(Get(path::kVersionData).body, version);
}

TEST_F(ServerTest, NamesThatLeadOutOfTheFoldersAreRefused) {
    Start();
    // This file lies right above the bundle folder, so "../secret.txt" would find it if the name
    // were followed. The bundle file exists too, so the 400 for "Android//terrainsdata" is about
    // the name and not a missing file.
    WriteFile(dataDir / "secret.txt", "not for players");
    WriteFile(dataDir / kBundleFolder / "Android" / "terrainsdata", "pieces");
    const std::string bundles = path::kLoadData, avatars = path::kAvatarNull;
    for (const std::string& link : {
             bundles + "../secret.txt",
             bundles + "Android/../../secret.txt",
             bundles + "%2e%2e/secret.txt",
             bundles + "..%2Fsecret.txt",
             bundles + "/etc/hostname",
             bundles + "Android//terrainsdata",
             bundles + ".hidden",
             avatars + "../secret.txt",
             avatars + "/etc/hostname.jpg",
         }) {
        const Reply reply = Get(link);
        EXPECT_EQ(reply.status, 400) << link;
        EXPECT_EQ(reply.body.find("not for players"), std::string::npos) << link;
    }
    // A well-formed name is looked up and simply not found, hence 404 where the names above give
    // 400.
    EXPECT_EQ(Get(bundles + "secret.txt").status, 404) << "the bundle folder is not the data folder";
}

TEST_F(ServerTest, ItListensOnLoopbackOnly) {
    Start();
    // The kernel's table of sockets: local address and port in hex, state 0A for listening.
    std::ifstream table("/proc/net/tcp");
    ASSERT_TRUE(table);
    std::string line;
    std::getline(table, line);
    const std::string portHex = fmt::format("{:04X}", port);
    int listeners = 0;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (state != "0A" || !local.ends_with(":" + portHex)) continue;
        ++listeners;
        EXPECT_EQ(local, "0100007F:" + portHex) << "listening on another address";
    }
    EXPECT_EQ(listeners, 1);
    std::ifstream table6("/proc/net/tcp6");
    // The heading line needs no skipping here, since its fourth word is not 0A. Without IPv6 the
    // table can't be opened and the loop doesn't run.
    while (std::getline(table6, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        EXPECT_FALSE(state == "0A" && local.ends_with(":" + portHex)) << "listening on IPv6: " << local;
    }
}

}  // namespace
}  // namespace quorvane::server::testing
