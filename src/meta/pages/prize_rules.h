#pragma once
/// The prizes of the wheel, the scratch card and the mystery box, as rules without a scene: what each prize code
/// pays, how the wheel's hold turns into turns and a stopping angle, and the weighted draw of a box. Every total
/// is a field of `Modules`, saved at once by its save operation. Main thread only.
#include <string>

namespace quorvane {

// --- the wheel ---------------------------------------------------------------------------------------------------

inline constexpr int kWheelPrizes = 12;
/// Longest hold that still adds turns, in seconds; a hold of this long gives the most turns.
inline constexpr float kWheelLongestHold = 1;

/// What the page does after paying a wheel prize.
enum class WheelHandOver { none, mysteryBox, scratchCard };
/// Pays wheel prize `code` (0..11); another code pays nothing.
WheelHandOver PayWheelPrize(int code);
/// Full turns for a hold of `seconds`: 1 for a tap, 6 for a hold of a second or more.
int WheelTurns(float seconds);
/// Seconds a spin of `turns` full turns runs.
float WheelSpinSeconds(int turns);
/// The absolute angle the wheel stops at for a drawn sector, whatever angle it started from.
float WheelStopAngle(int turns, int anglePerItem, int sector);
/// The sector under the pointer at a disc angle (degrees, any sign), for `sectors` sectors of `anglePerItem`.
int SectorUnderPointer(float angle, int anglePerItem, int sectors);

// --- the scratch card ------------------------------------------------------------------------------------------

/// The card's prizes, in the card's own order.
enum class CardPrize { hoverboards, keys, wheelSpins, scoreBoosters, coins5000, coins10000, coins15000, count };
inline constexpr int kCardPrizes = static_cast<int>(CardPrize::count);
/// The amount a card of prize `index` shows and pays, drawn afresh.
int DrawCardAmount(int index);
/// Pays a card; an index outside the prizes pays nothing.
void PayCard(int index, int amount);
/// Share of the cover that must be gone, in whole percent, before the card pays (more than this).
inline constexpr int kCardPaysAbovePercent = 80;
/// True when an erased fraction pays the card: its percentage, rounded half to even, above 80.
bool CardScratchedEnough(float erasedFraction);

// --- the mystery box -------------------------------------------------------------------------------------------

enum class BoxPrize { coins, keys, hoverboards, headStarts, scoreBoosters };
/// The kind for a roll `r` in 0..99; head starts only where hover-bikes are allowed.
BoxPrize BoxPrizeFor(int roll, bool allowHoverbike);
/// The amount for a draw in [least, most]: rounded half to even; coins to whole hundreds, at least 100.
int BoxAmount(BoxPrize kind, float drawn);
/// Pays a box prize, with the caps of hoverboards, head starts and boosters.
void PayBox(BoxPrize kind, int amount);

}  // namespace quorvane
