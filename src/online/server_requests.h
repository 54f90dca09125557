#pragma once
/// Every request the game sends to its server, built field by field in the order the server reads them. Each
/// builder takes the address and the values it sends and touches nothing else, so a request can be checked
/// without a scene; `CurrentPlayer` gathers the player's values from the global state.
#include <cstdint>
#include <string>

#include "online/server_request.h"

namespace quorvane {

/// Server tables named by the form field "table".
namespace servertable {
inline constexpr const char* kUsers = "useKestavo";
inline constexpr const char* kWeeklyReward = "WeeklyReward";
inline constexpr const char* kMissions = "MissionsVorn";
inline constexpr const char* kChallenge = "ChallengeVorn";
}  // namespace servertable

/// What a score post says about the player.
struct PlayerRecord {
    std::string device;    ///< The device identifier, "Null" for none.
    std::string name;      ///< The board name (the no-name text when the player has none).
    std::string avatar;    ///< The avatar link; empty is sent as "Null".
    float score = 0;       ///< All-time best.
    float boardScore = 0;  ///< The week's best, or the contest best for the contest post.
    std::string country;   ///< The stored code; empty is sent as "Null".
};

/// A score as the server takes it: rounded to the nearest integer, halves to even.
std::string RoundedScore(float score);

/// The player's record from the global state and the saved country code; `boardScore` is the week's best.
PlayerRecord CurrentPlayer();
/// The saved country code, or "Null" when none reads back.
std::string StoredCountryCode();
/// The device identifier as the server knows it.
std::string DeviceIdentifier();

ServerRequest ScorePost(const std::string& url, const PlayerRecord& player);
/// The contest post: as the score post, with "scoreDoge" in the place of "scoreWeek".
ServerRequest ContestScorePost(const std::string& url, const PlayerRecord& player);
ServerRequest WorldBoardRequest(const std::string& url, const std::string& limit);
ServerRequest CountryBoardRequest(const std::string& url, const std::string& limit, const std::string& country);
ServerRequest ContestBoardRequest(const std::string& url, const std::string& limit);

/// The all-time score bands of the tier page, best first.
enum class ScoreBand { Legendary, Diamond, Gold, Silver };
/// One band's board; the top band sends no upper bound.
ServerRequest BandBoardRequest(const std::string& url, const std::string& limit, ScoreBand band);

ServerRequest WeeklyTopRequest(const std::string& url, const std::string& device);
/// The top-three update: "table", then each of "week", "idtoper" and "sttoper" that is not empty.
ServerRequest TopUpdateRequest(const std::string& url, const std::string& week, const std::string& ids,
                               const std::string& flags);
ServerRequest LikeRequest(const std::string& url, const std::string& userId, bool add);
ServerRequest MissionRequest(const std::string& url);
ServerRequest ChallengeRequest(const std::string& url);
ServerRequest StoreLinkRequest(const std::string& url, const std::string& index);
/// The loading screen waits for this one: a server that never answers holds the start up by this much at most.
inline constexpr std::chrono::milliseconds kBundleVersionTimeout{5'000};
ServerRequest BundleVersionRequest(const std::string& url);

}  // namespace quorvane
