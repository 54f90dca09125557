/*
 * Covers buying counted goods and upgrades, addressed by integer code. BuyGood and BuyUpgrade
 * check the coins, then the limit, and change coins and counts only when both allow it;
 * UpgradeCost works out the price the caller passes in.
 */
#include <gtest/gtest.h>

#include "pages/shop_rules.h"
#include "pages_fixture.h"

namespace quorvane::test {
namespace {

using ShopRules = PagesTest;

// BuyGood and GoodFor take the code as an int, so the enum values are converted once here.
constexpr int kHoverboard = static_cast<int>(ShopGood::hoverboard);
constexpr int kHeadStart = static_cast<int>(ShopGood::headStart);
constexpr int kWheelSpin = static_cast<int>(ShopGood::wheelSpin);
constexpr int kMysteryBox = static_cast<int>(ShopGood::mysteryBox);

TEST_F(ShopRules, CountsStopAtTheirCapAndACountAboveItIsNeverLowered) {
    const struct {
        int code, count, coins;
        ShopOutcome outcome;
        int countAfter, coinsAfter;
    } cases[] = {
        {kHoverboard, 9998, 1000, ShopOutcome::bought, 9999, 0},
        {kHoverboard, 9999, 1000, ShopOutcome::atCap, 9999, 1000},
        {kHeadStart, 10, 1000, ShopOutcome::atCap, 10, 1000},
        {kHeadStart, 14, 1000, ShopOutcome::atCap, 14, 1000},      // above the cap from a reward
        {kHeadStart, 10, 999, ShopOutcome::tooFewCoins, 10, 999},  // coins are checked first
        {kWheelSpin, 500, 1000, ShopOutcome::bought, 501, 0},      // spins have no cap
    };
    for (const auto& c : cases) {
        // A reference to the live counter in Modules, so the purchase below changes the very
        // variable that is checked.
        int& count = *GoodFor(c.code)->count;
        count = c.count;
        Modules::totalCoin = c.coins;
        EXPECT_EQ(BuyGood(c.code, 1000), c.outcome) << c.code << " at " << c.count;
        EXPECT_EQ(count, c.countAfter) << c.code << " at " << c.count;
        EXPECT_EQ(Modules::totalCoin, c.coinsAfter) << c.code << " at " << c.count;
    }
    // Written by the first case, 9998 plus one; the refused purchase at the cap leaves it alone.
    EXPECT_EQ(Saved(savekey::kSkis), "9999");
}

TEST_F(ShopRules, PurchasesFeedTheSpendTasksAndTheirOwn) {
    TaskData::pageTask = 14;  // only the current page's tasks move: 144 spins, 145 boxes
    Modules::totalCoin = 5000;
    BuyGood(kWheelSpin, 1500);
    EXPECT_EQ(TaskData::countVar[144], 1);
    BuyGood(kMysteryBox, 3000);
    EXPECT_EQ(Modules::totalMysteryBox, 1);
    EXPECT_EQ(TaskData::countVar[145], 1);
    // 5000 less 1500 for the spin and 3000 for the box.
    EXPECT_EQ(Modules::totalCoin, 500);
}

// The price is the base times two to the power of level plus one: 250 at level 9 gives 250 * 1024
// = 256000. Base 500 at level 10 would give 1024000 and is held at 512000.
TEST(UpgradeCost, DoublesEachLevelUpToTheCap) {
    const struct {
        float base;
        int level, cost;
    } cases[] = {{250, 0, 500},  {250, 9, 256000}, {250, 10, 512000},
                 {500, 0, 1000}, {500, 9, 512000}, {500, 10, 512000}};
    for (const auto& c : cases) EXPECT_EQ(UpgradeCost(c.base, c.level, 512000), c.cost) << c.base << " " << c.level;
}

TEST_F(ShopRules, AnUpgradeStopsAtTheTopLevelAndChecksTheCoinsFirst) {
    Modules::levelUpgradeRocket = 9;
    Modules::totalCoin = 256000;
    EXPECT_EQ(BuyUpgrade(0, 256000), UpgradeOutcome::upgraded);
    EXPECT_EQ(Modules::levelUpgradeRocket, 10);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Saved(savekey::kLevelRocket), "10");
    // Already at level 10, but with no coins left the answer is about the coins; the top level is
    // reported once they suffice, and nothing is charged then.
    EXPECT_EQ(BuyUpgrade(0, 512000), UpgradeOutcome::tooFewCoins);
    Modules::totalCoin = 600000;
    EXPECT_EQ(BuyUpgrade(0, 512000), UpgradeOutcome::atTop);
    EXPECT_EQ(Modules::levelUpgradeRocket, 10);
    EXPECT_EQ(Modules::totalCoin, 600000);
}

}  // namespace
}  // namespace quorvane::test
