/*
 * Converts lists, resume points, number records and dates between their in-memory and saved text
 * forms. Records are built on the list functions, so a field that holds ";" would come back as
 * two. Readers check the digits before they parse, and answer bad text with 0 or with nothing.
 * Dates pass IsRealDate before mktime sees them.
 */
#include "state/saved_formats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/math.h"
#include "state/modules.h"

namespace quorvane {
namespace {

constexpr char kListSeparator = ';';
constexpr float kPointScale = 1000;
/// The largest point whose saved form still fits an int.
constexpr float kLargestPoint = 2147483.0f;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr int kTmYearBase = 1900;

}  // namespace

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> out;
    // Without this return the loop would give one empty entry. A text of "a;" still gives two: "a"
    // and "".
    if (text.empty()) return out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(kListSeparator, start);
        out.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

std::string JoinList(const std::vector<std::string>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out.push_back(kListSeparator);
        out += list[i];
    }
    return out;
}

std::string FormatPoint(float value) {
    // Clamping lets NaN through, and NaN has no whole number to round to.
    if (std::isnan(value)) value = 0;
    // At the limit, 2147483 x 1000 becomes 2147483008 as a float, still below the int maximum of
    // 2147483647.
    const float clamped = std::clamp(value, -kLargestPoint, kLargestPoint);
    return std::to_string(engine::RoundHalfEven(clamped * kPointScale));
}

float ParsePoint(std::string_view text) {
    std::string digits(text);
    std::erase(digits, '-');
    // The empty string of a refused read ends here as 0. A good text such as "-1500" has become
    // "1500", then 1.5, and is negated below.
    if (!IsDigits(digits)) return 0;
    const float value = static_cast<float>(Modules::IntParseFast(digits)) / kPointScale;
    return text.starts_with('-') ? -value : value;
}

std::optional<std::vector<int>> ParseIntRecord(std::string_view text, size_t count) {
    const auto fields = SplitList(text);
    // Extra fields are ignored: with a count of 3, "5;3;2024;9" gives 5, 3 and 2024, while "5;3"
    // gives nothing.
    if (fields.size() < count) return std::nullopt;
    std::vector<int> values;
    for (size_t i = 0; i < count; ++i) {
        if (!IsDigits(fields[i])) return std::nullopt;
        values.push_back(Modules::IntParseFast(fields[i]));
    }
    return values;
}

std::string FormatIntRecord(const std::vector<int>& values) {
    std::vector<std::string> fields;
    fields.reserve(values.size());
    for (int v : values) fields.push_back(std::to_string(v));
    return JoinList(fields);
}

DateParts LocalParts(engine::SystemTime time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    // The C calendar counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
    return {local.tm_year + kTmYearBase, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool IsRealDate(const DateParts& parts) {
    if (parts.year < kFirstYear || parts.year > kLastYear) return false;
    if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31) return false;
    const std::chrono::year_month_day date{std::chrono::year(parts.year),
                                           std::chrono::month(static_cast<unsigned>(parts.month)),
                                           std::chrono::day(static_cast<unsigned>(parts.day))};
    // Month lengths and leap years are settled here: 30 February passes the range checks above but
    // is refused now.
    if (!date.ok()) return false;
    return parts.hour >= 0 && parts.hour < 24 && parts.minute >= 0 && parts.minute < 60 && parts.second >= 0 &&
           parts.second < 60;
}

std::optional<engine::SystemTime> LocalTime(const DateParts& parts) {
    if (!IsRealDate(parts)) return std::nullopt;
    std::tm local{};
    local.tm_year = parts.year - kTmYearBase;
    local.tm_mon = parts.month - 1;
    local.tm_mday = parts.day;
    local.tm_hour = parts.hour;
    local.tm_min = parts.minute;
    local.tm_sec = parts.second;
    // A negative flag lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace quorvane
