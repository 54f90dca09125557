/*
 * Checks the path of an avatar from its link to the screen: the link is filtered, the picture is
 * downloaded and cut to size, and for the week's leader it is written to a file that the image
 * then shows. A local HTTP server supplies good, oversized, broken and absent pictures, and
 * routines run on a component of the test world until nothing is pending.
 */
#include "online/avatar_fetch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../engine/net/local_server.h"
#include "engine/platform/app_services.h"
#include "engine/ui/image.h"
#include "online/load_list_enemy.h"
#include "online/online_components.h"
#include "online_fixture.h"

namespace quorvane::test {
namespace {

TEST(AvatarLink, OnlyWebLinksAreFetched) {
    for (const char* link : {"http://a.test/p.png", "https://a.test/p.jpg?s=1", "HTTPS://a.test/p.png"})
        EXPECT_TRUE(IsFetchableLink(link)) << link;
    // The 14 characters of the prefix come on top of a full-length run, so the link exceeds the
    // limit by 14.
    const std::string tooLong = "http://a.test/" + std::string(kAvatarMaxLinkLength, 'a');
    for (const std::string& link :
         std::vector<std::string>{"Null", "null", "", "http://", "file:///etc/passwd", "ftp://a.test/p.png",
                                  "javascript:alert(1)", "http://a.test/a b.png", "http://a.test/\n", tooLong})
        EXPECT_FALSE(IsFetchableLink(link)) << link;
}

// Four bytes per pixel, all 200. The cast comes first so that the product is computed in size_t.
engine::Picture Filled(int width, int height) {
    engine::Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 200)};
    return picture;
}

class AvatarTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The handler keeps its own copy of the encoded bytes, since it is called long after this
        // lambda has returned.
        const auto serve = [](engine::Picture picture) {
            const auto png = engine::EncodePng(picture);
            return [body = std::string(png.begin(), png.end())](const httplib::Request&, httplib::Response& response) {
                response.set_content(body, "image/png");
            };
        };
        pictures.server.Get("/wide.png", serve(Filled(300, 200)));
        pictures.server.Get("/small.png", serve(Filled(100, 60)));
        pictures.server.Get("/huge.png", serve(Filled(1500, 10)));
        pictures.server.Get("/text.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>not a picture</html>", "text/html");
        });
        pictures.Start();
        // The fetch is a routine and needs a component to run on; this one serves only as its
        // owner.
        owner = &AddComponent<LoadListEnemy>("Resources");
    }

    /// The size of the picture fetched from `path`; nothing when none came.
    std::optional<std::pair<int, int>> Fetch(const std::string& url) {
        std::optional<std::pair<int, int>> size;
        // The callback writes to a local by reference, so the routine has to be finished before
        // this function returns.
        owner->StartRoutine(FetchAvatar(&client, url, [&](engine::Picture p) { size = {p.width, p.height}; }));
        RunUntilQuiet(10);
        return size;
    }

    engine::testing::LocalServer pictures;
    LoadListEnemy* owner = nullptr;
};

TEST_F(AvatarTest, AnAvatarIsItsLowerLeftCornerWithinLimits) {
    using Size = std::optional<std::pair<int, int>>;
    // Each side is limited to 128 on its own and nothing is scaled: 300x200 is cut to 128x128,
    // while 100x60 is under the limit both ways and stays whole.
    EXPECT_EQ(Fetch(pictures.Url("/wide.png")), (Size{{128, 128}}));
    EXPECT_EQ(Fetch(pictures.Url("/small.png")), (Size{{100, 60}}));
    // At 10 pixels high this is a small picture in total, so the refusal comes from the width
    // alone.
    EXPECT_EQ(Fetch(pictures.Url("/huge.png")), Size{});     // wider than any avatar may be
    EXPECT_EQ(Fetch(pictures.Url("/text.png")), Size{});     // no picture
    EXPECT_EQ(Fetch(pictures.Url("/missing.png")), Size{});  // an error page
    EXPECT_EQ(Fetch("Null"), Size{});
}

TEST_F(AvatarTest, TheWeekLeadersAvatarShowsOnceItArrivedAndAFailureKeepsIt) {
    engine::RecordingAppServices app(dataDir);
    world.SetService<engine::AppServices>(&app);
    engine::Node* top = world.CreateNode("AvatarTop");
    auto* image = top->Add<engine::Image>();
    Modules::avatarTop = engine::Ref<engine::Node>(top);

    LoadImageTop(pictures.Url("/wide.png"));
    RunUntilQuiet(10);
    const std::string shown = image->sprite;
    ASSERT_FALSE(shown.empty());
    // The sprite is the path of the saved file, so the size is read from what was really written
    // to disk.
    std::ifstream file(shown, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto header = engine::ReadPictureHeader(bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, kAvatarSide);
    EXPECT_EQ(header->height, kAvatarSide);

    // One link fails at the server and the other is refused before any request; neither may blank
    // or replace the picture already shown.
    for (const std::string& url : {pictures.Url("/missing.png"), std::string("Null")}) {
        LoadImageTop(url);
        RunUntilQuiet(10);
        EXPECT_EQ(image->sprite, shown) << url;
    }
    // The static reference and the registered service would otherwise outlive this test's node and
    // its local app object.
    Modules::avatarTop = {};
    world.SetService<engine::AppServices>(nullptr);
}

}  // namespace
}  // namespace quorvane::test
