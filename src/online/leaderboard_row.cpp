/*
 * Turns raw server replies into typed values and drops what does not fit. ParseBoard takes a reply
 * through IsNoData, ReplyLines and ParseLeaderboardRow, which cuts a line with SplitFields, reads
 * its numbers strictly and passes the name through CleanText. The weekly, daily and version
 * readers reuse these helpers. The functions keep no state, and the split results are views into
 * the caller's text, so that text must outlive them; the parsed records own copies.
 */
#include "online/leaderboard_row.h"

#include <charconv>

namespace quorvane {
namespace {

/// A whole decimal integer, optionally negative; nothing for anything else (spaces, a fraction, an overflow).
std::optional<int64_t> ReadInteger(std::string_view text, bool allowNegative) {
    if (text.empty() || (!allowNegative && text.front() == '-')) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "12.5"
    // would read as 12 without the check that the end was reached.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The length of the UTF-8 sequence starting at `text[at]`, or 0 when it is not a valid one.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3Fu);
    }
    // Indexed by the sequence length: the smallest code point that needs that many bytes. The
    // bytes C0 AF decode to 0x2F, below the 0x80 of length 2, so this longer spelling of "/" is
    // refused.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = codePoint < kSmallest[length];
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

}  // namespace

bool IsNoData(std::string_view reply) { return reply.empty() || reply == kReplyNoData; }

// n separators give n + 1 parts, so "a;;b" gives "a", "" and "b", and an empty text gives one
// empty part, not none.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string_view> ReplyLines(std::string_view reply) {
    while (!reply.empty() && reply.back() == '\n') reply.remove_suffix(1);
    return SplitFields(reply, '\n');
}

std::string CleanText(std::string_view text, size_t maxChars) {
    std::string clean;
    size_t chars = 0;
    // Counts sequences, not bytes: 32 characters may take up to 128 bytes. An invalid byte counts
    // as one character and moves on by one byte, so decoding picks up again at the next byte.
    for (size_t at = 0; at < text.size() && chars < maxChars; ++chars) {
        const size_t length = Utf8SequenceLength(text, at);
        const bool control = length == 1 && (static_cast<unsigned char>(text[at]) < 0x20 || text[at] == 0x7F);
        if (length == 0 || control) {
            clean += '?';
            at += 1;
            continue;
        }
        clean.append(text.substr(at, length));
        at += length;
    }
    return clean;
}

std::optional<LeaderboardRow> ParseLeaderboardRow(std::string_view line, int lineNumber) {
    // Left in place, the "\r" of a "\r\n" ending would become part of the country, the last
    // column.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto columns = SplitFields(line, ';');
    if (columns.size() != LeaderboardRow::kColumns) return std::nullopt;
    const auto best = ReadInteger(columns[2], true);
    const auto board = ReadInteger(columns[3], true);
    const auto week = ReadInteger(columns[4], false);
    const auto left = ReadInteger(columns[5], false);
    const auto likes = ReadInteger(columns[7], false);
    if (!best || !board || !week || !left || !likes) return std::nullopt;

    LeaderboardRow row;
    row.name = CleanText(columns[0], LeaderboardRow::kMaxNameChars);
    row.avatar = std::string(columns[1]);
    row.bestScore = *best;
    row.boardScore = *board;
    row.weekNumber = *week;
    row.secondsLeft = *left;
    row.userId = std::string(columns[6]);
    row.likes = *likes;
    row.country = std::string(columns[8]);
    row.line = lineNumber;
    return row;
}

std::vector<LeaderboardRow> ParseBoard(std::string_view reply) {
    std::vector<LeaderboardRow> rows;
    if (IsNoData(reply)) return rows;
    const auto lines = ReplyLines(reply);
    for (size_t number = 0; number < lines.size(); ++number) {
        if (lines[number].empty()) continue;
        if (auto row = ParseLeaderboardRow(lines[number], static_cast<int>(number))) rows.push_back(std::move(*row));
    }
    return rows;
}

std::optional<WeeklyTopRecord> ParseWeeklyTop(std::string_view reply) {
    if (IsNoData(reply)) return std::nullopt;
    std::optional<WeeklyTopRecord> record;
    for (std::string_view line : ReplyLines(reply)) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto fields = SplitFields(line, ';');
        if (fields.size() != 4) continue;
        // A later match overwrites an earlier one, which makes the last line of four fields win.
        record = WeeklyTopRecord{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                                 std::string(fields[3])};
    }
    return record;
}

std::optional<std::vector<std::string>> ParseFixedRecord(std::string_view reply, size_t count) {
    if (IsNoData(reply)) return std::nullopt;
    const auto fields = SplitFields(reply, ';');
    if (fields.size() != count) return std::nullopt;
    return std::vector<std::string>(fields.begin(), fields.end());
}

int64_t ParseBundleVersion(std::string_view reply) {
    static constexpr std::string_view kPrefix = "version: ";
    if (reply.find("version") == std::string_view::npos) return 0;
    std::string text(reply);
    // Takes out each occurrence of the prefix; each pass shortens the text, so the loop ends.
    // "version: 12" leaves "12" and gives 12, while "version: 12b" fails the strict read and gives
    // 0.
    for (size_t at; (at = text.find(kPrefix)) != std::string::npos;) text.erase(at, kPrefix.size());
    return ReadInteger(text, false).value_or(0);
}

}  // namespace quorvane
