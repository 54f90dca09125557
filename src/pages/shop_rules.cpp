/*
 * Decides purchases on the counters in `Modules`, with no scene or label involved. A row code is
 * first turned into pointers to the counter and the save function it concerns, so one routine
 * serves the goods and another the upgrades. Both make their checks before they change anything,
 * so a refusal leaves coins, counts, levels and tasks as they were. The price comes from the
 * caller and is taken as given.
 */
#include "pages/shop_rules.h"

#include <cmath>

#include "meta/reward_grants.h"
#include "meta/task_data.h"
#include "pages/item_kinds.h"
#include "state/modules.h"

namespace quorvane {
namespace {

// Since `UpgradeCost` already doubles at level 0, the first step costs 500 coins from the base of
// 250 and 1000 from the base of 500.
constexpr float kUpgradeBase = 250, kDoubleCoinsBase = 500;

struct TaskFeed {
    int task;
    float amount;  ///< 0: the price.
    float target;
};
// In the book's order; the box's own counts are interleaved with the coin-spend tasks.
constexpr TaskFeed kBoxTasks[] = {{20, 1, 1},       {53, 0, 50000},   {61, 1, 3},       {64, 0, 80000},
                                  {94, 0, 2000000}, {124, 0, 400000}, {135, 0, 800000}, {156, 0, 900000},
                                  {73, 1, 6},       {131, 1, 3},      {145, 1, 6}};
constexpr TaskFeed kSpinTasks[] = {{100, 1, 1}, {144, 1, 20}};

// `N` is deduced from the array, so tables of different lengths share this loop. At a price of
// 500, {53, 0, 50000} passes 500 with the target 50000, while {61, 1, 3} passes 1 whatever the
// price.
template <size_t N>
void Feed(const TaskFeed (&table)[N], int price) {
    for (const TaskFeed& t : table)
        TaskData::HandleTask(t.task, t.amount > 0 ? t.amount : static_cast<float>(price), t.target, 0);
}

// A mystery box finds its coin-spend tasks in its own table and so returns before
// `ApplyTaskSpend`. A wheel spin gets both: the general spend first, then its own two tasks.
void FeedPurchaseTasks(ShopGood good, int price) {
    if (good == ShopGood::mysteryBox) return Feed(kBoxTasks, price);
    ApplyTaskSpend(price);
    if (good == ShopGood::wheelSpin) Feed(kSpinTasks, price);
}

}  // namespace

// The cast is valid for any int, because the enumeration's underlying type is int; unknown codes
// then reach the default together with the packs. The pointers lead to the global counters
// themselves, so writing through them changes the game's state.
std::optional<GoodSlots> GoodFor(int code) {
    switch (static_cast<ShopGood>(code)) {
        case ShopGood::hoverboard:
            return GoodSlots{&Modules::totalSkis, &Modules::maxHoverboard, &Modules::SaveSkis};
        case ShopGood::mysteryBox:
            return GoodSlots{&Modules::totalMysteryBox, nullptr, nullptr};
        case ShopGood::headStart:
            return GoodSlots{&Modules::totalHeadStart, &Modules::maxHeadstart, &Modules::SaveHeadStart};
        case ShopGood::scoreBooster:
            return GoodSlots{&Modules::totalScoreBooster, &Modules::maxScorebooster, &Modules::SaveScoreBooster};
        case ShopGood::wheelSpin:
            return GoodSlots{&Modules::totalWheelSpin, nullptr, &Modules::SaveSpinWheel};
        default:
            return std::nullopt;
    }
}

ShopOutcome BuyGood(int code, int price) {
    const auto slots = GoodFor(code);
    if (!slots) return ShopOutcome::bought;  // packs are not sold for coins; the caller only clicks
    // A price equal to the balance passes and leaves 0 coins.
    if (Modules::totalCoin < price) return ShopOutcome::tooFewCoins;
    if (slots->cap && *slots->count >= *slots->cap) return ShopOutcome::atCap;
    // Nothing refuses after this point, so the tasks hear only of purchases that go through.
    FeedPurchaseTasks(static_cast<ShopGood>(code), price);
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    *slots->count = slots->cap ? AddCapped(*slots->count, 1, *slots->cap) : *slots->count + 1;
    // Mystery boxes have no save function, hence the test before the call.
    if (slots->save) slots->save();
    return ShopOutcome::bought;
}

// These codes are a numbering of their own, not `ShopGood`: 2 is the magnet here and the
// hoverboard there.
std::optional<UpgradeSlots> UpgradeFor(int code) {
    switch (code) {
        case 0:
            return UpgradeSlots{&Modules::levelUpgradeRocket, &Modules::SaveLevelRocket, kUpgradeBase};
        case 1:
            return UpgradeSlots{&Modules::levelUpgradePower, &Modules::SaveLevelPower, kUpgradeBase};
        case 2:
            return UpgradeSlots{&Modules::levelUpgradeMagnet, &Modules::SaveLevelMagnet, kUpgradeBase};
        case 3:
            return UpgradeSlots{&Modules::levelUpgradeXPoint, &Modules::SaveLevelXPoint, kUpgradeBase};
        case 4:
            return UpgradeSlots{&Modules::levelUpgradeCable, &Modules::SaveLevelCable, kUpgradeBase};
        case 5:
            return UpgradeSlots{&Modules::levelUpgradeSkis, &Modules::SaveLevelSkis, kUpgradeBase};
        case 6:
            return UpgradeSlots{&Modules::levelUpgradeJetBall, &Modules::SaveLevelJetBall, kUpgradeBase};
        case 7:
            return UpgradeSlots{&Modules::levelUpgradeDouble, &Modules::SaveLevelDouble, kDoubleCoinsBase};
        default:
            return std::nullopt;
    }
}

// Base 250 gives 500 at level 0 and 250 × 2^4 = 4000 at level 3. With a `maxCost` of 512000, base
// 250 reaches the limit at level 10 and base 500 one level earlier; later levels stay at that
// price.
int UpgradeCost(float costBase, int level, float maxCost) {
    const float cost = std::min(costBase * std::pow(2.0f, static_cast<float>(level + 1)), maxCost);
    return static_cast<int>(std::lround(cost));
}

UpgradeOutcome BuyUpgrade(int code, int price) {
    const auto slots = UpgradeFor(code);
    // An unknown code reads as a power-up that can't rise further, whereas `BuyGood` answers
    // `bought` for a code it doesn't sell.
    if (!slots) return UpgradeOutcome::atTop;
    if (Modules::totalCoin < price) return UpgradeOutcome::tooFewCoins;
    if (*slots->level >= Modules::maxLevelItem) return UpgradeOutcome::atTop;
    ++*slots->level;
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    slots->save();
    return UpgradeOutcome::upgraded;
}

}  // namespace quorvane
