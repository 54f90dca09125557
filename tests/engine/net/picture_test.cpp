/*
 * Checks reading a picture's header, decoding, cropping, and the fetch that joins a download to
 * decoding. Most inputs are made in code: a gradient whose pixels tell where they came from, and a
 * short PNG that claims any size over junk, so size limits are tested without large data. The last
 * test serves both kinds from a local server and looks at the picture or the error that
 * `ImageFetch` ends with.
 */
#include "engine/net/picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/net/image_fetch.h"
#include "local_server.h"

namespace engine {
namespace {

/// A picture whose every pixel tells where it is: red = x, green = y.
Picture Gradient(int width, int height) {
    Picture picture{width, height, {}};
    // Row by row from y = 0, the order `Pixel` is checked against below. The casts wrap past 255,
    // so positions stay distinct only up to 256 a side.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.rgba.insert(picture.rgba.end(), {uint8_t(x), uint8_t(y), 77, 255});
    return picture;
}

/// The start of a PNG: signature and header chunk declaring the size, followed by junk where pixels would be.
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores sizes with the high byte first: 30000 is 0x7530 and goes in as 0, 0, 0x75, 0x30.
    for (const uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(side >> shift));
    // Eight bits a channel with alpha, three zero fields, then four zero bytes in the checksum's
    // place.
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    bytes.resize(200, 0x42);
    return bytes;
}

std::vector<uint8_t> Fixture(const char* name) {
    std::ifstream in(std::string(QUORVANE_TEST_DIR) + "/engine/net/fixtures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Picture, HeadersGiveTheDeclaredSize) {
    // A JPEG start: SOI, an APP0 segment to skip, fill bytes, then a baseline frame header of 768 x 512.
    const std::vector<uint8_t> jpeg = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 0x00, 0x00, 0xff, 0xff,
                                       0xc0, 0x00, 0x11, 0x08, 0x02, 0x00, 0x03, 0x00, 0x03};
    // A JPEG frame header gives the height before the width: 0x0200 is 512 and 0x0300 is 768, so a
    // reader that swaps them fails here.
    const struct {
        std::vector<uint8_t> bytes;
        std::optional<PictureFormat> format;
        int64_t width, height;
    } cases[] = {
        {PngClaiming(30000, 20000), PictureFormat::Png, 30000, 20000},
        {jpeg, PictureFormat::Jpeg, 768, 512},
        {Fixture("red-16x8.jpg"), PictureFormat::Jpeg, 16, 8},
        {{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, std::nullopt, 0, 0},
        {{0xff, 0xd8, 0xff, 0xda, 0, 2}, std::nullopt, 0, 0},  // scan before any frame header
        {{}, std::nullopt, 0, 0},
    };
    for (const auto& [bytes, format, width, height] : cases) {
        const auto header = ReadPictureHeader(bytes);
        ASSERT_EQ(header.has_value(), format.has_value()) << bytes.size();
        // Both sides agree that there is no header, so there is nothing to compare.
        if (!header) continue;
        EXPECT_EQ(header->format, *format);
        EXPECT_EQ(header->width, width);
        EXPECT_EQ(header->height, height);
    }
}

TEST(Picture, AnOversizedPictureIsRefusedBeforeDecoding) {
    // 4000 x 16 is just 64'000 pixels, so it is the long side that the default limits refuse. A
    // side of zero is refused as well.
    const struct { uint32_t width, height; } cases[] = {{30000, 30000}, {4000, 16}, {16, 4000}, {0, 16}};
    for (const auto& [width, height] : cases) {
        std::string error;
        EXPECT_FALSE(DecodePicture(PngClaiming(width, height), {}, error));
        // Naming the size shows that the header caused the refusal and not the junk behind it.
        EXPECT_EQ(error, fmt::format("picture of {} x {} refused", width, height));
    }
    std::string error;
    // Both sides are well within 2048, which leaves the total as the only reason to refuse.
    EXPECT_FALSE(DecodePicture(Fixture("red-16x8.jpg"), {2048, 100}, error)) << "128 pixels over a total of 100";
}

TEST(Picture, DecodesPngAndJpegIntoRgba) {
    const Picture original = Gradient(5, 3);
    std::string error;
    const auto png = DecodePicture(EncodePng(original), {}, error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->width, 5);
    EXPECT_EQ(png->height, 3);
    // PNG loses nothing, so the bytes must match exactly; the JPEG below is lossy and gets a
    // tolerance of 8 a channel.
    EXPECT_EQ(png->rgba, original.rgba);

    const auto jpeg = DecodePicture(Fixture("red-16x8.jpg"), {}, error);
    ASSERT_TRUE(jpeg) << error;
    EXPECT_EQ(jpeg->width, 16);
    EXPECT_EQ(jpeg->height, 8);
    const uint8_t* pixel = jpeg->Pixel(7, 3);
    EXPECT_NEAR(pixel[0], 200, 8);
    EXPECT_NEAR(pixel[1], 30, 8);
    EXPECT_NEAR(pixel[2], 40, 8);
    // JPEG has no alpha, so the decoder has to fill in opaque.
    EXPECT_EQ(pixel[3], 255);

    EXPECT_FALSE(DecodePicture(PngClaiming(16, 16), {}, error)) << "a valid header over broken pixels";
}

TEST(Picture, CropKeepsTheLowerLeftCorner) {
    const Picture large = Gradient(200, 150);
    const Picture corner = CropLowerLeft(large, 128, 128);
    ASSERT_EQ(corner.width, 128);
    ASSERT_EQ(corner.height, 128);
    // Row 0 is the top, so the lower 128 of 150 rows are 22 to 149, and green at the crop's first
    // pixel is 22.
    EXPECT_EQ(corner.Pixel(0, 0)[1], 150 - 128) << "top row of the crop";
    EXPECT_EQ(corner.Pixel(127, 127)[0], 127);
    EXPECT_EQ(corner.Pixel(127, 127)[1], 149) << "bottom row of the picture";

    // Smaller than the crop both ways: it comes back whole, neither padded nor stretched.
    const Picture small = CropLowerLeft(Gradient(50, 40), 128, 128);
    EXPECT_EQ(small.width, 50);
    EXPECT_EQ(small.height, 40);
    EXPECT_EQ(small.rgba, Gradient(50, 40).rgba);
}

TEST(ImageFetch, DownloadsAndDecodesOrRefuses) {
    testing::LocalServer server;
    const auto png = EncodePng(Gradient(4, 4));
    const auto huge = PngClaiming(30000, 30000);
    server.server.Get("/avatar.png", [&](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    server.server.Get("/huge.png", [&](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(std::string(huge.begin(), huge.end()), "image/png");
    });
    server.Start();

    HttpClient client;
    ImageFetch avatar(client, server.Url("/avatar.png"));
    ImageFetch bomb(client, server.Url("/huge.png"));
    ImageFetch missing(client, server.Url("/none.png"));
    ASSERT_TRUE(testing::PumpUntil(client, [&] { return avatar.Done() && bomb.Done() && missing.Done(); }));
    ASSERT_NE(avatar.Image(), nullptr) << avatar.Error();
    EXPECT_EQ(avatar.Image()->rgba, Gradient(4, 4).rgba);
    EXPECT_EQ(bomb.Image(), nullptr);
    // This download succeeds, being only 200 bytes; the refusal comes from the size they declare.
    // The missing picture fails earlier and passes on the download's own error.
    EXPECT_EQ(bomb.Error(), "picture of 30000 x 30000 refused");
    EXPECT_EQ(missing.Image(), nullptr);
    EXPECT_EQ(missing.Error(), "HTTP 404");
}

}  // namespace
}  // namespace engine
