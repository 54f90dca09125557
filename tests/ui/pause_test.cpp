// The pause box stops the run, and resume counts "3", "2", "1" back into it, once however often it is pressed.
#include "engine/scene/node.h"
#include "ui/message_buy_more.h"
#include "ui/message_pause_game.h"
#include "ui_fixture.h"

namespace quorvane::test {
namespace {

// The boxes find each other by node name. The pause box names only the number effect, and the
// countdown box it resumes through is named on the page; the hoverboard box names both itself.
// Renaming a node here means changing each field that names it.
constexpr const char* kBoxes = R"({"nodes": [
  {"name": "containMainGame", "children": [{"name": "CamContent", "children": [
    {"name": "Page", "components": [{"type": "PageMainGame", "mesPauseGame": "Pause", "mesCountTime": "Countdown"}]}]}]},
  {"name": "Pause", "active": false, "components": [{"type": "MessagePauseGame", "effectCount": "Number"}]},
  {"name": "Countdown", "active": false, "components": [{"type": "MessageTimeCount"}]},
  {"name": "Number", "active": false, "components": [{"type": "Label"}, {"type": "UpdateCountTime"}]},
  {"name": "BuyHover", "components": [{"type": "MessageBuyHoverMore", "countTimeResume": "Countdown",
                                       "effectCount": "Number"}]}
]})";

class PauseTest : public UiTest {
protected:
    // The scene has to be loaded before the lookups, and the status is set last so that each test
    // begins in the middle of a run.
    void SetUp() override {
        UiTest::SetUp();
        Load(kBoxes);
        pause = world.Find("Pause")->Get<MessagePauseGame>();
        countdown = world.Find("Countdown");
        Modules::statusGame = StatusGame::play;
    }

    /// The number effects the countdown box holds.
    size_t Numbers() const { return countdown->ChildCount(); }

    /// What the number's animation does once per number shown.
    void NextNumber() {
        // With no number showing this does nothing, so extra calls are harmless. The last child is
        // the newest number, and the frame afterwards lets the step take effect before the caller
        // looks.
        if (Numbers() == 0) return;
        countdown->Child(Numbers() - 1)->Get<UpdateCountTime>()->UpdateValueCount();
        Frame();
    }

    // Both pointers lead into the world that SetUp loaded; the fixture doesn't own them.
    MessagePauseGame* pause = nullptr;
    engine::Node* countdown = nullptr;
};

TEST_F(PauseTest, ResumePressedAgainWhileTheBoxClosesStartsNoSecondCountdown) {
    pause->ShowMessageBox();
    EXPECT_EQ(world.GetTime().timeScale, 0);
    // Two clicks and an Escape all land before the next frame, while the first press is still
    // being carried out. Each could start a countdown of its own, which would show as more than
    // one number.
    pause->ButtonCloseClick();
    pause->ButtonCloseClick();
    input.PressKey(engine::Key::Escape);
    Frame();
    EXPECT_EQ(Numbers(), 1u);
    // "3" is showing already, so the first two steps lead to "2" and "1", and the third ends the
    // countdown and lets time run again.
    NextNumber();
    NextNumber();
    EXPECT_EQ(world.GetTime().timeScale, 0) << "still frozen at 1";
    NextNumber();
    EXPECT_EQ(world.GetTime().timeScale, 1);
    EXPECT_FALSE(countdown->ActiveSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);

    pause->ShowMessageBox();  // the next pause counts again
    pause->ButtonCloseClick();
    Frame();
    EXPECT_EQ(Numbers(), 1u);
}

TEST_F(PauseTest, EscapePausesTheRunAndTheNextEscapeResumesIt) {
    // The key is released, with a frame after it, so that the next call is a new press and not the
    // same key held down.
    auto escape = [this] {
        input.PressKey(engine::Key::Escape);
        Frame();
        input.ReleaseKey(engine::Key::Escape);
        Frame();
    };
    escape();
    EXPECT_TRUE(world.Find("Pause")->ActiveSelf());
    EXPECT_EQ(world.GetTime().timeScale, 0);
    EXPECT_EQ(Numbers(), 0u) << "the escape that opened the box did not also close it";
    escape();
    EXPECT_EQ(Numbers(), 1u);
    escape();
    EXPECT_EQ(Numbers(), 1u) << "escape during the countdown opens no second pause";
}

// The score of 1200 beats the best of 1000 and replaces it, and the 40 coins of the run join the
// 60 in the bank to make 100.
TEST_F(PauseTest, HomeBanksTheRunAndItsBestAndSkipsThePagesAfterARun) {
    Modules::scorePlayer = 1200;
    Modules::totalScore = 1000;
    Modules::coinPlayer = 40;
    Modules::totalCoin = 60;
    Modules::showScorePlay = false;
    pause->ShowMessageBox();
    pause->ButtonHomeClick();
    // A late resume press after home must not bring the run back. Time has to run again all the
    // same, although no countdown was there to restart it.
    pause->ButtonCloseClick();
    Frame();
    EXPECT_EQ(Modules::totalScore, 1200);
    EXPECT_EQ(Modules::totalCoin, 100);
    EXPECT_EQ(world.GetTime().timeScale, 1);
    EXPECT_EQ(Numbers(), 0u) << "no countdown after home";
    EXPECT_FALSE(Modules::showScorePlay) << "the results page is skipped";
}

// For a price of 300 with 100 in the bank and 250 in the run, the bank gives its 100 and the run
// the other 200, leaving 0 and 50. With 299 in all the purchase fails and neither amount changes,
// so there is no part payment.
TEST(InRunPurchase, TakesTheBankFirstAndTheRunForTheRest) {
    const struct {
        int bank, run, price;
        bool paid;
        int bankAfter, runAfter;
    } cases[] = {
        {100, 250, 300, true, 0, 50},   {300, 0, 300, true, 0, 0}, {299, 0, 300, false, 299, 0},
        {5000, 0, 2000, true, 3000, 0}, {0, 0, 300, false, 0, 0},
    };
    for (const auto& c : cases) {
        // PayCoins changes both amounts in place, so each case works on copies and the table keeps
        // the starting values for the messages.
        int bank = c.bank, run = c.run;
        EXPECT_EQ(PayCoins(c.price, bank, run), c.paid) << c.bank << "+" << c.run;
        EXPECT_EQ(bank, c.bankAfter) << c.bank << "+" << c.run;
        EXPECT_EQ(run, c.runAfter) << c.bank << "+" << c.run;
    }
}

TEST_F(PauseTest, TheHoverboardBoxSellsUntilTheCoinsRunOutAndMountsAfterTheCountdown) {
    auto* box = world.Find("BuyHover")->Get<MessageBuyHoverMore>();
    Modules::totalSkis = 0;
    Modules::totalCoin = 100;
    Modules::coinPlayer = 550;
    box->StartShowMessage();
    box->ButtonBuy();
    box->ButtonBuy();
    box->ButtonBuy();  // 50 coins left: refused
    EXPECT_EQ(Modules::totalSkis, 2);
    // Bank and run together hold 650 coins, and two boards at 300 each leave 50. Only the sum is
    // checked here; how a price is split is covered by the test above.
    EXPECT_EQ(Modules::totalCoin + Modules::coinPlayer, 50);
    box->ButtonCancel();
    // The second cancel stands for a double press. Three number steps must then be enough to
    // finish, with no number left over from a second countdown.
    box->ButtonCancel();
    Frame();
    EXPECT_TRUE(Modules::useSkisAfterBuy) << "the board waits for the countdown";
    NextNumber();
    NextNumber();
    NextNumber();
    EXPECT_FALSE(Modules::useSkisAfterBuy) << "mounted as the run came back";
    EXPECT_EQ(Numbers(), 0u);
}

}  // namespace
}  // namespace quorvane::test
