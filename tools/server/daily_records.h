#pragma once
/// The daily mission and challenge records: the checks that say whether the game can play a record, and the
/// stand-in server's choice of the day's two records.
///
/// A mission record is "a;b;item;count;rewardKind;rewardAmount" and a challenge record "a;b;WORD;rewardKind;min,max";
/// the game compares "a" and "b" only as part of the whole text, so the server puts the day there and a record
/// changes each day. The game reads numbers digit by digit with no sign and no check, so a playable record holds
/// nothing but digits where numbers go and nothing after its last field, not even a line break.
#include <string>
#include <string_view>

namespace quorvane {

/// What the main scene offers the daily goals.
struct DailyGoalLimits {
    int missionItemKinds = 0;  ///< Entries of the mission item list; a record's item indexes it.
    std::string_view letters;  ///< The challenge letters that have a pickup model, one character each.
};

inline constexpr int kMissionRecordFields = 6;
inline constexpr int kChallengeRecordFields = 5;
inline constexpr int kRewardKinds = 7;  ///< Coins, keys, hoverboards, head starts, boosters, spins, scratch cards.

/// Why the game could not play this mission record, in a few words; empty when it can.
std::string MissionRecordFault(std::string_view record, const DailyGoalLimits& limits);
/// The same for a challenge record.
std::string ChallengeRecordFault(std::string_view record, const DailyGoalLimits& limits);

namespace server {

/// The mission item kinds and letters that the main scene lists; the records below stay inside them.
inline constexpr DailyGoalLimits kSceneGoalLimits{3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

/// The day's records; `day` is the UTC date as 20260105. The same day always gives the same records.
std::string DailyMission(int day);
std::string DailyChallenge(int day);

}  // namespace server
}  // namespace quorvane
