#pragma once
/// The daily mission and letter challenge as rules without a scene: reading and checking the server's records,
/// loading the record in play into the run's counters, and the in-run panels. A mission record is
/// "a;b;item;count;rewardKind;rewardAmount", a challenge record "a;b;WORD;rewardKind;min,max"; "a" and "b" are only
/// compared as part of the whole text.
///
/// A record is trimmed of surrounding blanks and line ends and taken only when the game can play it: numbers in
/// digits, an item the scene has, a count above 0, a reward kind 0..6, a word whose every letter has a pickup, and
/// a reward range whose least is not above its most. Anything else, fetched or stored, counts as no record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct MissionRecord {
    std::string text;  ///< The whole record, trimmed.
    int item = 0, count = 0, rewardKind = 0, rewardAmount = 0;
};

struct ChallengeRecord {
    std::string text;
    std::vector<std::string> letters;  ///< One character each.
    int rewardKind = 0, least = 0, most = 0;
};

/// What the scene offers: mission item kinds and the challenge letters that have a model.
struct GoalLimits {
    int missionItems = 0;
    std::vector<std::string> letters;
};
/// The limits of the published lists (`Modules::listMissions`, `listChallenge`).
GoalLimits SceneGoalLimits();

std::optional<MissionRecord> ParseMission(std::string_view text, const GoalLimits& limits);
std::optional<ChallengeRecord> ParseChallenge(std::string_view text, const GoalLimits& limits);

/// A fetched reply is offered when it is a playable record and either a new day has begun or it is not the
/// record last completed. Returns the trimmed record text, or nothing.
std::optional<std::string> OfferedMission(std::string_view reply, bool newDay, const std::string& lastCompleted,
                                          const GoalLimits& limits);
std::optional<std::string> OfferedChallenge(std::string_view reply, bool newDay, const std::string& lastCompleted,
                                            const GoalLimits& limits);

/// Drops a stored record in play that the game cannot play (tampered, or naming an item the scene lacks).
void CheckStoredGoals();

// `Modules` operations.
/// The record in play into the run's counters; nothing without one. The challenge's reward is drawn anew.
void ResetMissions();
void ResetChallenge();
/// The in-run panels: the mission's icon and count, the challenge's letters (taken ones yellow).
void UpdateValueMissions();
void UpdateValueChallenge();

}  // namespace quorvane
