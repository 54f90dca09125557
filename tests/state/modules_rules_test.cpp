/*
 * Checks the plain rules behind Modules: number and date parsing, the saved text formats, power-up
 * times, speed floors, the chaser's distance and the server links. The second half builds the few
 * page objects ResetGame touches, replaces the state hooks with recorders and checks what a reset
 * restores, what it keeps and how it treats the tutorial. Modules is static, so cases that change
 * shared lists or addresses put them back.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/world.h"
#include "state/saved_formats.h"
#include "state_fixture.h"

namespace quorvane::test {
namespace {

using RulesTest = StateTest;

// Anything above INT_MAX gives INT_MAX, from 2147483648 up to a twenty-digit text. The limit has
// to be noticed before the next digit is added, since signed overflow is undefined. Reading stops
// at the first character that is not a digit, so a leading space or sign gives 0.
TEST(IntParseFast, ReadsLeadingDigitsAndSaturates) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"007", 7},
        {"12", 12},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"12a3", 12},  // junk ends the number
        {"-5", 0},     // no sign: readers that allow one strip it first
        {" 5", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Modules::IntParseFast(text), value) << '"' << text << '"';
}

// Every semicolon separates two entries, so three of them make four entries, the last one empty.
// Empty text is the exception and means no entries, which matches what JoinList writes for an
// empty list.
TEST(SavedFormats, ListsKeepEmptyEntriesAndTheEmptyTextIsTheEmptyList) {
    EXPECT_TRUE(SplitList("").empty());
    EXPECT_EQ(SplitList("xxx;;002;"), (std::vector<std::string>{"xxx", "", "002", ""}));
    EXPECT_EQ(JoinList({"003", "018"}), "003;018");
    EXPECT_EQ(JoinList({}), "");
}

// Points are saved as whole thousandths: -12345 stands for -12.345. A repeated minus sign still
// gives a negative value, and text with a decimal point is not a whole number, so it reads as 0.
TEST(SavedFormats, PointsKeepThreeDecimalsAndTheirSign) {
    const struct {
        const char* text;
        float value;
    } cases[] = {{"-12345", -12.345f}, {"12345", 12.345f}, {"0", 0}, {"--12", -0.012f}, {"", 0}, {"1.5", 0}};
    for (const auto& [text, value] : cases) EXPECT_FLOAT_EQ(ParsePoint(text), value) << text;
    EXPECT_EQ(FormatPoint(-12.345f), "-12345");
    EXPECT_EQ(FormatPoint(0.0025f), "2");         // half to even
    // Floats of this size are 128 apart; this is the one nearest to 2147483000 and lies below
    // INT_MAX, whereas INT_MAX itself would round up to 2147483648 and no longer fit.
    EXPECT_EQ(FormatPoint(1e30f), "2147483008");  // clamped where it still fits an int
}

// The broken dates fail on one part each: a leap day in 2025, month 13, day 0, year 0, hour 24 and
// minute 60. The C library's mktime would roll such values over into a neighbouring date, so they
// have to be refused beforehand.
TEST(SavedFormats, OnlyRealCalendarDatesFormADate) {
    EXPECT_TRUE(IsRealDate({2024, 2, 29, 23, 59, 59}));
    for (const DateParts& broken : {DateParts{2025, 2, 29}, DateParts{2025, 13, 1}, DateParts{2025, 1, 0},
                                    DateParts{0, 1, 1}, DateParts{2025, 1, 1, 24}, DateParts{2025, 1, 1, 0, 60}})
        EXPECT_FALSE(LocalTime(broken)) << broken.year << "-" << broken.month << "-" << broken.day;
}

// The two ends of a range move together, so an upgrade shifts it and keeps its width: 5 for the
// jetpack, magnet and double coin, 4 for the hoverboard.
TEST_F(RulesTest, PowerUpsLastLongerWithEachUpgradeFlightsHalfAsMuch) {
    Modules::levelUpgradeRocket = 3;
    Modules::levelUpgradeMagnet = 3;
    Modules::levelUpgradeSkis = 1;
    const struct {
        TypeItems code;
        engine::Vec2 range;
    } cases[] = {
        {TypeItems::jetpack, {9.5f, 14.5f}}, {TypeItems::magnet, {14, 19}}, {TypeItems::doubleCoin, {10, 15}},
        {TypeItems::hoverboard, {25, 29}},   {TypeItems::key, {25, 29}},  // any other code: the hoverboard's range
    };
    for (const auto& [code, range] : cases) {
        const engine::Vec2 got = Modules::GetTimeItemUse(code);
        EXPECT_FLOAT_EQ(got.x, range.x) << static_cast<int>(code);
        EXPECT_FLOAT_EQ(got.y, range.y) << static_cast<int>(code);
    }
}

// The floor is 0.75 plus 0.05 for each booster: three give 0.90 and eight give 1.15. A speed of
// 1.2 is already above the floor and stays. Counts of 1 and 9 have no floor, so the speed is left
// as it was.
TEST_F(RulesTest, ScoreBoostersRaiseTheSpeedToTheirFloorButNeverLowerIt) {
    const struct {
        int boosters;
        float speedBefore, speedAfter;
    } cases[] = {{3, 0.75f, 0.90f}, {3, 1.2f, 1.2f}, {8, 0.75f, 1.15f}, {1, 0.75f, 0.75f}, {9, 0.75f, 0.75f}};
    for (const auto& [boosters, before, after] : cases) {
        Modules::countScoreUse = boosters;
        Modules::speedGame = before;
        Modules::UpdateSpeedScoreBooster();
        EXPECT_FLOAT_EQ(Modules::speedGame, after) << boosters << " at " << before;
    }
}

TEST_F(RulesTest, TheChaserCannotComeCloseWhileTheHeroRidesABoat) {
    Modules::distanceEnemy = 2;
    Modules::useBoat = true;
    // Both ways of writing, assignment and subtraction, pass through the guard, so the distance
    // stays at 2.
    Modules::distanceEnemy = 1;
    Modules::distanceEnemy -= 1;
    EXPECT_EQ(Modules::distanceEnemy, 2);
    Modules::ResetGame();
    EXPECT_EQ(Modules::distanEnemy, 1);
    // The reset has also ended the boat ride, so the same subtraction now takes effect and 1
    // becomes 0.
    Modules::distanceEnemy -= 1;
    EXPECT_EQ(Modules::distanceEnemy, 0);
}

// An empty argument means the board in use, with a trial before the equipped one. Where a code is
// listed twice the first entry wins, and an unknown code gives empty text instead of a default
// icon.
TEST_F(RulesTest, HoverboardIconFollowsTheTrialBoardThenTheEquippedOne) {
    Modules::listIcon = {
        {"003", "ui/icons/board_003.svg"}, {"007", "ui/icons/board_007.svg"}, {"007", "ui/icons/board_007b.svg"}};
    Modules::codeSkisTrying = "007";
    EXPECT_EQ(Modules::ChangeIconHoverboard(""), Modules::listIcon[1].icon);
    Modules::codeSkisTrying.clear();
    EXPECT_EQ(Modules::ChangeIconHoverboard(""), Modules::listIcon[0].icon);
    EXPECT_EQ(Modules::ChangeIconHoverboard("999"), "");
    // The list is static and would otherwise carry these icons into later tests.
    Modules::listIcon.clear();
}

// Fifty physics steps make a second, so 3 seconds are 150 steps.
TEST_F(RulesTest, SecondsCountInPhysicsSteps) {
    EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(0), 0);
}

// Links are formed by appending a path to the address, which therefore ends in a slash.
TEST_F(RulesTest, ServerLinksFollowTheServerAddress) {
    Modules::SetServerAddress("http://10.0.0.2:9000/");
    EXPECT_EQ(Modules::linkPost, "http://10.0.0.2:9000/Mendrak/Tavrilo/PostScoreZV.php");
    EXPECT_EQ(Modules::linkAvatarNull, "http://10.0.0.2:9000/Mendrak/Tavrilo/Avatars/");
    Modules::SetServerAddress(kDefaultServerAddress);
}

/// The main page's objects that the per-run reset touches, in a world of their own.
class ResetGameTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        Modules::panelGameGuide = world.CreateNode("PanelGameGuide");
        // Created hidden, so that a test can tell whether the reset showed them.
        for (const char* name : {"TextGuide", "ArrowGuide", "KeyUp", "IconItemBuy"})
            world.CreateNode(name, Modules::panelGameGuide.Get())->SetActive(false);
        // Turned away from its first-step angle, so the return to 0 is visible.
        Modules::panelGameGuide->Find("ArrowGuide")->SetLocalEuler({0, 0, 90});
        Modules::containMesItems = world.CreateNode("ContainMesItems");
        world.CreateNode("PanelItem", Modules::containMesItems.Get());
        Modules::panelBonus = world.CreateNode("PanelBonus");
        // The recorders store the last text or switch under the node's name, which spares the test
        // real labels and images.
        stateHooks.setLabelText = [this](engine::Node& node, const std::string& text) { labels[node.name] = text; };
        stateHooks.setImageEnabled = [this](engine::Node& node, bool on) { images[node.name] = on; };
        // Each hook records its own address when called, so the list shows how many calls a reset
        // made.
        for (auto* hook : {&stateHooks.resetMissions, &stateHooks.resetChallenge, &stateHooks.taskResetOneRun,
                           &stateHooks.startLoadListEnemy, &stateHooks.updateXPointText, &stateHooks.resetAllItems})
            *hook = [this, hook] { calls.push_back(hook); };
    }

    void TearDown() override {
        // The static handles are released before their nodes are destroyed, so none is left
        // pointing at a dead object.
        Modules::panelGameGuide = nullptr;
        Modules::containMesItems = nullptr;
        Modules::panelBonus = nullptr;
        world.DestroyAll();
        StateTest::TearDown();
    }

    engine::World world;
    std::map<std::string, std::string> labels;
    std::map<std::string, bool> images;
    std::vector<const void*> calls;
};

// The fields start away from the values a reset gives them, so a check cannot pass on a default
// that was never touched.
TEST_F(ResetGameTest, PutsTheRunStateBackAndKeepsWhatOutlivesARun) {
    Modules::statusGame = StatusGame::over;
    Modules::scorePlayer = 5400;
    Modules::coinPlayer = 80;
    Modules::speedGame = 1.4f;
    Modules::maxSpeedGame = 2;
    Modules::useMagnet = Modules::useBoat = Modules::useTakeBag = true;
    Modules::mesNormalTextGood = true;
    Modules::colorBGChangeMap = {0.2f, 0.4f, 0.6f, 1};
    Modules::nextPageWheelSpin = "MenuGame";
    Modules::totalScratchCard = 2;

    Modules::ResetGame();

    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::scorePlayer, 0);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.75f);
    EXPECT_FLOAT_EQ(Modules::maxSpeedGame, 1.58f);
    EXPECT_FALSE(Modules::useMagnet || Modules::useBoat || Modules::useTakeBag || Modules::mesNormalTextGood);
    // Only the alpha goes to 0; the colour itself is kept.
    EXPECT_EQ(Modules::colorBGChangeMap, engine::Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(Modules::nextPageOpenBox, "");
    EXPECT_EQ(Modules::nextPageScratchCard, "");
    EXPECT_EQ(Modules::nextPageWheelSpin, "MenuGame");
    EXPECT_EQ(Modules::totalScratchCard, 2);

    EXPECT_FALSE(Modules::panelBonus->ActiveSelf());
    // Destroyed children leave the tree at the end of the frame, so counting them earlier would
    // still find the old item.
    world.FinishFrame();
    EXPECT_EQ(Modules::containMesItems->ChildCount(), 0u);
    EXPECT_EQ(calls.size(), 6u);  // missions, challenge, rivals, HUD multiplier, airborne items, task counters
}

TEST_F(ResetGameTest, ShowsThePendingTutorialFromItsFirstStep) {
    Modules::stepGuide = 3;
    Modules::ResetGame();
    EXPECT_EQ(Modules::stepGuide, 0);
    for (const auto& child : Modules::panelGameGuide->Children()) EXPECT_TRUE(child->ActiveSelf()) << child->name;
    EXPECT_EQ(labels["TextGuide"], "Swipe left");
    EXPECT_EQ(images["IconItemBuy"], false);
    // The angle is read back from a rotation, so it is compared with a small tolerance.
    EXPECT_NEAR(Modules::panelGameGuide->Find("ArrowGuide")->LocalEuler().z, 0, 1e-3);
}

// NO marks the tutorial as done. The step, the hidden text and the empty label record together
// show that the reset skipped the guide.
TEST_F(ResetGameTest, LeavesTheTutorialAloneOnceItIsDone) {
    Modules::gameGuide = "NO";
    Modules::stepGuide = 3;
    Modules::ResetGame();
    EXPECT_EQ(Modules::stepGuide, 3);
    EXPECT_FALSE(Modules::panelGameGuide->Find("TextGuide")->ActiveSelf());
    EXPECT_TRUE(labels.empty());
}

}  // namespace
}  // namespace quorvane::test
