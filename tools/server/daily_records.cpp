#include "daily_records.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

namespace {

// Longer numbers would overflow the game's 32-bit reading.
constexpr size_t kMaxDigits = 9;

std::vector<std::string_view> SplitFields(std::string_view record, char separator) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t end = record.find(separator, start);
        fields.push_back(record.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::optional<int> Digits(std::string_view field) {
    if (field.empty() || field.size() > kMaxDigits) return std::nullopt;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

/// Checks a numeric field against [low, high); names the field in the fault.
std::string NumberFault(std::string_view field, const char* what, int low, int high) {
    const auto value = Digits(field);
    if (!value) return fmt::format("{} \"{}\" is not a number in digits", what, field);
    if (*value < low || *value >= high) return fmt::format("{} {} is outside {}..{}", what, *value, low, high - 1);
    return "";
}

std::string FieldCountFault(size_t found, int wanted) {
    if (found == static_cast<size_t>(wanted)) return "";
    return fmt::format("{} fields where {} are read", found, wanted);
}

constexpr int kNoLimit = 1'000'000'000;

}  // namespace

std::string MissionRecordFault(std::string_view record, const DailyGoalLimits& limits) {
    const auto f = SplitFields(record, ';');
    if (auto fault = FieldCountFault(f.size(), kMissionRecordFields); !fault.empty()) return fault;
    const struct {
        std::string_view field;
        const char* what;
        int low, high;
    } numbers[] = {{f[2], "item", 0, limits.missionItemKinds},
                   {f[3], "count", 1, kNoLimit},
                   {f[4], "reward kind", 0, kRewardKinds},
                   {f[5], "reward amount", 1, kNoLimit}};
    for (const auto& n : numbers)
        if (auto fault = NumberFault(n.field, n.what, n.low, n.high); !fault.empty()) return fault;
    return "";
}

std::string ChallengeRecordFault(std::string_view record, const DailyGoalLimits& limits) {
    const auto f = SplitFields(record, ';');
    if (auto fault = FieldCountFault(f.size(), kChallengeRecordFields); !fault.empty()) return fault;
    const std::string_view word = f[2];
    if (word.empty()) return "the word is empty";
    for (char c : word)
        if (limits.letters.find(c) == std::string_view::npos)
            return fmt::format("the letter '{}' of \"{}\" has no pickup", c, word);
    if (auto fault = NumberFault(f[3], "reward kind", 0, kRewardKinds); !fault.empty()) return fault;
    const auto range = SplitFields(f[4], ',');
    if (range.size() != 2) return fmt::format("reward range \"{}\" is not min,max", f[4]);
    if (auto fault = NumberFault(range[0], "reward minimum", 1, kNoLimit); !fault.empty()) return fault;
    if (auto fault = NumberFault(range[1], "reward maximum", 1, kNoLimit); !fault.empty()) return fault;
    // The amount is drawn from [min, max); equal ends pay exactly that amount.
    if (*Digits(range[1]) < *Digits(range[0])) return fmt::format("reward range \"{}\" runs backwards", f[4]);
    return "";
}

namespace server {

namespace {

/// A well-mixed number from the day, so that neighbouring days differ in every choice.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

template <class T, size_t N>
const T& Pick(const std::array<T, N>& table, uint64_t roll) {
    return table[roll % N];
}

struct MissionReward {
    int kind;
    int amount;
};
// Scratch cards are left out: the game does not keep them across a restart.
constexpr std::array kMissionRewards{MissionReward{0, 500}, MissionReward{0, 1000}, MissionReward{0, 2000},
                                     MissionReward{1, 2},   MissionReward{2, 2},    MissionReward{3, 1},
                                     MissionReward{4, 1},   MissionReward{5, 1}};
constexpr std::array kMissionCounts{5, 8, 10, 12, 15, 20};

struct ChallengeReward {
    int kind;
    int min, max;
};
constexpr std::array kChallengeRewards{ChallengeReward{0, 500, 1500}, ChallengeReward{0, 1000, 3000},
                                       ChallengeReward{1, 1, 4}, ChallengeReward{2, 1, 4}, ChallengeReward{5, 1, 3}};
constexpr std::array<std::string_view, 12> kChallengeWords{"RUN",   "JUMP",  "COIN",  "DASH",  "ROLL",  "RAIL",
                                                           "TRAIN", "TRACK", "SKATE", "BOARD", "QUICK", "SPEED"};

// Distinct salts keep the mission's and the challenge's choices independent of each other.
constexpr uint64_t kMissionSalt = 1;
constexpr uint64_t kChallengeSalt = 2;
constexpr int kRecordVersion = 1;  // the second field: which rules made the record

}  // namespace

std::string DailyMission(int day) {
    const uint64_t seed = Mix(static_cast<uint64_t>(day) * 4 + kMissionSalt);
    const int item = static_cast<int>(Mix(seed) % static_cast<uint64_t>(kSceneGoalLimits.missionItemKinds));
    const int count = Pick(kMissionCounts, Mix(seed + 1));
    const MissionReward& reward = Pick(kMissionRewards, Mix(seed + 2));
    return fmt::format("{};{};{};{};{};{}", day, kRecordVersion, item, count, reward.kind, reward.amount);
}

std::string DailyChallenge(int day) {
    const uint64_t seed = Mix(static_cast<uint64_t>(day) * 4 + kChallengeSalt);
    const std::string_view word = Pick(kChallengeWords, Mix(seed));
    const ChallengeReward& reward = Pick(kChallengeRewards, Mix(seed + 1));
    return fmt::format("{};{};{};{};{},{}", day, kRecordVersion, word, reward.kind, reward.min, reward.max);
}

}  // namespace server
}  // namespace quorvane
