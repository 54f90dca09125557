// The wheel, the scratch card and the mystery box: what each prize pays, that the wheel stops on the prize it
// pays, and that the pages hand on by their routes without passing over rewards still waiting.
#include "../ui/ui_fixture.h"
#include "engine/scene/registry.h"
#include "meta/pages/page_open_mystery_box.h"
#include "meta/pages/page_scratch_card.h"
#include "meta/pages/page_spin_wheel.h"
#include "meta/pages/prize_rules.h"
#include "meta/pages/reminder.h"
#include "ui/page_routing.h"

namespace quorvane::test {
namespace {

// Checks the prize rules as plain functions first, then the pages that use them, built from a
// small JSON scene and driven by taps and elapsed time. Counters in Modules hold the spins, cards
// and boxes still to be used and the totals they pay into. Each page also has a route string there
// naming where to go next, so a test sets counters and route, opens the page, plays it and checks
// which container is shown. Since the wheel's draw is random, tests either accept whatever prize
// falls or spin until the wanted one does.
TEST(WheelRules, HoldTurnsAndStoppingSector) {
    const struct {
        float hold;
        int turns;
    } holds[] = {{0, 1}, {0.3f, 3}, {0.5f, 3}, {1, 6}, {3, 6}};
    // Turns grow in steps, not evenly: 0.3 and 0.5 both give three, and holding for 3 brings no
    // more than the six already reached at 1.
    for (const auto& [hold, turns] : holds) EXPECT_EQ(WheelTurns(hold), turns) << hold;
    EXPECT_FLOAT_EQ(WheelSpinSeconds(6), 30);
    // A round trip over the sectors: the angle computed to stop on a sector after four turns must
    // read back as that same sector.
    for (int sector = 0; sector < kWheelPrizes; ++sector)
        EXPECT_EQ(SectorUnderPointer(WheelStopAngle(4, 30, sector), 30, kWheelPrizes), sector);
    // One sector backwards from 0 wraps to the last of the twelve instead of giving -1.
    EXPECT_EQ(SectorUnderPointer(-30, 30, kWheelPrizes), 11);
}

TEST(PrizeRules, BoxDrawsAndCardThreshold) {
    EXPECT_EQ(BoxPrizeFor(44, false), BoxPrize::coins);
    // Rolls 44 and 45 sit on either side of the border between coins and keys.
    EXPECT_EQ(BoxPrizeFor(45, false), BoxPrize::keys);
    EXPECT_EQ(BoxPrizeFor(84, false), BoxPrize::hoverboards);
    EXPECT_EQ(BoxPrizeFor(70, true), BoxPrize::headStarts);
    // Without the flag no roll from 0 to 99 may give head starts, while with it a roll of 70 does.
    for (int roll = 0; roll < 100; ++roll) EXPECT_NE(BoxPrizeFor(roll, false), BoxPrize::headStarts) << roll;
    const struct {
        float drawn;
        // Coins are paid in whole hundreds, with ties going to the even hundred: 150 and 250 both
        // give 200, and 350 gives 400. A draw of 50 still pays 100, so the result does not fall to
        // nothing.
        int coins;
    } amounts[] = {{50, 100}, {149, 100}, {150, 200}, {250, 200}, {350, 400}};
    for (const auto& [drawn, coins] : amounts) EXPECT_EQ(BoxAmount(BoxPrize::coins, drawn), coins) << drawn;
    EXPECT_EQ(BoxAmount(BoxPrize::keys, 2.5f), 2);
    // The border lies above 0.805 and no higher than 0.81, so slightly more than four fifths is
    // not yet enough.
    EXPECT_FALSE(CardScratchedEnough(0.805f));
    EXPECT_TRUE(CardScratchedEnough(0.81f));
}

TEST(PrizeRules, CapsNeverLowerAndTheWheelsBoardsAreFree) {
    Modules::totalScoreBooster = 9997;
    PayWheelPrize(0);
    EXPECT_EQ(Modules::totalScoreBooster, 9999);
    Modules::totalSkis = 9995;
    PayWheelPrize(2);
    // The wheel adds its 15 boards in full, 9995 + 15, past the 9999 that limits the other
    // sources.
    EXPECT_EQ(Modules::totalSkis, 10010);
    PayCard(static_cast<int>(CardPrize::hoverboards), 15);
    EXPECT_EQ(Modules::totalSkis, 10010);  // above the cap already: kept, not cut
    Modules::totalSkis = 9990;
    PayBox(BoxPrize::hoverboards, 15);
    // 9990 + 15 would be 10005. A total that starts below the cap is cut to it.
    EXPECT_EQ(Modules::totalSkis, 9999);
}

// Only the main page starts active. The wheel's prize list maps each sector to its own number, so
// the paid code can be compared directly with the sector. The weekly results are played by a
// RecordingPage, which counts its starts.
constexpr const char* kScene = R"({"nodes": [
  {"name": "containMainGame"},
  {"name": "containAchievement", "active": false, "children": [
    {"name": "MainCamera", "components": [{"type": "RecordingPage"}]}]},
  {"name": "containWheelSpin", "active": false, "children": [
    {"name": "MainCamera", "components": [
      {"type": "PageSpinWheel", "contentWheel": "containWheelSpin/MainCamera/Disc", "prize": [0,1,2,3,4,5,6,7,8,9,10,11]}],
     "children": [{"name": "Disc", "children": [{"name": "S0"}, {"name": "S1"}, {"name": "S2"}, {"name": "S3"},
       {"name": "S4"}, {"name": "S5"}, {"name": "S6"}, {"name": "S7"}, {"name": "S8"}, {"name": "S9"},
       {"name": "S10"}, {"name": "S11"}]}]}]},
  {"name": "containScratchCard", "active": false, "children": [
    {"name": "MainCamera", "components": [{"type": "PageScratchCard", "listIconBonus": ["a", "b", "c", "d", "e", "f", "g"]}]}]},
  {"name": "containOpenBox", "active": false, "children": [
    {"name": "MainCamera", "components": [{"type": "PageOpenMysteryBox", "listItemBonus": [
       "containOpenBox/MainCamera/Coins", "containOpenBox/MainCamera/Keys", "containOpenBox/MainCamera/Boards",
       "containOpenBox/MainCamera/Boards", "containOpenBox/MainCamera/Boosters"]}], "children": [
      {"name": "Coins", "active": false, "components": [{"type": "ItemBonusInformation", "valueItem": [100, 300]}]},
      {"name": "Keys", "active": false, "components": [{"type": "ItemBonusInformation", "indexInfo": 1, "valueItem": [1, 3]}]},
      {"name": "Boards", "active": false, "components": [{"type": "ItemBonusInformation", "indexInfo": 2, "valueItem": [1, 3]}]},
      {"name": "Boosters", "active": false, "components": [{"type": "ItemBonusInformation", "indexInfo": 4, "valueItem": [1, 3]}]}]}]}
]})";

class RewardPagesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The scene names this component type, so it is registered before the scene is loaded.
        RegisterRecordingPage();
        Load(kScene);
        for (auto [ref, name] : {std::pair{&Modules::containMainGame, "containMainGame"},
                                 {&Modules::containAchievement, "containAchievement"},
                                 {&Modules::containWheelSpin, "containWheelSpin"},
                                 {&Modules::containScratchCard, "containScratchCard"},
                                 {&Modules::containOpenBox, "containOpenBox"}})
            *ref = world.Find(name);
        // The globals keep their values from test to test, so the counters and totals start from
        // zero here.
        Modules::totalScratchCard = Modules::totalWheelSpin = Modules::totalMysteryBox = 0;
        Modules::totalCoin = Modules::totalKey = Modules::totalSkis = Modules::totalScoreBooster = 0;
        // The pages are tested as opened after a run. Tests of the menu path set the status
        // themselves.
        Modules::statusGame = StatusGame::over;
    }

    // The container must be one from kScene whose MainCamera carries a Page, as the lookups are
    // dereferenced directly.
    template <class Page>
    Page& PageOf(const char* container) {
        return *world.Find(container)->Find("MainCamera")->Get<Page>();
    }
    bool Shown(const char* container) const { return world.Find(container)->ActiveSelf(); }

    /// Opens the wheel as the after-run chain does and spins it once to its end and payment.
    PageSpinWheel& SpinOnce(const char* route) {
        // The route is stored before the page opens, so it is in place from the page's first
        // moment.
        Modules::nextPageWheelSpin = route;
        ui::ShowPage(Modules::containMainGame, Modules::containWheelSpin);
        auto& wheel = PageOf<PageSpinWheel>("containWheelSpin");
        wheel.TapScene();
        Seconds(6);
        return wheel;
    }

    /// Spins until the wheel pays `code`, one spin at a time (the draw is random).
    void SpinUntilPrize(int code, const char* route) {
        // The limit keeps a wheel that cannot pay the code from looping for ever. If all twelve
        // prizes were equally likely, 200 misses in a row would have a chance of about three in a
        // hundred million.
        for (int tries = 0; tries < 200; ++tries) {
            // One spin each time makes the wanted prize fall on the last spin. Cards and boxes won
            // by earlier misses are wiped, or they would change where the pages lead next.
            Modules::totalWheelSpin = 1;
            Modules::totalMysteryBox = Modules::totalScratchCard = 0;
            Modules::totalMysteryBox = boxesFromTheRun;
            if (SpinOnce(route).codeResult == code) return;
        }
        // FAIL returns from this helper only, so the calling test still runs its next lines.
        FAIL() << "the wheel never paid " << code;
    }

    // Set before SpinUntilPrize, which puts this number of boxes back ahead of each try.
    int boxesFromTheRun = 0;
};

TEST_F(RewardPagesTest, TheWheelStopsOnThePrizeItPaysAndSpendsOneSpin) {
    for (int spin = 0; spin < 5; ++spin) {
        // Starting with two spins and ending with one shows that exactly one was spent.
        Modules::totalWheelSpin = 2;
        const int coinsBefore = Modules::totalCoin;
        auto& wheel = SpinOnce("MenuGame");
        ASSERT_TRUE(wheel.openDone);
        EXPECT_EQ(Modules::totalWheelSpin, 1);
        // The angle is read from the disc itself, so the sector the player sees is compared with
        // the prize paid, not just two stored numbers.
        const float angle = world.Find("containWheelSpin")->Find("MainCamera/Disc")->LocalEuler().z;
        EXPECT_EQ(SectorUnderPointer(angle, wheel.anglePerItem, kWheelPrizes), wheel.itemNumber);
        EXPECT_EQ(wheel.codeResult, wheel.itemNumber);
        // Only codes 4, 8 and 11 pay coins. For the rest the difference must be zero.
        const int coinPrizes[kWheelPrizes] = {0, 0, 0, 0, 2500, 0, 0, 0, 1000, 0, 0, 5000};
        EXPECT_EQ(Modules::totalCoin - coinsBefore, coinPrizes[wheel.codeResult]);
    }
}

TEST_F(RewardPagesTest, WithoutSpinsTheWheelStaysStill) {
    ui::ShowPage(Modules::containMainGame, Modules::containWheelSpin);
    auto& wheel = PageOf<PageSpinWheel>("containWheelSpin");
    wheel.TapScene();
    Seconds(1);
    // The tap is not used up either, so the page still answers, and the spin count does not go
    // below zero.
    EXPECT_TRUE(wheel.allowTap);
    EXPECT_FALSE(wheel.openDone);
    EXPECT_EQ(Modules::totalWheelSpin, 0);
}

TEST_F(RewardPagesTest, ACardWonOnTheLastSpinGoesOnToTheBoxesStillWaiting) {
    boxesFromTheRun = 2;
    // Code 7 wins a card, so the card page comes in between while the route to the two boxes has
    // to survive it.
    SpinUntilPrize(7, "ShowOpenBox");
    ASSERT_TRUE(Shown("containScratchCard"));
    auto& card = PageOf<PageScratchCard>("containScratchCard");
    card.ButtonQuickScratch();
    card.TapScene();
    EXPECT_TRUE(Shown("containOpenBox"));
    // Passing through the card page spends no box: both are still there when their page opens.
    EXPECT_EQ(Modules::totalMysteryBox, 2);
    EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
}

TEST_F(RewardPagesTest, ABoxWonOnTheLastSpinEndsAtTheWeeklyResults) {
    SpinUntilPrize(9, "ShowAchievement");
    ASSERT_TRUE(Shown("containOpenBox"));
    auto& box = PageOf<PageOpenMysteryBox>("containOpenBox");
    // The first tap opens the box, and the one after the wait leaves the page.
    box.TapScene();
    Seconds(1.1);
    ASSERT_TRUE(box.openDone);
    // The box won by the wheel raised the count to one, and opening it takes it back to zero.
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    box.TapScene();
    EXPECT_TRUE(Shown("containAchievement"));
    // Exactly one start: the results page must not be opened twice on the way.
    EXPECT_EQ(PageOf<RecordingPage>("containAchievement").starts, 1);
}

TEST_F(RewardPagesTest, APrizeOfAWheelOpenedFromTheMenuReturnsToTheMenu) {
    Modules::statusGame = StatusGame::menu;
    SpinUntilPrize(9, "MenuGame");
    auto& box = PageOf<PageOpenMysteryBox>("containOpenBox");
    box.TapScene();
    Seconds(1.1);
    box.TapScene();
    EXPECT_TRUE(Shown("containMainGame"));
    EXPECT_FALSE(Shown("containOpenBox"));
    // The status must stay at menu too: a prize page may not leave the game marked as over.
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(RewardPagesTest, ACardPaysOnceAndAnotherWaitingCardFollows) {
    Modules::totalScratchCard = 2;
    Modules::nextPageScratchCard = "MenuGame";
    ui::ShowPage(Modules::containMainGame, Modules::containScratchCard);
    auto& card = PageOf<PageScratchCard>("containScratchCard");
    card.TapScene();  // not paid yet: nothing
    EXPECT_EQ(Modules::totalScratchCard, 2);
    card.OnScratchProgress(0.9f);
    // The progress of 0.9 has already paid the card, so the button must not pay again: the count
    // goes from 2 to 1, not to 0.
    card.ButtonQuickScratch();
    EXPECT_EQ(Modules::totalScratchCard, 1);
    card.TapScene();
    // The tap made the page ready for the second card instead of leaving, because one was still
    // waiting.
    EXPECT_FALSE(card.isDone);
    card.ButtonQuickScratch();
    card.TapScene();
    EXPECT_TRUE(Shown("containMainGame"));
}

TEST_F(RewardPagesTest, TheBareWheelStopsOnItsDrawnSectorAndPaysNothing) {
    auto* icon = Load(R"({"node": {"name": "Icon", "components": [
        {"type": "WheelSpin", "prize": [0,1,2,3,4,5,6,7,8,9,10,11]}]}})");
    auto& wheel = *icon->Get<WheelSpin>();
    for (int spin = 0; spin < 3; ++spin) {
        wheel.ClickSpin(0);
        wheel.ClickSpin(5);  // busy: the first spin goes on
        // A hold of 0 gives one turn. Had the second click been accepted, its longer hold would
        // have changed this number.
        EXPECT_EQ(wheel.randomTime, 1);
        // One turn ends within 5.1 seconds, in line with the 30 seconds for six turns.
        Seconds(5.1);
        ASSERT_FALSE(wheel.spinning);
        EXPECT_EQ(SectorUnderPointer(icon->LocalEuler().z, wheel.anglePerItem, kWheelPrizes), wheel.itemNumber);
    }
    // SetUp zeroed these totals, so a zero sum means that none of the spins paid.
    EXPECT_EQ(Modules::totalCoin + Modules::totalKey + Modules::totalSkis + Modules::totalScoreBooster, 0);
}

TEST_F(RewardPagesTest, TheBannerShowsExactlyWhileItsNodeIsActive) {
    auto* menu = Load(R"({"node": {"name": "Menu", "active": false, "components": [{"type": "bannershowing"}]}})");
    // Loading an inactive node must not bring the banner up.
    EXPECT_FALSE(adverts.BannerShown());
    menu->SetActive(true);
    EXPECT_TRUE(adverts.BannerShown());
    menu->SetActive(false);
    EXPECT_FALSE(adverts.BannerShown());
}

}  // namespace
}  // namespace quorvane::test
