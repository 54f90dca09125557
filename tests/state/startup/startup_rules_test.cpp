/*
 * Checks the start-up rules: counting launches, accepting a store link, wording and driving the
 * loading screen, and picking a label's font by language. The launch tests run on StateTest, which
 * supplies an in-memory store and a clock pinned to kToday. The loading screen tests load a small
 * scene, call CallStart by hand and then advance time with Run, so each check depends on the total
 * time run so far. The link, text and font tests need no saved state and call their functions
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "startup_fixture.h"
#include "state/label_fonts.h"
#include "state/saved_keys.h"
#include "state/startup/load_controller.h"
#include "state/startup/load_data_game.h"
#include "state/startup/store_link.h"

namespace quorvane::test {
namespace {

using Launches = StateTest;

TEST_F(Launches, TheFirstStartsTheFreeRewardClocksAndTheCountStopsAtAThousand) {
    CountLaunch();
    EXPECT_EQ(Modules::totalUseGame, 1);
    EXPECT_EQ(SaveLoadData::LoadPlainInt(savekey::kTotalUseGame, 0), 1);
    for (const char* stamp : {"GetSkisYear", "GetSkisSecond", "GetKeyDay", "GetKeyMinute"})
        EXPECT_TRUE(store->Has(stamp)) << stamp;
    EXPECT_EQ(store->GetInt("GetKeyYear", 0), kToday.year);

    // A year that differs from kToday.year, so that a second launch which wrote the clocks again
    // would show up.
    store->SetInt("GetKeyYear", 2020);
    CountLaunch();  // a later launch leaves the clocks alone
    EXPECT_EQ(store->GetInt("GetKeyYear", 0), 2020);

    // 999 reaches the cap, 1000 stays there and 1500 is brought back down to it. The first element
    // spells out std::pair so that the list's type can be deduced; the bare braces after it
    // convert to that type.
    for (const auto& [stored, counted] : {std::pair{999, 1000}, {1000, 1000}, {1500, 1000}}) {
        // The count goes straight into the store, while the one in Modules is still that of the
        // previous launch. The expected results hold only if CountLaunch starts from the stored
        // count.
        store->SetInt(savekey::kTotalUseGame, stored);
        CountLaunch();
        EXPECT_EQ(SaveLoadData::LoadPlainInt(savekey::kTotalUseGame, 0), counted) << stored;
    }
}

// White space around the reply is trimmed, but a space or line break inside it refuses the link.
// The scheme must be market, http or https, and something must follow it. A failure status refuses
// even a well-formed link.
TEST(StoreLink, OnlyASuccessfulMarketOrWebLinkIsTaken) {
    const struct {
        bool succeeded;
        const char* reply;
        const char* taken;  ///< Null: refused.
    } cases[] = {
        {true, "market://details?id=game", "market://details?id=game"},
        {true, "https://store.example/app\n", "https://store.example/app"},
        {true, "  http://store.example/app  ", "http://store.example/app"},
        {false, "https://store.example/app", nullptr},  // a failure status that carries a body
        {true, "", nullptr},
        {true, "\n", nullptr},
        {true, "file:///etc/passwd", nullptr},
        {true, "javascript:alert(1)", nullptr},
        {true, "https://a.example/x; rm -rf ~", nullptr},
        {true, "https://a.example/x\nsecond line", nullptr},
        {true, "https://", nullptr},
    };
    for (const auto& [succeeded, reply, taken] : cases) {
        const auto link = AcceptStoreLink(succeeded, reply);
        // Comparing with a filled optional checks in one step that a link was taken and that its
        // text is the trimmed one.
        if (taken)
            EXPECT_EQ(link, std::optional<std::string>(taken)) << reply;
        else
            EXPECT_FALSE(link) << reply;
    }
}

// Phase 0 reads as downloading, phases 1 and 2 as installing. 0.125 is 12.5 percent exactly and
// gives 12, so a half isn't always rounded up, while 0.135 gives 14. A fill above 1 is held at
// 100%.
TEST(LoadingText, NamesThePhaseAndTheRoundedPercentage) {
    const struct {
        int phase;
        float fill;
        const char* text;
    } cases[] = {{0, 0, "Downloading (0%)"},      {0, 0.5f, "Downloading (50%)"}, {1, 0.125f, "Installing (12%)"},
                 {1, 0.135f, "Installing (14%)"}, {2, 1, "Installing (100%)"},    {1, 1.7f, "Installing (100%)"}};
    for (const auto& [phase, fill, text] : cases) EXPECT_EQ(LoadingText(phase, fill), text) << fill;
}

/// A loading screen over track-piece pools of fifty pieces, which take a second to build (one a physics step).
class LoadingScreen : public SceneStateTest {
protected:
    void SetUp() override {
        SceneStateTest::SetUp();
        // Registered before the scene is loaded, because the pools in it refer to the piece by
        // this path.
        engine::Template::Override(
            "tests/startup_piece",
            engine::Template::FromText("tests/startup_piece", R"({"node": {"name": "Piece", "components": [
                {"type": "TerrainInformation", "codeTerrain": "P", "lengthTerrain": 10}]}})"));
        // One quoted code and 49 more make the fifty entries; each matches the codeTerrain of the
        // template above.
        std::string pieces = "\"P\"";
        for (int i = 1; i < 50; ++i) pieces += ", \"P\"";
        // nameSceneLoad names no scene on purpose, so that the screen is still there to inspect
        // after loading ends. Blending from pure red to pure green lets the fill be read back from
        // the colour: red is 1 - fill and green is fill.
        Load(R"({"nodes": [
            {"name": "Pools", "components": [{"type": "CreatePoolTerrains", "listTypeTerrain": ["tests/startup_piece"],
              "listSceneTerrain": [{"listTerrain": [)" +
             pieces + R"(]}]}]},
            {"name": "Screen", "components": [
              {"type": "LoadController", "nameSceneLoad": "NoSuchScene", "poolTerrains": "Pools",
               "imgProgress": "Screen/Bar", "typeStateLoad": "Screen/State", "effectPanel": "Screen/Close",
               "colorStart": [1, 0, 0, 1], "colorEnd": [0, 1, 0, 1]}],
             "children": [
               {"name": "Bar", "components": [{"type": "Image", "fill": "horizontal"}]},
               {"name": "State", "components": [{"type": "Label"}]},
               {"name": "Close", "active": false}]}]})");
        controller = world.Find("Screen")->Get<LoadController>();
    }

    std::string State() { return world.Find("Screen/State")->Get<engine::Label>()->text; }
    engine::Image& Bar() { return *world.Find("Screen/Bar")->Get<engine::Image>(); }
    bool Closing() { return world.Find("Screen/Close")->ActiveSelf(); }

    LoadController* controller = nullptr;
};

TEST_F(LoadingScreen, FillsTheBarWhileThePoolsAreBuiltThenClosesAndStaysWithoutAMainScene) {
    controller->CallStart();
    EXPECT_EQ(Modules::poolTerrains.Get(), world.Find("Pools"));
    Run(0.9);
    EXPECT_EQ(State(), "");  // the building begins a second after the screen is up
    // 1.5 seconds in all: the one-second wait and about half of the one-second build. The bounds
    // below are wide, so the exact number of physics steps doesn't matter.
    Run(0.6);
    const float fill = Bar().fillAmount;
    EXPECT_GT(fill, 0.1f);
    EXPECT_LT(fill, 0.9f);
    EXPECT_EQ(State(), LoadingText(1, fill));
    EXPECT_NEAR(Bar().color.x, 1 - fill, 1e-5f);  // blended from the start colour to the end colour
    EXPECT_NEAR(Bar().color.y, fill, 1e-5f);
    EXPECT_FALSE(Closing());

    // 2.3 seconds in all, past the end of the build at about 2 seconds. The bar is by then fully
    // transparent and the closing panel is active.
    Run(0.8);
    EXPECT_EQ(State(), "Installing (100%)");
    EXPECT_TRUE(Closing());
    EXPECT_FLOAT_EQ(Bar().color.w, 0);
    Run(2);
    EXPECT_NE(world.Find("Screen"), nullptr);  // no scene to go to: the screen stays, and the game goes on
}

TEST_F(LoadingScreen, WithoutPoolsToBuildItIsDoneAtOnce) {
    // Cleared before CallStart, so the controller starts with no pools. The one-second wait still
    // applies, hence the 1.1 seconds below.
    controller->poolTerrains = nullptr;
    controller->CallStart();
    Run(1.1);
    EXPECT_EQ(State(), "Installing (100%)");
    EXPECT_TRUE(Closing());
}

TEST(LabelFonts, ANameGivesTheRoleAndTheLanguageAndABadOneChangesNothing) {
    engine::World world;
    engine::Node* node = world.CreateNode("Text");
    auto* label = node->Add<engine::Label>();
    SetLabelFont(*label, "title:jp");
    EXPECT_EQ(label->font, engine::FontRole::Title);
    EXPECT_EQ(label->language, "jp");
    // An empty name, one without a colon and one with an unknown role. The last has a well-formed
    // language part, yet kr must not be applied on its own.
    for (const char* bad : {"", "jp", "heading:kr"}) SetLabelFont(*label, bad);
    EXPECT_EQ(label->language, "jp");

    const TextEntry wait = {"Wait", "Ждите"};
    // Index 1 selects from both lists: the second text of the entry and the second font name.
    ShowText(node, wait, {"body:en", "body:ru"}, 1);
    EXPECT_EQ(label->text, "Ждите");
    EXPECT_EQ(label->font, engine::FontRole::Body);
    EXPECT_EQ(label->language, "ru");
    ShowText(node, wait, {"body:en"}, 5);  // no text for that language: nothing changes
    EXPECT_EQ(label->text, "Ждите");
}

}  // namespace
}  // namespace quorvane::test
