#pragma once
/// The free rewards paid for rewarded videos, as rules without a scene: the two cooldown boxes (free keys, free
/// hoverboards), the video payouts, and the free-stuff page's payouts. The boxes' panels call these from their
/// buttons and their once-a-second update; every payout runs only when the video was watched to the end.
///
/// Each box keeps the moment of its last free reward in the plain store as six local-time numbers under its prefix
/// ("GetKey", "GetSkis") followed by "Year" .. "Second", and beside them the zone offset the stamp was taken in
/// ("Zone", minutes east of UTC). The offset makes the stamp one fixed moment, so moving to another time zone or
/// into or out of daylight saving time does not look like a clock set back; only a real set-back does.
///
/// Static state, main thread only.
#include <string>

#include "engine/core/clock.h"

namespace quorvane {

enum class FreeBox { keys, hoverboards };

/// The store prefix of a box's stamp.
const char* StampPrefix(FreeBox box);
/// Stamps a box's clock with the present moment and its zone offset. Boxes stamp through this, never through
/// `Modules::SaveNewDateTime` alone, which would leave a stale offset beside the new moment.
void StampFreeReward(FreeBox box);
/// The moment of a box's last free reward. A stamp without a zone offset is read in the present zone.
engine::SystemTime FreeRewardStamp(FreeBox box);
/// Called once at start-up, after the saved game is loaded: a box that was never stamped is stamped now (the first
/// launch, so the first free reward is ready one cooldown later), and a stamp without a zone offset gets the offset
/// its moment has in the present zone, so that later zone changes leave it where it is.
void PrepareFreeRewardClocks();

/// One update of a cooldown box.
struct CooldownReading {
    double elapsed = 0;         ///< Seconds since the stamp.
    float fill = 0;             ///< 0..1, how much of the cooldown has passed.
    bool allowClick = false;    ///< The cooldown ran out: the video may be used.
    bool clockSetBack = false;  ///< The stamp lies in the future: the device clock was set back.
};
CooldownReading ReadCooldown(FreeBox box, int secondsCooldown);
/// The penalty for a clock set back behind the stamp: the box's whole currency is 0 and saved, the clock stamped
/// again. Returns the new total for the main page's count.
int PunishClockSetBack(FreeBox box);

/// The payout of a box's video or of the main page's key video, by `Modules::itemBonusViewAds`: "Skis" pays a
/// random count of `numberSkisBonus` hoverboards (capped), "Key" one of `numberKeyBonus` keys; anything else
/// nothing.
void RewardKeysSkis();

// The free-stuff page's payouts. None is capped.
/// 1000 coins; returns the new coin total for the page's count-up.
int HandleRewardCoins();
/// 5 keys; returns the new key total.
int HandleRewardKey();
/// 3 hoverboards while `itemBonusViewAds` is still "Skis".
void RewardHoverBoards();
/// 4 score boosters.
void RewardScoreVoards();
/// One mystery box, opened after the next run. It is not saved, but it waits through resets to the menu until a
/// run has been played.
void RewardBox();

/// The per-run reset's part for the free boxes: after a reset without a run in between, the free boxes won since
/// are put back into `totalMysteryBox`; after a run, the after-run pages have had them. Call after the reset has
/// cleared `totalMysteryBox`, with whether a run was played since the previous reset.
void KeepFreeBoxesOverReset(bool runPlayed);
/// Free boxes still waiting for a run.
int FreeBoxesWaiting();

}  // namespace quorvane
