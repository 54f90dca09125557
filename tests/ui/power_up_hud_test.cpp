// The power-up timer panels, the in-run buy buttons and the coin-loss text, built from the game's own templates.
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/item_buy_buttons.h"
#include "ui/item_panels.h"
#include "ui/ui_text.h"
#include "ui_fixture.h"

namespace quorvane::test {
namespace {

// The three bare Rect nodes are the containers that panels, buttons and coin-loss texts are put
// into, while Kit and CoinLoss come from the game's templates. CoinLoss starts inactive because it
// serves as the source for the texts and isn't shown itself.
constexpr const char* kHud = R"({"node": {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
  {"name": "Items", "components": [{"type": "Rect"}]},
  {"name": "Buttons", "components": [{"type": "Rect"}]},
  {"name": "Boom", "components": [{"type": "Rect"}]},
  {"use": "scenes/main/power_up_hud", "name": "Kit"},
  {"use": "scenes/main/coin_loss", "name": "CoinLoss", "active": false}]}})";

class PowerUpHud : public UiTest {
protected:
    // The HUD code reaches its containers and templates through static fields of Modules, which
    // outlive a test. They must therefore be pointed at the newly loaded nodes each time, or they
    // would still lead to those of the test before.
    void SetUp() override {
        UiTest::SetUp();
        hud = Load(kHud);
        Modules::containMesItems = hud->Find("Items");
        Modules::containButtonBuy = hud->Find("Buttons");
        Modules::containMesBoom = hud->Find("Boom");
        Modules::panelShowEatItemsLeft = hud->FindDescendant("PanelLeft");
        Modules::panelShowEatItemsRight = hud->FindDescendant("PanelRight");
        Modules::mesDiamondDeduction = hud->Find("CoinLoss");
        Modules::statusGame = StatusGame::play;
        Modules::levelUpgradeMagnet = Modules::levelUpgradeRocket = 0;
        // Both entries are 1, so a panel's time is short enough to wait out: the first test needs
        // no more than 1.6 seconds for it.
        Modules::timeUseMagnet = {1, 1};
        Modules::timeUseRocket = {1, 1};
    }

    // Gives the panels in child order, which is the order they were added in, and passes over
    // children without the component. The pointers hold only while the panels live, so the tests
    // call this again after each change.
    std::vector<PanelShowUseItem*> Panels() {
        std::vector<PanelShowUseItem*> panels;
        for (size_t i = 0; i < Modules::containMesItems->ChildCount(); ++i)
            if (auto* panel = Modules::containMesItems->Child(i)->Get<PanelShowUseItem>()) panels.push_back(panel);
        return panels;
    }

    engine::Node* hud = nullptr;
};

TEST_F(PowerUpHud, APanelCountsOnlyInPlayAndOutsideFlightsAndASecondPickupRestartsIt) {
    SetPanelShowItem(TypeItems::magnet, {});
    Frame();
    // The wait moves the magnet's counter off zero; otherwise the zero expected after the second
    // pickup would prove nothing.
    Seconds(0.6);
    SetPanelShowItem(TypeItems::magnet, {});  // the second magnet re-arms the one panel
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0]->runTimeCool, 0);

    Modules::useRocket = true;  // the timed power-ups stand still while a flight is on
    // The jetpack was added second, so it is panel 1. Its counter runs during the flight while the
    // magnet's, panel 0, stays at the zero it was just reset to.
    SetPanelShowItem(TypeItems::jetpack, {});
    Seconds(0.5);
    EXPECT_EQ(Panels()[0]->runTimeCool, 0);
    EXPECT_GT(Panels()[1]->runTimeCool, 0);
    Modules::useRocket = false;
    // With the flight over, the pause alone has to hold the magnet's counter still.
    Modules::statusGame = StatusGame::pause;
    const int before = Panels()[0]->runTimeCool;
    Seconds(0.5);
    EXPECT_EQ(Panels()[0]->runTimeCool, before);

    Modules::statusGame = StatusGame::play;
    Seconds(1.6);  // the time runs out, the panels close and go
    EXPECT_FALSE(HasItemPanel(TypeItems::magnet));
    EXPECT_FALSE(HasItemPanel(TypeItems::jetpack));
}

// Even slots form the left column and odd slots the right, with lower numbers filled first. When
// slot 0 goes, the panel in slot 2 moves down to 0, while the one in slot 1 stays where it is.
TEST_F(PowerUpHud, PanelsTakeTheRightColumnWhileButtonsShowAndTheColumnDropsWhenOneGoes) {
    SetPanelShowItem(TypeItems::magnet, {});
    SetPanelShowItem(TypeItems::sneaker, {});
    SetPanelShowItem(TypeItems::xpoint, {});
    ASSERT_EQ(Panels().size(), 3u);
    EXPECT_EQ(Panels()[0]->numberSlot, 0);
    EXPECT_EQ(Panels()[1]->numberSlot, 1);
    EXPECT_EQ(Panels()[2]->numberSlot, 2);
    Panels()[0]->DestroyPanel();
    Frame();
    ASSERT_EQ(Panels().size(), 2u);
    EXPECT_EQ(Panels()[1]->numberSlot, 0);  // the left column dropped a row; the right one stayed

    // Slots 0 and 1 are taken now, so without a button the next panel would get 2. A showing
    // button keeps new panels out of the left column, and the next free slot on the right is 3.
    CopyButtonItemBuy(*hud->FindDescendant("BuyButton"), 0, 0, {}, 1, "scoreBooster");
    SetPanelShowItem(TypeItems::doubleCoin, {});
    EXPECT_EQ(Panels().back()->numberSlot, 3);
}

TEST_F(PowerUpHud, GameOverRemovesEveryPanelWithoutEndingAnything) {
    SetPanelShowItem(TypeItems::magnet, {});
    Frame();
    Modules::statusGame = StatusGame::over;
    // A tenth of a second is far less than the magnet's time, so the panel can only have gone
    // because the run is over.
    Seconds(0.1);
    EXPECT_TRUE(Panels().empty());
}

TEST_F(PowerUpHud, ANewHeadStartButtonShowsTheLockAsItIsNow) {
    const engine::Node& source = *hud->FindDescendant("BuyButton");
    auto lockShown = [](engine::Node* button) { return ui::ImageOf(button->FindDescendant("IconLock"))->Enabled(); };
    // The source button stays the same in both passes, so a lock that differs between them must
    // come from the flag as it stands when the copy is made.
    for (const bool allowed : {true, false}) {
        Modules::allowUseHoverbike = allowed;
        engine::Node* headStart = CopyButtonItemBuy(source, 0, 120, {}, 2, "headStart");
        engine::Node* booster = CopyButtonItemBuy(source, 0, 0, {}, 0, "scoreBooster");
        EXPECT_EQ(lockShown(headStart), !allowed);
        EXPECT_FALSE(lockShown(booster));  // only a head start is ever locked
        EXPECT_EQ(ui::LabelOf(headStart->FindDescendant("Number"))->text, "2");
    }
}

// The buttons are made again when the counts change during a pause; the old ones must go, and the frame must end.
TEST_F(PowerUpHud, MakingTheButtonsAgainRemovesTheOldOnes) {
    const engine::Node& source = *hud->FindDescendant("BuyButton");
    CopyButtonItemBuy(source, 0, 120, {}, 2, "headStart");
    CopyButtonItemBuy(source, 0, 0, {}, 1, "scoreBooster");
    ReCreateButtonItemBuys();
    Frame();
    EXPECT_EQ(Modules::containButtonBuy->ChildCount(), 0u);  // no main page here to make new ones
}

// The loss of 100 is more than the 40 coins held. The count stops at 0 and doesn't go negative,
// yet the text shows the full -100 and not the 40 really taken.
TEST_F(PowerUpHud, ACoinLossCountsInFullShowsItsMinusAndRemovesItself) {
    Modules::coinPlayer = 40;
    ExploTrapBoom(100);
    EXPECT_EQ(Modules::coinPlayer, 0);
    ASSERT_EQ(Modules::containMesBoom->ChildCount(), 1u);
    EXPECT_EQ(ui::LabelOf(Modules::containMesBoom->Child(0)->FindDescendant("TextXPoint"))->text, "-100");
    Seconds(1.5);
    EXPECT_EQ(Modules::containMesBoom->ChildCount(), 0u);
}

}  // namespace
}  // namespace quorvane::test
