#pragma once
/// The texts the game reads: board lines, the weekly top record, and the cleaning of what players post so that
/// no field of theirs can break a line apart. Plain functions; the server and its tests call them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_week.h"

namespace quorvane::server {

/// Replies that carry no data. The game also reads the empty text as none.
inline constexpr const char* kNoData = "null";
inline constexpr const char* kDone = "Done";
/// "No value" in a board line or a posted field.
inline constexpr const char* kNone = "Null";

/// One player on a board, before it becomes a line.
struct BoardLine {
    std::string name;
    std::string avatar;  ///< A link, or "Null".
    int64_t best = 0;    ///< All-time best score.
    int64_t boardScore = 0;
    std::string serverId;
    int64_t likes = 0;
    std::string country;  ///< Two capital letters, or "Null".
};

/// Nine fields a line, ";" between them, lines joined by "\n"; "null" for an empty board.
std::string FormatBoard(const std::vector<BoardLine>& lines, const CalendarWeek& week);

inline constexpr int kPlaces = 3;

/// Last week's top three and their claim flags, as asked by one player.
struct WeeklyTop {
    std::string week = "-1";
    std::array<std::string, kPlaces> ids{"-1", "-1", "-1"};
    std::array<bool, kPlaces> claimed{};
    std::string askerId;
};

/// "week;id1,id2,id3;f1,f2,f3;askerId".
std::string FormatWeeklyTop(const WeeklyTop& top);

/// Three claim flags as posted, "1,0,0"; nothing unless it is exactly three of "0" or "1".
std::optional<std::array<bool, kPlaces>> ParseClaimFlags(std::string_view text);

/// A posted number: decimal digits only, at most 18 of them; nothing otherwise.
std::optional<int64_t> ParseCount(std::string_view text);

/// A display name that fits in a line: no ";" or control characters, trimmed, at most 24 characters; a blank
/// name becomes "-".
std::string CleanName(std::string_view posted);
/// An http(s) link without ";", spaces or control characters, else "Null".
std::string CleanAvatar(std::string_view posted);
/// Two letters as capitals, else "Null".
std::string CleanCountry(std::string_view posted);

}  // namespace quorvane::server
