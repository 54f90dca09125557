/*
 * Adds a reward to one of the player's totals and then reports it to the reward panel.
 * `BonusMissionsChallenge` chooses the total by kind and hands it by reference, with its save
 * function, to `GrantFree` or `GrantCapped`. All sums pass through `AddSaturated`, so a large
 * grant cannot wrap a total.
 */
#include "meta/reward_grants.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/scene/node.h"
#include "meta/meta_hooks.h"
#include "state/modules.h"
#include "state/state_hooks.h"

namespace quorvane {
namespace {

constexpr int kCoinStep = 100;

int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

/// Raises a capped total and saves it.
void GrantCapped(int& total, int amount, int cap, void (*save)()) {
    total = AddCapped(total, amount, cap);
    save();
}

void GrantFree(int& total, int amount, void (*save)()) {
    total = AddSaturated(total, amount);
    save();
}

// Hoverboards get their icon from a function; the other kinds use their enum value as the index
// into the icon list. A list too short for the kind gives a default `SpriteRef`.
SpriteRef IconOf(BonusIndex kind) {
    if (kind == BonusIndex::hoverboards) return Modules::ChangeIconHoverboard("");
    const auto index = static_cast<size_t>(kind);
    return index < Modules::listIconBonus.size() ? Modules::listIconBonus[index] : SpriteRef();
}

}  // namespace

int RoundRewardCoins(int amount) {
    const int64_t least = std::max(amount, kLeastRewardCoins);
    int64_t hundreds = least / kCoinStep;
    const int64_t rest = least % kCoinStep;
    // Doubling the rest finds the half without fractions: 250 has two hundreds, an even count, and
    // stays 200; 350 has three and becomes 400; 251 is past the half and becomes 300.
    if (rest * 2 > kCoinStep || (rest * 2 == kCoinStep && hundreds % 2 != 0)) ++hundreds;
    return ClampToInt(hundreds * kCoinStep);
}

// With a cap of 10, 8 plus 5 gives 10, while 12 plus 5 stays 12. The outer `max` also means that a
// negative amount leaves the total unchanged.
int AddCapped(int total, int amount, int cap) { return std::max(total, std::min(AddSaturated(total, amount), cap)); }

// One operand is widened before the addition, so the sum is exact when it is clamped, at the lower
// end as well.
int AddSaturated(int total, int amount) { return ClampToInt(int64_t{total} + amount); }

void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus, engine::Vec3 /*pointShow*/,
                            bool bonusCard) {
    // Tested before the cast and tied to `scratchCards` as the last kind: a kind added after it
    // would be turned away until this bound moves.
    if (indexBonus < 0 || indexBonus > static_cast<int>(BonusIndex::scratchCards)) return;
    const auto kind = static_cast<BonusIndex>(indexBonus);
    if (Modules::panelBonus) Modules::panelBonus->SetActive(true);

    // Coins replace this with the rounded sum, so the amount shown is the amount paid. Capped
    // kinds show the amount given even when the cap lets in less.
    int shownAmount = valueBonus;
    switch (kind) {
        case BonusIndex::coins:
            shownAmount = RoundRewardCoins(valueBonus);
            GrantFree(Modules::totalCoin, shownAmount, Modules::SaveCoin);
            break;
        case BonusIndex::keys:
            GrantFree(Modules::totalKey, valueBonus, Modules::SaveKey);
            break;
        case BonusIndex::hoverboards:
            GrantCapped(Modules::totalSkis, valueBonus, Modules::maxHoverboard, Modules::SaveSkis);
            break;
        case BonusIndex::headStarts:
            GrantCapped(Modules::totalHeadStart, valueBonus, Modules::maxHeadstart, Modules::SaveHeadStart);
            // Called after the total has changed, so the hook finds the new count.
            CallHook(metaHooks.reCreateButtonItemBuys);
            break;
        case BonusIndex::scoreBoosters:
            GrantCapped(Modules::totalScoreBooster, valueBonus, Modules::maxScorebooster, Modules::SaveScoreBooster);
            CallHook(metaHooks.reCreateButtonItemBuys);
            break;
        case BonusIndex::wheelSpins:
            GrantFree(Modules::totalWheelSpin, valueBonus, Modules::SaveSpinWheel);
            break;
        case BonusIndex::scratchCards:
            Modules::totalScratchCard = AddSaturated(Modules::totalScratchCard, valueBonus);
            break;
    }

    CallHook(metaHooks.showRewardPanel, RewardShown{title, IconOf(kind), "x" + std::to_string(shownAmount)});
    Modules::effectBonusCard = bonusCard;
}

}  // namespace quorvane
