// The road after a run: banked, then the new-high-score page on a new best, then the pages after a run that the
// game has, and back to the menu, which a run's end rebuilds and a visit from the menu leaves as it was.
#include "engine/scene/registry.h"
#include "ui/page_high_score.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui_fixture.h"

namespace quorvane::test {
namespace {

// containAchievement has a camera but no page component, so the routing treats that page as one
// the game lacks and passes it by. A test that wants the page adds a RecordingPage to the camera.
constexpr const char* kScene = R"({"nodes": [
  {"name": "containMainGame", "children": [{"name": "CamContent", "children": [
    {"name": "Page", "components": [{"type": "PageMainGame", "containUIMenu": "containMainGame/CamContent/Page/Menu",
                                     "containUIPlay": "containMainGame/CamContent/Page/Play"}],
     "children": [{"name": "Menu"}, {"name": "Play", "active": false}]}]}]},
  {"name": "containHighScore", "active": false, "children": [
    {"name": "MainCamera", "components": [{"type": "PageHighScore"}]}]},
  {"name": "containAchievement", "active": false, "children": [{"name": "MainCamera"}]}
]})";

class RoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterRecordingPage();
        Load(kScene);
        // The page gets its first frame before the values below are set, so nothing it does on
        // starting can overwrite them.
        Frame();
        Modules::totalScore = 1000;
        Modules::totalCoin = 0;
        // Modules is static state, so what another test left in these counters would still be
        // there.
        Modules::totalScratchCard = Modules::totalWheelSpin = Modules::totalMysteryBox = 0;
    }

    /// A run that ended with this score and 70 coins.
    void EndRun(float score) {
        // The status must already be over when HandleGameOver runs, since that is how the way home
        // tells a finished run from a visit. The frame at the end lets the page change settle
        // before the test looks.
        Modules::statusGame = StatusGame::over;
        Modules::scorePlayer = score;
        Modules::coinPlayer = 70;
        Modules::HandleGameOver();
        Frame();
    }

    bool Shown(const char* container) const { return world.Find(container)->ActiveSelf(); }
};

// A score of 900 is below the best of 1000, and the results page has no component, so both stops
// are skipped. The 70 coins reach the bank before the menu's reset clears the run's own count.
TEST_F(RoutingTest, WithoutTheResultsPageARunEndsBackAtTheMenu) {
    EndRun(900);
    EXPECT_TRUE(Shown("containMainGame"));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::totalCoin, 70);
    EXPECT_EQ(Modules::coinPlayer, 0) << "the menu's reset ran";
}

TEST_F(RoutingTest, ANewBestShowsItsPageAndItsTapGoesOn) {
    EndRun(1500);
    EXPECT_TRUE(Shown("containHighScore"));
    EXPECT_FALSE(Shown("containMainGame"));
    // The new best is stored before the tap, so the page only delays the road and doesn't decide
    // whether the score counts.
    EXPECT_EQ(Modules::totalScore, 1500);
    world.Find("containHighScore/MainCamera")->Get<PageHighScore>()->TapToContinue();
    Frame();
    EXPECT_FALSE(Shown("containHighScore"));
    EXPECT_TRUE(Shown("containMainGame"));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

// Only a score above the best opens the page: 1000 against 1000 goes straight on to the menu.
TEST_F(RoutingTest, AScoreEqualToTheBestIsNoNewBest) {
    EndRun(1000);
    EXPECT_FALSE(Shown("containHighScore"));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(RoutingTest, APageThatIsThereIsShownInsteadOfTheMenu) {
    auto* results = world.Find("containAchievement/MainCamera")->Add<RecordingPage>();
    EndRun(900);
    EXPECT_TRUE(Shown("containAchievement"));
    EXPECT_FALSE(Shown("containMainGame"));
    EXPECT_EQ(results->starts, 1);
    // The status stays over for as long as the results show. It turns to menu only when ReturnHome
    // rebuilds the menu.
    EXPECT_EQ(Modules::statusGame, StatusGame::over);

    ui::ReturnHome(world.Find("containAchievement"));
    Frame();
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

// The same ReturnHome call rebuilds the menu in the test above and leaves it alone here. The
// difference is the status: over after a run, menu during a visit. The 5 coins are the marker,
// because a rebuild would set them to 0.
TEST_F(RoutingTest, AVisitFromTheMenuFindsTheMenuAsItWas) {
    world.Find("containAchievement/MainCamera")->Add<RecordingPage>();
    Modules::statusGame = StatusGame::menu;
    Modules::coinPlayer = 5;  // the reset would clear it
    ASSERT_TRUE(ui::ShowPage(Modules::containMainGame, world.Find("containAchievement")));
    ui::ReturnHome(world.Find("containAchievement"));
    Frame();
    EXPECT_TRUE(Shown("containMainGame"));
    EXPECT_EQ(Modules::coinPlayer, 5);
}

TEST_F(RoutingTest, APlayButtonOfAnotherPageStartsTheNextRunAtOnce) {
    Modules::autoTapPlay = true;
    ui::MainPage()->ResetGame();
    // The request is used up by the reset that carries it out; left set, it would also start a run
    // at the reset after that.
    EXPECT_FALSE(Modules::autoTapPlay);
    EXPECT_FALSE(world.Find("containMainGame/CamContent/Page/Menu")->ActiveSelf()) << "the tap on play ran";
}

}  // namespace
}  // namespace quorvane::test
