#pragma once
/// The text forms of saved values, as plain functions: digit checks, lists, resume points, number records and
/// local dates. Nothing here touches the store.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"

namespace quorvane {

/// True when `text` is one or more decimal digits. Text from outside the game is checked with this before it
/// is parsed.
bool IsDigits(std::string_view text);

/// A saved list: the entries split on ";", empty pieces kept, in order; the empty text is the empty list.
std::vector<std::string> SplitList(std::string_view text);
std::string JoinList(const std::vector<std::string>& list);

/// A point of the resume position: value x 1000 rounded (halves to even), with a leading "-" when negative.
std::string FormatPoint(float value);
/// Reading drops every "-", parses the digits, divides by 1000 and negates when the text began with "-";
/// text that is not such a number reads as 0.
float ParsePoint(std::string_view text);

/// The first `count` whole numbers of a record joined by ";"; nothing when it has fewer fields or one of them is
/// not digits.
std::optional<std::vector<int>> ParseIntRecord(std::string_view text, size_t count);
std::string FormatIntRecord(const std::vector<int>& values);

/// A local date and time by its calendar parts.
struct DateParts {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    std::array<int*, 6> Fields() { return {&year, &month, &day, &hour, &minute, &second}; }
    bool SameDay(const DateParts& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
};

DateParts LocalParts(engine::SystemTime time);
/// True when the parts name a real moment: a calendar date of the years 1 to 9999 and a time of day.
bool IsRealDate(const DateParts& parts);
/// The moment the parts name in local time; nothing when they form no date.
std::optional<engine::SystemTime> LocalTime(const DateParts& parts);

}  // namespace quorvane
