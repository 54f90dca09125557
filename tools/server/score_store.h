#pragma once
/// The server's rows, in one SQLite file: players, their best scores per week and board, their likes, and the
/// claim flags of every closed week. Owned by the server for its whole run; not thread-safe, the server
/// serialises requests on it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replies.h"
#include "sqlite_db.h"

namespace quorvane::server {

/// The weekly boards. The world and country boards share the week scores; the contest keeps its own.
enum class Board { week, contest };

/// What a score post says about its player, already cleaned.
struct PostedPlayer {
    std::string device;  ///< The game's device identifier: the key of the row.
    std::string name;
    std::string avatar;
    std::string country;
    int64_t best = 0;
};

class ScoreStore {
public:
    explicit ScoreStore(const std::filesystem::path& file);

    /// Creates or updates the player (name, avatar and country as posted; the best only ever rises) and raises
    /// their score on `board` for `week` to `score` if that is higher. Returns the player's server id.
    int64_t PostScore(const PostedPlayer& player, Board board, int week, int64_t score);

    /// Best first, ties by who came first; only players with a score above 0 on that board and week.
    std::vector<BoardLine> WeeklyBoard(Board board, int week, const std::optional<std::string>& country, int limit);
    /// Players whose all-time best lies in [min, max) (no upper end without `max`), best first.
    std::vector<BoardLine> AllTimeBand(int64_t min, std::optional<int64_t> max, int limit);

    /// Adds `delta` to the likes of the player (never below 0); false when there is no such player.
    bool AddLike(std::string_view serverId, int delta);

    std::optional<std::string> ServerIdOf(std::string_view device);

    /// The latest week before `currentWeek` in which anyone scored: the week whose top three is paid now.
    std::optional<int> LastClosedWeek(int currentWeek);
    /// Server ids of the week's places 1 to 3 on the world board, "-1" for an empty place.
    std::array<std::string, kPlaces> TopThree(int week);
    std::array<bool, kPlaces> Claims(int week);
    /// Marks the places whose flag is set; a place once claimed stays claimed.
    void AddClaims(int week, const std::array<bool, kPlaces>& claimed);

private:
    Database db;
};

}  // namespace quorvane::server
