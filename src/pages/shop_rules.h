#pragma once
/// The shop's rules on the global state alone: the single-use items sold for coins with their caps, and the
/// eight power-up upgrades with their doubling costs. The shop page reads prices from its labels and shows the
/// outcomes.
#include <optional>

namespace quorvane {

/// Single-use goods of the buy tab, by the row code the scene gives them.
enum class ShopGood {
    coinPack = 0,
    keyPack = 1,
    hoverboard = 2,
    mysteryBox = 3,
    headStart = 4,
    scoreBooster = 5,
    wheelSpin = 6
};

/// One good's count in the global state, its cap (none: no cap) and how it is saved (none: not saved).
struct GoodSlots {
    int* count;
    const int* cap;
    void (*save)();
};
/// The slots of a good that is sold for coins; nothing for the packs and unknown codes, which only click.
std::optional<GoodSlots> GoodFor(int code);

enum class ShopOutcome { bought, tooFewCoins, atCap };
/// Buys one: too few coins refuse first, then a count at or above its cap. A purchase pays, feeds the tasks,
/// adds one (never lowering a count already above its cap) and saves it.
ShopOutcome BuyGood(int code, int price);

/// The power-up upgrades, by row code: their level in the global state, its save and the cost base.
struct UpgradeSlots {
    int* level;
    void (*save)();
    float costBase;
};
std::optional<UpgradeSlots> UpgradeFor(int code);
/// The next level's price: the cost base times 2^(level + 1), at most `maxCost`, a whole number.
int UpgradeCost(float costBase, int level, float maxCost);

enum class UpgradeOutcome { upgraded, tooFewCoins, atTop };
/// Raises a power-up one level: too few coins refuse first, then a level at the top.
UpgradeOutcome BuyUpgrade(int code, int price);

}  // namespace quorvane
