#pragma once
/// Reading the game server's replies: the board lines (`LeaderboardRow`), the weekly top record and the fixed-size
/// daily records. Replies come from other players as much as from the server, so nothing here trusts them: a line
/// that is short, long or not numeric where it must be is skipped, names are cut and made valid UTF-8, and a reply
/// that was no success reads as no data before it gets here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// The two replies that mean "no data", compared with the whole reply before any trimming.
inline constexpr std::string_view kReplyNoData = "null";
/// The success answer of the posts.
inline constexpr std::string_view kReplyDone = "Done";
/// An avatar link or country code that stands for none.
inline constexpr std::string_view kNone = "Null";

/// One line of a board reply: nine columns separated by ";".
struct LeaderboardRow {
    static constexpr size_t kColumns = 9;
    static constexpr size_t kMaxNameChars = 32;  ///< Longer names are cut to this many characters.

    std::string name;         ///< Column 0, valid UTF-8, at most kMaxNameChars characters.
    std::string avatar;       ///< Column 1: a link, or "Null".
    int64_t bestScore = 0;    ///< Column 2: the all-time best.
    int64_t boardScore = 0;   ///< Column 3: the week's best, or the contest best on the contest board.
    int64_t weekNumber = 0;   ///< Column 4.
    int64_t secondsLeft = 0;  ///< Column 5: seconds left in the current week.
    std::string userId;       ///< Column 6: the player's server id.
    int64_t likes = 0;        ///< Column 7.
    std::string country;      ///< Column 8: two letters, or "Null".
    /// The number of the line in the reply, from 0; empty and skipped lines use up their numbers, so the rank
    /// shown is `line` + 1 and numbers may have gaps.
    int line = 0;
};

/// Whether a reply is one of the two "no data" answers.
bool IsNoData(std::string_view reply);

/// The reply without its trailing line breaks, split at every "\n"; empty lines stay as empty entries.
std::vector<std::string_view> ReplyLines(std::string_view reply);

/// Splits at every `separator`, keeping empty parts.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

/// One board line, or nothing when it is not nine well-formed columns.
std::optional<LeaderboardRow> ParseLeaderboardRow(std::string_view line, int lineNumber);

/// The rows of a board reply, in reply order. "null" and the empty reply give none, as do lines that are empty
/// or malformed; every line keeps its number.
std::vector<LeaderboardRow> ParseBoard(std::string_view reply);

/// The weekly top record: last week's top three, their claim flags and the asking player's own server id.
struct WeeklyTopRecord {
    std::string week = "-1";       ///< "-1": none.
    std::string ids = "-1,-1,-1";  ///< Server ids of places 1 to 3, joined by ",".
    std::string flags = "0,0,0";   ///< Their claim flags, "1" claimed, joined by ",".
    std::string ownId = "-1";      ///< The asking player's server id.
};

/// The record of a weekly-top reply: its last non-empty line of exactly four fields. Nothing for "null", the
/// empty reply or a reply without such a line.
std::optional<WeeklyTopRecord> ParseWeeklyTop(std::string_view reply);

/// A daily record: the whole reply split at ";" (no trimming), when it has exactly `count` fields.
std::optional<std::vector<std::string>> ParseFixedRecord(std::string_view reply, size_t count);

/// The bundle version in "version: N"; 0 for any other reply.
int64_t ParseBundleVersion(std::string_view reply);

/// `text` as valid UTF-8 of at most `maxChars` characters: invalid bytes and control characters become "?".
std::string CleanText(std::string_view text, size_t maxChars);

}  // namespace quorvane
