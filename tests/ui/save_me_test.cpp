// The save-me offer decides each death once: whatever the player presses twice, and whenever the video's callback
// comes, one death is revived once, paid once, or ends once.
#include <climits>
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "ui/message_save_me.h"
#include "ui_fixture.h"

namespace quorvane::test {
namespace {

class SaveMeTest : public UiTest {
protected:
    // The setup is a method of its own because the table test needs a fresh death for each case,
    // not just for each test.
    void SetUp() override {
        UiTest::SetUp();
        Prepare();
    }

    /// A fresh death: the offer's box, a hero, five keys and a run of 100 coins.
    void Prepare() {
        // Boxes and heroes of the previous case go first, together with any advert it left open,
        // so that no late callback or showing video carries over into the next case.
        world.DestroyAll();
        if (adverts.Showing() != engine::AdvertKind::None) adverts.Close();

        Modules::totalKey = 5;
        Modules::totalCoin = 0;
        Modules::coinPlayer = 100;
        Modules::bonusFirst = 1;
        Modules::winRunning = 0;
        Modules::timeSaveMe = 0;
        // A score of 0 under a best of 1000 keeps a game over from counting as a new best.
        Modules::scorePlayer = 0;
        Modules::totalScore = 1000;
        engine::Node* hero = world.CreateNode("Hero");
        // DestroyAll removed the previous hero, so this pointer has to be renewed along with the
        // box and the offer.
        Modules::mainCharacter = hero;
        box = world.CreateNode("SaveMe");
        offer = box->Add<MessageSaveMe>();
        Frame();
    }

    // Opens the offer for a death without touching keys, coins or the revive count. Calling it
    // again after a revive therefore plays the next death at the next price.
    void Open() {
        Modules::statusGame = StatusGame::over;
        box->SetActive(true);
        offer->StartShowMessage();
    }

    /// Runs were banked (game over) this many coins' worth.
    int Banked() const { return Modules::totalCoin; }

    /// Every revive counts toward the next price.
    static int Revives() { return Modules::timeSaveMe; }

    // Prepare replaces both, so a copy of either pointer taken before it is no longer valid.
    engine::Node* box = nullptr;
    MessageSaveMe* offer = nullptr;
};

TEST_F(SaveMeTest, EachDeathHasOneOutcomeWhateverIsPressedAgainOrArrivesLate) {
    using Step = std::function<void()>;
    // The steps capture the fixture and not the offer, so each one uses the offer that the latest
    // Prepare made.
    const Step key = [this] { offer->ButtonSaveMeClick(); };
    const Step video = [this] { offer->OnFreeClick(); };
    const Step watched = [this] { adverts.Finish(true); };
    const Step cutShort = [this] { adverts.Finish(false); };
    const Step outside = [this] { offer->PanelOutsideClick(true); };
    const Step cross = [this] { offer->PanelOutsideClick(false); };
    // Four seconds outlast the offer, which ends by itself after about three.
    const Step wait = [this] { Seconds(4); };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int revives, keysLeft, banked;
    };
    // The numbers are revives, keys left and coins banked. A first revive by key costs one of the
    // five keys, a watched video costs none, and a run that ends banks its 100 coins. If the key
    // is pressed while the video plays, the key's revive stands and the video's end adds nothing;
    // if the cross is pressed, the run ends and the video's end can't bring it back.
    const Case cases[] = {
        {"key twice", {key, key, wait}, 1, 4, 0},
        {"key, then a tap outside while the box closes", {key, outside, cross, wait}, 1, 4, 0},
        {"the count runs out after a key revive", {key, wait, wait}, 1, 4, 0},
        {"a watched video, then the key", {video, watched, key, wait}, 1, 5, 0},
        {"a watched video, then the cross", {video, watched, cross, wait}, 1, 5, 0},
        {"the key while the video plays, then the video's end", {video, key, watched, wait}, 1, 4, 0},
        {"the cross while the video plays, then the video's end", {video, cross, watched, wait}, 0, 5, 100},
        {"video pressed twice", {video, video, watched, wait}, 1, 5, 0},
        {"the count runs out, then the key", {wait, key, video, watched}, 0, 5, 100},
        {"a tap outside, then the key", {outside, key, cross}, 0, 5, 100},
        {"a video cut short, then the key", {video, cutShort, key, wait}, 1, 4, 0},
    };
    for (const Case& c : cases) {
        Prepare();
        Open();
        // No frame runs between the steps except inside a wait, so a repeated press arrives while
        // the box is still closing.
        for (const Step& step : c.steps) step();
        EXPECT_EQ(Revives(), c.revives) << c.what;
        EXPECT_EQ(Modules::totalKey, c.keysLeft) << c.what;
        EXPECT_EQ(Banked(), c.banked) << c.what;
    }
}

TEST_F(SaveMeTest, AVideoCutShortGivesTheOfferBack) {
    Open();
    offer->OnFreeClick();
    EXPECT_FALSE(offer->Counting());
    adverts.Finish(false);
    EXPECT_TRUE(offer->Counting()) << "counting again";
    offer->PanelOutsideClick(true);  // a tap outside leads on again
    EXPECT_EQ(Banked(), 100);

    // The first half ended the run with a tap, so a new death is needed to show that the resumed
    // count also runs out without one.
    Prepare();
    Open();
    offer->OnFreeClick();
    adverts.Finish(false);
    Seconds(4);
    EXPECT_EQ(Banked(), 100) << "and it ends by itself";
    EXPECT_EQ(Revives(), 0);
}

TEST_F(SaveMeTest, ATapOutsideWaitsWhileTheVideoPlays) {
    Open();
    offer->OnFreeClick();
    offer->PanelOutsideClick(true);
    // This is longer than the whole offer, so a count that kept running behind the video would
    // have banked the run. The cross, which passes false, does end the run at this point, as the
    // table above shows.
    Seconds(4);
    EXPECT_EQ(Banked(), 0);
    adverts.Finish(true);
    Seconds(1);
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(SaveMeTest, EscapeLeavesTheOfferButWaitsWhileTheVideoPlays) {
    auto escape = [this] {
        input.PressKey(engine::Key::Escape);
        Frame();
        // Without the release the second call would find the key still down and not count as a
        // press.
        input.ReleaseKey(engine::Key::Escape);
    };
    Open();
    offer->OnFreeClick();
    escape();
    EXPECT_EQ(Banked(), 0) << "the video still plays";
    adverts.Finish(false);
    escape();
    EXPECT_EQ(Banked(), 100);
    EXPECT_FALSE(box->ActiveSelf());
}

// The end falls between 2.98 and 3.08 seconds, which leaves room for a step of rounding on either
// side of three.
TEST_F(SaveMeTest, TheOfferEndsAfterItsPhysicsStepsNotItsSeconds) {
    Open();
    Seconds(2.98);
    EXPECT_EQ(Banked(), 0);
    Seconds(0.1);
    EXPECT_EQ(Banked(), 100);
    EXPECT_FALSE(box->ActiveSelf());
}

// The price doubles with each revive, however it was paid for. From 7 keys the first takes 1 and
// leaves 6, the video takes none but raises the count to 2, and the third takes 4 and leaves 2.
// The fourth would cost 8, so nothing is taken and the offer keeps counting.
TEST_F(SaveMeTest, RevivesCostDoublingKeysAndAVideoRaisesThePriceToo) {
    Modules::totalKey = 7;
    Open();
    offer->ButtonSaveMeClick();  // 1 key
    Open();
    offer->OnFreeClick();
    adverts.Finish(true);
    Seconds(1);  // free, but the next costs more
    Open();
    offer->ButtonSaveMeClick();  // 4 keys
    EXPECT_EQ(Modules::timeSaveMe, 3);
    EXPECT_EQ(Modules::totalKey, 2);
    Open();
    offer->ButtonSaveMeClick();  // 8 keys: not enough, the offer goes on
    EXPECT_EQ(Modules::totalKey, 2);
    EXPECT_TRUE(offer->Counting());
}

// The price is 2 to the power of the revive count. At 31 that no longer fits an int, so the price
// stays at INT_MAX from there on, and a negative count is priced like 0.
TEST(RevivePrice, DoublesAndHoldsAtTheLargestInt) {
    const struct {
        int revives, price;
    } cases[] = {{0, 1}, {1, 2}, {3, 8}, {30, 1 << 30}, {31, INT_MAX}, {1000, INT_MAX}, {-1, 1}};
    for (const auto& [revives, price] : cases) EXPECT_EQ(ReviveKeyPrice(revives), price) << revives;
}

TEST_F(SaveMeTest, AnUnpayablePriceNeverRevives) {
    // At 64 revives the price is held at INT_MAX, one more than the keys set here. The refusal
    // must leave both the keys and the status as they were.
    Modules::timeSaveMe = 64;
    Modules::totalKey = INT_MAX - 1;
    Modules::statusGame = StatusGame::over;
    EXPECT_FALSE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, INT_MAX - 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

}  // namespace
}  // namespace quorvane::test
