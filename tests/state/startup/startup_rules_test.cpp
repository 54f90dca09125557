#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "startup_fixture.h"
#include "state/label_fonts.h"
#include "state/saved_keys.h"
#include "state/startup/load_controller.h"
#include "state/startup/load_data_game.h"
#include "state/startup/pool_loading.h"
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

    store->SetInt("GetKeyYear", 2020);
    CountLaunch();  // a later launch leaves the clocks alone
    EXPECT_EQ(store->GetInt("GetKeyYear", 0), 2020);

    for (const auto& [stored, counted] : {std::pair{999, 1000}, {1000, 1000}, {1500, 1000}}) {
        store->SetInt(savekey::kTotalUseGame, stored);
        CountLaunch();
        EXPECT_EQ(SaveLoadData::LoadPlainInt(savekey::kTotalUseGame, 0), counted) << stored;
    }
}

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
        if (taken)
            EXPECT_EQ(link, std::optional<std::string>(taken)) << reply;
        else
            EXPECT_FALSE(link) << reply;
    }
}

TEST(LoadingText, NamesThePhaseAndTheRoundedPercentage) {
    const struct {
        int phase;
        float fill;
        const char* text;
    } cases[] = {{0, 0, "Downloading (0%)"},      {0, 0.5f, "Downloading (50%)"}, {1, 0.125f, "Installing (12%)"},
                 {1, 0.135f, "Installing (14%)"}, {2, 1, "Installing (100%)"},    {1, 1.7f, "Installing (100%)"}};
    for (const auto& [phase, fill, text] : cases) EXPECT_EQ(LoadingText(phase, fill), text) << fill;
}

/// A loading screen over pools whose progress the test sets.
class LoadingScreen : public SceneStateTest {
protected:
    void SetUp() override {
        SceneStateTest::SetUp();
        Load(R"({"nodes": [
            {"name": "Pools"},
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
    void TearDown() override {
        poolLoadingHooks = {};
        SceneStateTest::TearDown();
    }

    void UseTestPools() {
        poolLoadingHooks.startLoading = [this](engine::Node&) { calls.push_back("start"); };
        poolLoadingHooks.getPercent = [this](engine::Node&) { return percent; };
        poolLoadingHooks.indexLoad = [this](engine::Node&) { return phase; };
        poolLoadingHooks.callStart = [this](engine::Node&) {
            calls.push_back("build");
            phase = 1;
            percent = 0;
        };
    }

    std::string State() { return world.Find("Screen/State")->Get<engine::Label>()->text; }
    engine::Image& Bar() { return *world.Find("Screen/Bar")->Get<engine::Image>(); }

    LoadController* controller = nullptr;
    float percent = 0;
    int phase = 0;
    std::vector<std::string> calls;
};

TEST_F(LoadingScreen, DownloadsThenBuildsThePoolsThenClosesAndStaysWithoutAMainScene) {
    UseTestPools();
    controller->CallStart();
    EXPECT_EQ(Modules::poolTerrains.Get(), world.Find("Pools"));
    Run(0.9);
    EXPECT_TRUE(calls.empty());  // the loading begins a second after the screen is up
    Run(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});

    percent = 0.5f;
    Run(0.05);
    EXPECT_EQ(State(), "Downloading (50%)");
    EXPECT_FLOAT_EQ(Bar().fillAmount, 0.5f);
    EXPECT_NEAR(Bar().color.x, 0.5f, 1e-5f);
    EXPECT_NEAR(Bar().color.y, 0.5f, 1e-5f);

    percent = 1;
    Run(0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "build"}));
    EXPECT_FALSE(world.Find("Screen/Close")->ActiveSelf());  // a finished download is not the end
    percent = 0.3f;
    Run(0.05);
    EXPECT_EQ(State(), "Installing (30%)");

    percent = 1;
    Run(0.05);
    EXPECT_TRUE(world.Find("Screen/Close")->ActiveSelf());
    EXPECT_FLOAT_EQ(Bar().color.w, 0);
    Run(2);
    EXPECT_NE(world.Find("Screen"), nullptr);  // no scene to go to: the screen stays, the game goes on
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LoadingScreen, WithoutPoolsToBuildItIsDoneAtOnce) {
    controller->CallStart();
    Run(1.1);
    EXPECT_EQ(State(), "Installing (100%)");
    EXPECT_TRUE(world.Find("Screen/Close")->ActiveSelf());
}

TEST(LabelFonts, ANameGivesTheRoleAndTheLanguageAndABadOneChangesNothing) {
    engine::World world;
    engine::Node* node = world.CreateNode("Text");
    auto* label = node->Add<engine::Label>();
    SetLabelFont(*label, "title:jp");
    EXPECT_EQ(label->font, engine::FontRole::Title);
    EXPECT_EQ(label->language, "jp");
    for (const char* bad : {"", "jp", "heading:kr"}) SetLabelFont(*label, bad);
    EXPECT_EQ(label->language, "jp");

    const TextEntry wait = {"Wait", "Ждите"};
    ShowText(node, wait, {"body:en", "body:ru"}, 1);
    EXPECT_EQ(label->text, "Ждите");
    EXPECT_EQ(label->font, engine::FontRole::Body);
    EXPECT_EQ(label->language, "ru");
    ShowText(node, wait, {"body:en"}, 5);  // no text for that language: nothing changes
    EXPECT_EQ(label->text, "Ждите");
}

}  // namespace
}  // namespace quorvane::test
