/*
 * Holds the odds, amounts and payments of the wheel, the scratch cards and the boxes, along with
 * the arithmetic that ties a hold to turns and a wheel angle to a sector. Pages draw or pass in an
 * index, and the functions here look it up in fixed tables and change the totals in Modules. Table
 * order is part of the rules, because the indices are positions in these tables.
 */
#include "meta/pages/prize_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "meta/reward_grants.h"
#include "state/modules.h"

namespace quorvane {
namespace {

/// Turns per second of hold: a full second gives five more than a tap.
constexpr float kTurnsPerHoldSecond = 5;
constexpr float kSecondsPerTurn = 5;
constexpr float kFullTurn = 360;

// Ties go to the even number under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

void Add(int& total, int amount, void (*save)()) {
    total = AddSaturated(total, amount);
    save();
}

void AddCappedAt(int& total, int amount, int cap, void (*save)()) {
    total = AddCapped(total, amount, cap);
    save();
}

struct WheelPrize {
    enum class Pays { boosters, keys, hoverboards, coins, boxes, cards } pays;
    int amount;
};

// Sector order of the wheel; the artwork lays its sectors out in this order.
constexpr std::array<WheelPrize, kWheelPrizes> kWheel{{
    {WheelPrize::Pays::boosters, 5},
    {WheelPrize::Pays::keys, 5},
    {WheelPrize::Pays::hoverboards, 15},
    {WheelPrize::Pays::boosters, 1},
    {WheelPrize::Pays::coins, 2500},
    {WheelPrize::Pays::hoverboards, 10},
    {WheelPrize::Pays::boxes, 3},
    {WheelPrize::Pays::cards, 1},
    {WheelPrize::Pays::coins, 1000},
    {WheelPrize::Pays::boxes, 1},
    {WheelPrize::Pays::hoverboards, 5},
    {WheelPrize::Pays::coins, 5000},
}};

// A range one wide is a fixed amount: {5000, 5001} can only give 5000. Rows are found by the index
// that PayCard casts to CardPrize, so both must keep the same order.
struct CardRange {
    int least, above;  ///< Drawn in [least, above).
};
constexpr std::array<CardRange, kCardPrizes> kCardRanges{
    {{15, 19}, {5, 11}, {1, 4}, {3, 8}, {5000, 5001}, {10000, 10001}, {15000, 15001}}};

struct BoxBand {
    BoxPrize kind;
    int below;          ///< Rolls below this (and above the previous band) give this kind.
    int belowWithBike;  ///< The same where hover-bikes are allowed.
};
// Limits must not fall from one band to the next. Without hover-bikes, head starts have an empty
// band (85 to 85) and are not drawn; with them, coins and hoverboards give up 10 and 5 rolls to
// make 15 for head starts.
constexpr std::array<BoxBand, 5> kBoxBands{{{BoxPrize::coins, 45, 35},
                                            {BoxPrize::keys, 65, 55},
                                            {BoxPrize::hoverboards, 85, 70},
                                            {BoxPrize::headStarts, 85, 85},
                                            {BoxPrize::scoreBoosters, 100, 100}}};

}  // namespace

// Pays the prize at once, or for boxes and cards only raises the number waiting and names the page
// to go to. Code 4 adds 2500 coins; a code outside the table pays nothing.
WheelHandOver PayWheelPrize(int code) {
    if (code < 0 || code >= kWheelPrizes) return WheelHandOver::none;
    const WheelPrize prize = kWheel[static_cast<size_t>(code)];
    switch (prize.pays) {
        case WheelPrize::Pays::boosters:
            AddCappedAt(Modules::totalScoreBooster, prize.amount, Modules::maxScorebooster, Modules::SaveScoreBooster);
            break;
        case WheelPrize::Pays::keys:
            Add(Modules::totalKey, prize.amount, Modules::SaveKey);
            break;
        case WheelPrize::Pays::hoverboards:  // the wheel's boards are not capped
            Add(Modules::totalSkis, prize.amount, Modules::SaveSkis);
            break;
        case WheelPrize::Pays::coins:
            Add(Modules::totalCoin, prize.amount, Modules::SaveCoin);
            break;
        case WheelPrize::Pays::boxes:
            Modules::totalMysteryBox = AddSaturated(Modules::totalMysteryBox, prize.amount);
            return WheelHandOver::mysteryBox;
        case WheelPrize::Pays::cards:
            Modules::totalScratchCard = AddSaturated(Modules::totalScratchCard, prize.amount);
            return WheelHandOver::scratchCard;
    }
    return WheelHandOver::none;
}

// A tap gives 1 turn, half a second 3 (2.5 rounds to 2, plus 1) and a full second 6. The clamp
// also covers negative holds.
int WheelTurns(float seconds) {
    const float hold = std::clamp(seconds, 0.0f, kWheelLongestHold);
    return RoundHalfEven(hold * kTurnsPerHoldSecond) + 1;
}

float WheelSpinSeconds(int turns) { return kSecondsPerTurn * static_cast<float>(turns); }

// Three turns to sector 4 at 30 degrees each give 1080 + 120 = 1200.
float WheelStopAngle(int turns, int anglePerItem, int sector) {
    return kFullTurn * static_cast<float>(turns) + static_cast<float>(anglePerItem * sector);
}

// Undoes WheelStopAngle: 1200 leaves 120 after whole turns, and 120 / 30 is sector 4. Rounding to
// the nearest centres each sector on its stop angle.
int SectorUnderPointer(float angle, int anglePerItem, int sectors) {
    if (anglePerItem <= 0 || sectors <= 0) return 0;
    const int nearest = RoundHalfEven(std::fmod(angle, kFullTurn) / static_cast<float>(anglePerItem));
    // Wraps both ends: 350 degrees rounds to 12 and becomes sector 0, while -30 gives -1 and
    // becomes 11 of 12.
    return ((nearest % sectors) + sectors) % sectors;
}

// Range includes its upper end, hence the -1: index 1 draws 5 to 10. An unknown index gives 0.
int DrawCardAmount(int index) {
    if (index < 0 || index >= kCardPrizes) return 0;
    const CardRange range = kCardRanges[static_cast<size_t>(index)];
    return engine::Clock::Range(range.least, range.above - 1);
}

// Expects the amount drawn for the same index. Hoverboards and score boosters are capped, the rest
// are not, and an index outside the enum pays nothing.
void PayCard(int index, int amount) {
    switch (static_cast<CardPrize>(index)) {
        case CardPrize::hoverboards:
            return AddCappedAt(Modules::totalSkis, amount, Modules::maxHoverboard, Modules::SaveSkis);
        case CardPrize::keys:
            return Add(Modules::totalKey, amount, Modules::SaveKey);
        case CardPrize::wheelSpins:
            return Add(Modules::totalWheelSpin, amount, Modules::SaveSpinWheel);
        case CardPrize::scoreBoosters:
            return AddCappedAt(Modules::totalScoreBooster, amount, Modules::maxScorebooster, Modules::SaveScoreBooster);
        case CardPrize::coins5000:
        case CardPrize::coins10000:
        case CardPrize::coins15000:
            return Add(Modules::totalCoin, amount, Modules::SaveCoin);
        case CardPrize::count:
            break;
    }
}

// Compares whole percents, so with a limit of 80 a share of 0.804 rounds to 80 and is not enough,
// while 0.81 is.
bool CardScratchedEnough(float erasedFraction) { return RoundHalfEven(erasedFraction * 100) > kCardPaysAbovePercent; }

// The first band above the roll wins: 80 gives hoverboards without hover-bikes but head starts
// with them. Rolls of 100 or more fall through to score boosters.
BoxPrize BoxPrizeFor(int roll, bool allowHoverbike) {
    for (const BoxBand& band : kBoxBands)
        if (roll < (allowHoverbike ? band.belowWithBike : band.below)) return band.kind;
    return BoxPrize::scoreBoosters;
}

// Only coins get the second rounding by RoundRewardCoins; other kinds keep the nearest whole
// number.
int BoxAmount(BoxPrize kind, float drawn) {
    const int amount = RoundHalfEven(drawn);
    return kind == BoxPrize::coins ? RoundRewardCoins(amount) : amount;
}

// Coins and keys are added without a cap, the other three up to their own; each case saves the
// total it changes.
void PayBox(BoxPrize kind, int amount) {
    switch (kind) {
        case BoxPrize::coins:
            return Add(Modules::totalCoin, amount, Modules::SaveCoin);
        case BoxPrize::keys:
            return Add(Modules::totalKey, amount, Modules::SaveKey);
        case BoxPrize::hoverboards:
            return AddCappedAt(Modules::totalSkis, amount, Modules::maxHoverboard, Modules::SaveSkis);
        case BoxPrize::headStarts:
            return AddCappedAt(Modules::totalHeadStart, amount, Modules::maxHeadstart, Modules::SaveHeadStart);
        case BoxPrize::scoreBoosters:
            return AddCappedAt(Modules::totalScoreBooster, amount, Modules::maxScorebooster, Modules::SaveScoreBooster);
    }
}

}  // namespace quorvane
