// The downloadable piece bundle is taken whole or not at all.
#include "world/piece_bundle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/game.h"
#include "engine/net/archive.h"
#include "engine/scene/template.h"

namespace quorvane::test {
namespace {

// A minimal piece: one node with the component that makes it a piece. The node's name is what the
// first test reads back.
constexpr const char* kPiece = R"({"node": {"name": "P", "components": [{"type": "TerrainInformation"}]}})";

// The archive writer works on a file, so the bytes take a detour through the temporary folder and
// the file is removed once they are read.
std::vector<uint8_t> Pack(const engine::ArchiveFiles& files) {
    const auto file = std::filesystem::temp_directory_path() / "quorvane-bundle-test.zip";
    std::string error;
    // An `ASSERT_` macro returns without a value and can't be used in a function that returns
    // bytes, so a failed write is recorded here and the function goes on.
    EXPECT_TRUE(engine::WriteArchive(file, files, error)) << error;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    return bytes;
}

/// The archive with every occurrence of `from` in its bytes replaced by `to` (of the same length).
std::vector<uint8_t> Renamed(std::vector<uint8_t> bytes, std::string_view from, std::string_view to) {
    std::string text(bytes.begin(), bytes.end());
    // The search starts again from the front after each replacement, so `to` must not contain
    // `from`, or the loop would never end.
    for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    return {text.begin(), text.end()};
}

TEST(PieceBundle, ATrueBundleRegistersEveryPieceAskedFor) {
    RegisterComponentTypes();
    std::string error;
    const auto bundle =
        PieceBundle::Open(Pack({{"pieces/a/p1.json", kPiece}, {"pieces/a/p2.json", kPiece}}), {"a/p2", "a/p1"}, error);
    ASSERT_TRUE(bundle) << error;
    // The paths come in the order of the request, p2 before p1, not in the order of the archive.
    // An entry "pieces/a/p1.json" is asked for as "a/p1" and registered as "bundle/a/p1".
    EXPECT_EQ(bundle->Paths(), (std::vector<std::string>{"bundle/a/p2", "bundle/a/p1"}));
    EXPECT_EQ(engine::Template::Get("bundle/a/p1")->node.value("name", ""), "P");
}

TEST(PieceBundle, AnythingButWholePieceTemplatesIsRefused) {
    RegisterComponentTypes();
    // It holds the two pieces that the loop below asks for, and the damaged variants are made from
    // copies of it.
    const std::vector<uint8_t> good = Pack({{"pieces/a/p1.json", kPiece}, {"pieces/aa/p2.json", kPiece}});
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> corrupted = good;
    // XOR with a value other than zero changes each byte it touches, whatever was there, and
    // leaves the length as it was. The second bound keeps the loop inside a very small archive.
    for (size_t i = 40; i < 60 && i < corrupted.size(); ++i) corrupted[i] ^= 0x5a;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not an archive", {'<', 'h', 't', 'm', 'l', '>'}},
        {"truncated", truncated},
        {"corrupted", corrupted},
        {"oversized", std::vector<uint8_t>(kBundleMaxBytes + 1, 0)},
        {"lacks a piece", Pack({{"pieces/a/p1.json", kPiece}})},
        {"a path outside itself", Renamed(good, "pieces/aa/p2.json", "../../aa/p2.json")},
        {"something else than pieces",
         Pack({{"pieces/a/p1.json", kPiece}, {"pieces/aa/p2.json", kPiece}, {"run.sh", "echo"}})},
        {"a piece that is no piece", Pack({{"pieces/a/p1.json", kPiece}, {"pieces/aa/p2.json", R"({"node": {}})"}})},
        {"a malformed piece", Pack({{"pieces/a/p1.json", kPiece}, {"pieces/aa/p2.json", "{\"node\": "}})},
        {"a piece that can't be built",
         Pack({{"pieces/a/p1.json", kPiece},
               {"pieces/aa/p2.json",
                R"({"node": {"components": [{"type": "TerrainInformation", "noSuchField": 1}]}})"}})},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so that a message found afterwards can only come from this
        // call and not from the case before.
        std::string error;
        EXPECT_FALSE(PieceBundle::Open(c.bytes, {"a/p1", "aa/p2"}, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::string error;
    EXPECT_FALSE(PieceBundle::Open(good, {"../a/p1"}, error));  // nor is a name that leaves the pieces
}

TEST(PieceBundle, OnlyAPlainVersionLineIsAVersion) {
    // The whole reply has to match: a changed capital, a trailing letter, a sign or a missing
    // number gives no version. 99999999999 has only digits but doesn't fit a 32-bit int. Zero is a
    // real version, which the optional keeps apart from none.
    const struct {
        const char* reply;
        std::optional<int> version;
    } cases[] = {{"version: 7", 7},
                 {"version: 0", 0},
                 {"version: ", std::nullopt},
                 {"version: 7x", std::nullopt},
                 {"Version: 7", std::nullopt},
                 {"version: -1", std::nullopt},
                 {"version: 99999999999", std::nullopt},
                 {"<html>500</html>", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& [reply, version] : cases) EXPECT_EQ(BundleVersionOf(reply), version) << reply;
}

TEST(Archive, EntryNamesStayInside) {
    for (const char* name : {"pieces/a.json", "a", "a/b/c.txt"}) EXPECT_TRUE(engine::IsSafeArchivePath(name)) << name;
    // The refused names cover the empty name, absolute paths, "." and ".." segments, empty
    // segments in the middle or at the end, backslashes, a drive letter and a control character.
    for (const char* name : {"", "/etc/passwd", "../a", "a/../b", "a//b", "./a", "a\\b", "C:a", "a/", "a\nb"})
        EXPECT_FALSE(engine::IsSafeArchivePath(name)) << name;
}

}  // namespace
}  // namespace quorvane::test
