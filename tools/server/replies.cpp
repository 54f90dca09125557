/*
 * Turns rows into the reply texts and posted text into values that fit those texts. The cleaners
 * replace or refuse ";" and control characters, and FormatBoard relies on that, since it joins
 * fields without escaping anything. The parsers accept a text whole or not at all, while the
 * cleaners always give back something printable, with a placeholder for what they can't use.
 * Nothing here keeps state between calls.
 */
#include "replies.h"

#include <fmt/format.h>

namespace quorvane::server {

namespace {

constexpr size_t kMaxNameCharacters = 24;
constexpr size_t kMaxAvatarBytes = 512;
// The largest number of 18 digits is below 10^18 and an int64_t holds a little over 9 * 10^18, so
// ParseCount can't overflow and needs no check in its loop.
constexpr size_t kMaxCountDigits = 18;
constexpr size_t kCountryLetters = 2;

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }
// In UTF-8 every byte after the first of a character has the form 10xxxxxx.
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

// The week's number and seconds left are repeated on each line, so an empty board carries neither.
std::string FormatBoard(const std::vector<BoardLine>& lines, const CalendarWeek& week) {
    if (lines.empty()) return kNoData;
    std::string reply;
    for (const BoardLine& l : lines) {
        if (!reply.empty()) reply += '\n';
        reply += fmt::format("{};{};{};{};{};{};{};{};{}", l.name, l.avatar, l.best, l.boardScore, week.number,
                             week.secondsLeft, l.serverId, l.likes, l.country);
    }
    return reply;
}

std::string FormatWeeklyTop(const WeeklyTop& top) {
    const auto flag = [&](int place) { return top.claimed[static_cast<size_t>(place)] ? '1' : '0'; };
    return fmt::format("{};{},{},{};{},{},{};{}", top.week, top.ids[0], top.ids[1], top.ids[2], flag(0), flag(1),
                       flag(2), top.askerId);
}

std::optional<std::array<bool, kPlaces>> ParseClaimFlags(std::string_view text) {
    constexpr size_t kLength = 2 * kPlaces - 1;  // "1,0,0"
    if (text.size() != kLength) return std::nullopt;
    std::array<bool, kPlaces> flags{};
    for (size_t i = 0; i < kLength; ++i) {
        const char c = text[i];
        // Odd positions hold commas and even ones flags, so i / 2 is the place: in "1,0,1"
        // position 4 sets flags[2].
        if (i % 2 == 1) {
            if (c != ',') return std::nullopt;
            continue;
        }
        if (c != '0' && c != '1') return std::nullopt;
        flags[i / 2] = c == '1';
    }
    return flags;
}

std::optional<int64_t> ParseCount(std::string_view text) {
    // The empty text is refused here, as the loop would otherwise return 0 for it. A sign is
    // refused below as a non-digit, so no result is negative.
    if (text.empty() || text.size() > kMaxCountDigits) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Counts characters by their first bytes and stops at the first byte of the 25th, so a name of
// multi-byte letters is never cut inside a letter. Trimming comes last because replaced characters
// turn into spaces: ";Ann;" becomes " Ann " and then "Ann".
std::string CleanName(std::string_view posted) {
    std::string name;
    size_t characters = 0;
    for (char ch : posted) {
        const auto c = static_cast<unsigned char>(ch);
        if (!IsContinuationByte(c)) {
            if (characters == kMaxNameCharacters) break;
            ++characters;
        }
        name += (ch == ';' || IsControl(c)) ? ' ' : ch;
    }
    const std::string_view trimmed = Trim(name);
    return trimmed.empty() ? "-" : std::string(trimmed);
}

std::string CleanAvatar(std::string_view posted) {
    const bool web = posted.starts_with("http://") || posted.starts_with("https://");
    // A link that is too long is dropped whole, since a shortened one would point elsewhere.
    if (!web || posted.size() > kMaxAvatarBytes) return kNone;
    for (char ch : posted) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == ';' || ch == ' ' || IsControl(c)) return kNone;
    }
    return std::string(posted);
}

std::string CleanCountry(std::string_view posted) {
    if (posted.size() != kCountryLetters) return kNone;
    std::string code;
    for (char c : posted) {
        // Letters are raised by hand, independent of the locale: "de" gives "DE", while "d1" gives
        // "Null".
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return kNone;
        code += c;
    }
    return code;
}

}  // namespace quorvane::server
