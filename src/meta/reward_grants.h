#pragma once
/// The one entry through which the game hands the player a reward of some kind and amount, and the rules it pays
/// by: coin amounts rounded to whole hundreds, the caps of hoverboards, head starts and score boosters. The
/// totals are the fields of `Modules`; every stored total is saved at once. Main thread only.
#include <string>

#include "engine/core/math.h"

namespace quorvane {

/// The smallest coin reward; smaller amounts are raised to it.
inline constexpr int kLeastRewardCoins = 100;

/// A coin reward as paid: at least 100, then to the nearest hundred, an exact half going to the even hundred.
int RoundRewardCoins(int amount);

/// `total` raised by `amount`, cut to `cap`, but never below `total`: a stock already above the cap (bought or
/// given freely) keeps what it has.
int AddCapped(int total, int amount, int cap);

/// `total` raised by `amount`, held at the largest int instead of wrapping.
int AddSaturated(int total, int amount);

/// Pays a reward of kind `indexBonus` (a `BonusIndex`) and shows it in the reward pop-up `panelBonus`: the title
/// (hidden when empty), the kind's icon and "x" with the amount (the rounded amount for coins, the amount as given
/// otherwise). Sets `effectBonusCard` to `bonusCard`. `pointShow` is not used. A kind outside 0..6 pays nothing.
/// Plays no sound: the callers play their own.
void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus, engine::Vec3 pointShow,
                            bool bonusCard);

}  // namespace quorvane
