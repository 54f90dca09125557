// The boards' pages against a server that answers what each test tells it: how a reply becomes podiums and
// rows, and that hostile replies leave the game playable and the save as it was.
#include <gtest/gtest.h>

#include <mutex>

#include "../engine/net/local_server.h"
#include "app/game.h"
#include "engine/net/picture.h"
#include "engine/platform/app_services.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/board_widgets.h"
#include "online/load_list_enemy.h"
#include "online/page_achievement.h"
#include "online/page_rank.h"
#include "online/weekly_reward.h"
#include "online_fixture.h"
#include "ui/page_routing.h"

namespace quorvane::test {
namespace {

// The scores stand on both sides of the limits: 999 has no badge and gives -1, 1000 gives level 0,
// 4999 is still 0 and 5000 is 1. From ten million on the level stays at 6, up to the largest int.
TEST(Badges, FollowTheAllTimeBest) {
    const struct {
        int score, level;
    } cases[] = {{-5, -1},   {999, -1},  {1000, 0},   {4999, 0},    {5000, 1},     {49999, 2},
                 {50000, 3}, {99999, 3}, {100000, 4}, {9999999, 5}, {10000000, 6}, {INT32_MAX, 6}};
    for (const auto& [score, level] : cases) EXPECT_EQ(BadgeLevel(score), level) << score;
}

// Hours are padded to three digits and grow beyond that when needed. For example, 26 * 3600 + 184
// seconds are 26 hours, 3 minutes and 4 seconds. A negative time is unknown and shows question
// marks.
TEST(WeekCountdown, HoursHaveAtLeastThreeDigits) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{-1, "???:??:??"},
                 {0, "000:00:00"},
                 {59, "000:00:59"},
                 {3600, "001:00:00"},
                 {26 * 3600 + 184, "026:03:04"},
                 {100 * 3600, "100:00:00"},
                 {1000 * 3600, "1000:00:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(FormatTimeLeft(seconds), shown) << seconds;
}

// ToggleLike changes the list and the count together and returns the word to send to the server.
// The list is in order of age, so adding a 101st id drops the one at the front.
TEST(Likes, APressTogglesAndTheListKeepsTheNewestHundred) {
    StringList liked;
    for (int i = 0; i < 100; ++i) liked.push_back("u" + std::to_string(i));
    int count = 4;
    EXPECT_EQ(ToggleLike(liked, "new", count), "add");
    EXPECT_EQ(count, 5);
    EXPECT_EQ(liked.size(), 100u);
    EXPECT_EQ(liked.front(), "u1");  // the oldest went
    EXPECT_EQ(ToggleLike(liked, "new", count), "rem");
    EXPECT_EQ(count, 4);

    count = 0;  // an unlike with nothing to take away changes nothing
    // The empty result means that there is nothing to send, and the id stays in the list.
    EXPECT_EQ(ToggleLike(liked, "u5", count), "");
    EXPECT_EQ(count, 0);
    EXPECT_NE(std::find(liked.begin(), liked.end(), "u5"), liked.end());
}

/// One line of a board reply.
std::string Line(const std::string& name, int week, const std::string& id, const std::string& avatar = "Null",
                 const std::string& country = "FR") {
    // The all-time best is always ten times the week's score, so a test can tell which of the two
    // a page shows. Line("Ann", 900, "u0") gives "Ann;Null;9000;900;2;7200;u0;3;FR".
    return fmt::format("{};{};{};{};2;7200;{};3;{}", name, avatar, week * 10, week, id, country);
}

class BoardPagesTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The pages are built from scene templates, so their component types have to be registered
        // before the first Instantiate.
        RegisterComponentTypes();
        store = std::make_shared<MemoryStore>();
        // Replaces the store of the base class with one that the fixture keeps hold of, so that a
        // test can compare what was committed.
        SaveLoadData::UseStore(store);
        world.SetService<engine::AppServices>(&app);
        canned.server.Post(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
        canned.server.Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
        canned.Start();
        Modules::SetServerAddress(canned.Url(""));
    }
    void TearDown() override {
        // The nodes go first, and then the global references to them are cleared so that no later
        // test finds a page of this world.
        world.DestroyAll();
        Modules::containAchievement = {};
        Modules::containRank = {};
        Modules::listResources = {};
        world.SetService<engine::AppServices>(nullptr);
        OnlineTest::TearDown();
    }

    // Runs on the server's threads for every GET and POST. The lock is held while reply runs, so a
    // reply function must not call Reply or WasAsked, which take the same lock. A request that
    // reply leaves alone gets an empty body.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        // Stores the path, a question mark and the posted top ids. The question mark is there even
        // when the request has no ids.
        requests.push_back(request.path + "?" +
                           (request.has_param("idtoper") ? request.get_param_value("idtoper") : ""));
        // Score posts succeed in every test, whatever the reply function would answer.
        if (request.path.ends_with("PostScoreZV.php")) {
            response.set_content("Done", "text/plain");
            return;
        }
        if (reply) reply(request, response);
    }

    /// What the server answers from now on (the server's threads read it under the same lock).
    void Reply(std::function<void(const httplib::Request&, httplib::Response&)> answer) {
        std::lock_guard lock(mutex);
        reply = std::move(answer);
    }

    bool WasAsked(const std::string& text) {
        std::lock_guard lock(mutex);
        return std::find(requests.begin(), requests.end(), text) != requests.end();
    }

    /// The results page from the game's own scene, opened as after a run.
    PageAchievement& OpenResults() {
        // The page is shown through the reference in Modules, so the reference has to be set
        // before ShowPage. The page component sits on the scene's MainCamera node.
        engine::Node* container = engine::Instantiate(world, "scenes/main/achievement", nullptr);
        Modules::containAchievement = engine::Ref<engine::Node>(container);
        auto* page = container->Find("MainCamera")->Get<PageAchievement>();
        EXPECT_TRUE(ui::ShowPage(nullptr, Modules::containAchievement));
        return *page;
    }

    engine::RecordingAppServices app{dataDir};
    std::shared_ptr<MemoryStore> store;
    engine::testing::LocalServer canned;
    std::function<void(const httplib::Request&, httplib::Response&)> reply;
    std::mutex mutex;
    std::vector<std::string> requests;
};

engine::Node* Child(engine::Node* node, size_t index) {
    return node->ChildCount() > index ? node->Child(index) : nullptr;
}
std::string TextOf(engine::Node* node) { return node ? node->Get<engine::Label>()->text : "<none>"; }

TEST_F(BoardPagesTest, EveryLineTakesItsOwnPlaceAndUnreadableOnesAreSkipped) {
    const std::string world = Line("Ann", 900, "u0") + "\n" + Line("<color=red>Ben</color>", 800, "u1") + "\n" +
                              Line("Cy", 700, "u2") + "\n\n" + "Dee;short\n" + Line("Eve", 500, "u5") + "\n" +
                              Line("Fay", 400, "u6") + "\n\n";
    Reply([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path.ends_with("GetScoreZV.php")) response.set_content(world, "text/plain");
    });
    PageAchievement& page = OpenResults();
    // The panel exists only after the page has built it, so wait for the reference before using
    // it.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(page.panelTopWorld); }));
    RunUntilQuiet(10);

    engine::Node* content = page.panelTopWorld->Find("Content");
    engine::Node* podium = content->Find("TopThreeIndex");
    // The podium's children from index 3 on are the taken places, for first, second and third.
    for (size_t place = 0; place < 3; ++place) EXPECT_TRUE(Child(podium, place + 3)->ActiveSelf()) << place;
    engine::Node* second = Child(Child(podium, 4), 2);
    EXPECT_EQ(TextOf(Child(second, 0)), "<color=red>Ben</color>");
    // The name keeps its tag as typed, and the label has to be literal so that the tag is not
    // taken as markup.
    EXPECT_TRUE(Child(second, 0)->Get<engine::Label>()->literal);
    EXPECT_EQ(TextOf(Child(second, 1)), "800");

    std::vector<engine::Node*> rows;
    // The content also holds the podium and inactive nodes, so only active children named Item
    // count as rows.
    for (size_t i = 0; i < content->ChildCount(); ++i)
        if (content->Child(i)->name == "Item" && content->Child(i)->ActiveSelf()) rows.push_back(content->Child(i));
    ASSERT_EQ(rows.size(), 2u);  // the empty line and the short one make no row, but use up their ranks
    EXPECT_EQ(TextOf(rows[0]->Find("Index")), "6");
    EXPECT_EQ(TextOf(rows[0]->Find("Name")), "Eve");
    EXPECT_EQ(TextOf(rows[1]->Find("Index")), "7");
    EXPECT_EQ(rows[1]->Get<engine::Image>()->color, Modules::colorListLine);  // line 6: even
    EXPECT_NE(rows[0]->Get<engine::Image>()->color, Modules::colorListLine);
    EXPECT_EQ(page.listAvatarWorld.size(), 7u);  // a slot for every line, so no avatar runs past its list

    EXPECT_EQ(page.weekNow, 2);
    // The reply said 7200 seconds and the countdown is already running, hence the lower limit
    // instead of an exact value.
    EXPECT_GT(page.timeLeft, 7000);
    EXPECT_TRUE(page.GetInfoWeek().ends_with(": 2")) << page.GetInfoWeek();
    // The page sends the ids of the three podium places back to the server, in order of rank.
    EXPECT_TRUE(WasAsked("/Mendrak/Tavrilo/PostToperZV.php?u0,u1,u2"));
    EXPECT_FALSE(page.panelLoadingC->ActiveSelf());
    EXPECT_TRUE(page.panelLoadingB->ActiveSelf());  // the country board had no reply: it keeps loading
}

// The offer names the full 3 * 120 = 360 coins, but 120 of them are already in the total.
// Accepting it therefore adds only 240, which makes 1240.
TEST_F(BoardPagesTest, TheOfferAnnouncesAndPaysThreeTimesTheRun) {
    Modules::showScorePlay = true;
    Modules::coinPlayer = 120;
    Modules::totalCoin = 1000;  // the run's 120 already banked by the game over
    PageAchievement& page = OpenResults();
    EXPECT_EQ(TextOf(page.textX3Coin.Get()), "360 Coins");
    EXPECT_TRUE(page.doubleCoin->ActiveSelf());

    // A video that was not watched to the end pays nothing and leaves the offer open.
    page.CallReward(false);
    EXPECT_EQ(Modules::totalCoin, 1000);
    page.CallReward(true);
    EXPECT_EQ(Modules::totalCoin, 1240);
    EXPECT_FALSE(page.doubleCoin->ActiveSelf());
    page.CallReward(true);  // a second report of the same video pays nothing more
    EXPECT_EQ(Modules::totalCoin, 1240);
}

// Each of the four tiers must be counted once it is over, whether it brought rows, an error or
// nothing. Otherwise the page would keep showing its loading panel.
TEST_F(BoardPagesTest, TheTierPageShowsItsListsOnceEveryTierHasAnsweredOrFailed) {
    Reply([&](const httplib::Request& request, httplib::Response& response) {
        if (!request.path.ends_with("GetScoreRankZV.php")) return;
        const std::string minScore = request.get_param_value("minScore");
        if (minScore == "10000000") {  // Legendary: an error page
            response.status = 500;
            response.set_content("<html>Error;;;;;;;;</html>", "text/html");
        } else if (minScore == "1000000") {  // Diamond: two players
            // With the tenfold best of Line these are 2000000 and 1500000, both within the Diamond
            // band. The page shows the best score, not the weekly one.
            response.set_content(Line("Ann", 200000, "u0") + "\n" + Line("Ben", 150000, "u1") + "\n", "text/plain");
        } else if (minScore == "500000") {  // Gold: nothing but line breaks
            response.set_content("\n\n", "text/plain");
        }  // Silver: an empty reply
    });
    engine::Node* container = engine::Instantiate(world, "scenes/main/rank", nullptr);
    Modules::containRank = engine::Ref<engine::Node>(container);
    ASSERT_TRUE(ui::ShowPage(nullptr, Modules::containRank));
    auto& page = *container->Find("MainCamera")->Get<PageRank>();
    ASSERT_TRUE(RunUntil([&] { return page.statusGet == 4; }));
    // The list becomes visible some frames after the last tier was counted, so it needs its own
    // wait.
    ASSERT_TRUE(RunUntil([&] { return page.panelList->ActiveSelf(); }, 200));
    EXPECT_FALSE(page.panelLoading->ActiveSelf());

    engine::Node* diamond = page.parentDiamond.Get();
    ASSERT_EQ(diamond->ChildCount(), 4u);  // its header, the hidden row template, and the two rows
    EXPECT_FALSE(diamond->Child(1)->ActiveSelf());
    EXPECT_EQ(TextOf(diamond->Child(2)->Find("Index")), "1");
    EXPECT_EQ(TextOf(diamond->Child(3)->Find("Name")), "Ben");
    EXPECT_EQ(TextOf(diamond->Child(3)->Find("Score")), "1500000");
    EXPECT_EQ(diamond->Child(3)->Get<engine::Image>()->color, page.colorLightDiamond);  // line 1: odd
    EXPECT_NE(diamond->Child(2)->Get<engine::Image>()->color, page.colorLightDiamond);
    // Two children are the header and the hidden template, so these tiers got no rows.
    for (const NodeRef* tier : {&page.parentLegendary, &page.parentGold, &page.parentSilver})
        EXPECT_EQ((*tier)->ChildCount(), 2u);
}

/// A PNG header that declares a picture of `side` x `side` pixels, without the pixels.
std::string PngHeader(uint32_t side) {
    // The explicit length keeps the zero bytes in the string. The last number before IHDR, 0x0d,
    // is 13: four bytes each for width and height and the five added below.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {side, side})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((value >> shift) & 0xff);
    png += std::string("\x08\x06\0\0\0", 5);
    png += std::string(4, '\0');
    return png;
}

TEST_F(BoardPagesTest, HostileRepliesLeaveTheGamePlayableAndTheSaveAsItWas) {
    // The lines themselves are valid and only the avatars are hostile: one link leads to a picture
    // of enormous declared size, the other is no web address.
    const std::string valid =
        Line("Ann", 900, "u0", canned.Url("/big.png")) + "\n" + Line("Bo", 800, "u1", "file:///etc/passwd") + "\n";
    const struct {
        const char* name;
        int status;
        std::string body;
    } cases[] = {
        {"an error page", 500, "<html><body>Internal error;;;;;;;;</body></html>"},
        {"empty", 200, ""},
        {"truncated", 200, valid.substr(0, valid.size() / 2 + 7)},
        {"huge", 200, std::string(2u << 20, 'x')},
        {"binary", 200, std::string("\0\xff\xfe;\n\x01;\x80\x80;;;;;;;\n", 18)},
        {"hostile avatars", 200, valid},
    };
    Modules::maxTime = 0.3f;
    // The rivals' component is created and registered before the page opens, as in the real scene,
    // where both work on the same replies.
    engine::Node* resources = world.CreateNode("Resources");
    auto* rivals = resources->Add<LoadListEnemy>();
    Modules::listResources = engine::Ref<engine::Node>(resources);
    Modules::totalScore = 100;
    PageAchievement& page = OpenResults();
    for (const auto& c : cases) {
        Reply([&](const httplib::Request& request, httplib::Response& response) {
            // The picture is always served properly, so that the avatar case tests the picture's
            // size and not a failed download.
            if (request.path == "/big.png") {
                response.set_content(PngHeader(30000), "image/png");
                return;
            }
            response.status = c.status;
            response.set_content(c.body, "text/plain");
        });
        // Flushing before each copy brings pending writes into the committed contents. Without it
        // a write could go unnoticed or be blamed on the next case.
        store->Flush();
        const MemoryStore::Contents before = store->Committed();
        // Both readers of the boards get the same body, the rivals' list and the results page,
        // each started anew for every case.
        rivals->CallStart();
        page.CallStart();
        RunUntilQuiet(30);
        store->Flush();
        // This holds for the well-formed replies as well: just showing a board must not change the
        // save.
        EXPECT_EQ(store->Committed(), before) << c.name;
        EXPECT_EQ(Modules::typeWeekReward, 0) << c.name;
        EXPECT_LE(Modules::fbNameEnemy.size(), 2u) << c.name;
        // Names and avatars are parallel lists read by the same index, so a reply must never leave
        // them with different lengths.
        EXPECT_EQ(Modules::fbNameEnemy.size(), Modules::fbAvatarEnemy.size()) << c.name;
        // A slot may exist for each line, but neither avatar link may put a picture into it.
        for (const SpriteRef& avatar : page.listAvatarWorld) EXPECT_TRUE(avatar.empty()) << c.name;
    }
    // Refused: nobody listens any more.
    Modules::SetServerAddress("http://127.0.0.1:1");
    rivals->CallStart();
    page.CallStart();
    RunUntilQuiet(30);
    EXPECT_EQ(Modules::typeWeekReward, 0);
    for (int frame = 0; frame < 120; ++frame) StepFrame();  // still plays
}

}  // namespace
}  // namespace quorvane::test
