#pragma once
/// Last week's top three and the reward of the player's place among them, paid exactly once.
///
/// The server keeps a claim flag per place; the game keeps two saved values of its own: the week whose claim it
/// made (saved before the claim goes out) and the week it paid (saved in the same write as the coins). So a claim
/// whose post failed is sent again without paying, and a claim made just before the game ended is paid at the
/// next start although the server already reads it as claimed.
#include <string>

#include "online/leaderboard_row.h"

namespace quorvane {

/// Saved keys (verified) of the claim and the payment.
inline constexpr const char* kKeyWeekRewardClaim = "WeekRewardClaim";
inline constexpr const char* kKeyWeekRewardPaid = "WeekRewardPaid";

/// What one weekly top record means for the player.
struct WeeklyClaim {
    int place = 0;           ///< Place 1..3 whose reward is to be paid now; 0 none.
    bool postClaim = false;  ///< Whether the server must be told; then `flags` are the flags to post.
    std::string flags;
};

/// The coins of a place: 250000, 150000, 50000; 0 for any other.
int WeeklyRewardCoins(int place);

/// The player's place is the first of places 1..3 (counted only where both lists have an entry) that holds
/// `record.ownId` and is either unclaimed or claimed by this game for that week (`claimedWeek`). It is paid
/// unless `paidWeek` is that week, and posted while the server still reads it unclaimed. An own id of "-1" or
/// empty, and a week of "-1" or empty, claim nothing.
WeeklyClaim DecideWeeklyClaim(const WeeklyTopRecord& record, const std::string& claimedWeek,
                              const std::string& paidWeek);

/// Handles a weekly top reply: stores the record in the global state, decides the claim, saves the claimed week
/// and sets `typeWeekReward`. Returns the claim (its flags are the new `statusGetReward`); nothing happens for
/// no data.
WeeklyClaim TakeWeeklyTop(std::string_view reply);

/// Pays `typeWeekReward` once: adds its coins to `totalCoin` and saves them together with the paid week, then
/// clears `typeWeekReward`. Returns the coins paid (0 when there was nothing to pay). For the main page's
/// per-frame driver, which then shows the reward.
int PayWeeklyReward();

}  // namespace quorvane
