/*
 * Turns UTC date text into whole seconds since the Unix epoch, giving an empty result for text
 * that is malformed or names an impossible moment.
 */
#include "server_clock.h"

#include <regex>

namespace quorvane::server {

std::optional<UnixSeconds> ParseUtcDate(const std::string& text) {
    static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2}))?)?Z?)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year(std::stoi(m[1])), month(static_cast<unsigned>(std::stoi(m[2]))),
                              day(static_cast<unsigned>(std::stoi(m[3])))};
    // The pattern checks digits only; this turns away days such as 2026-02-30.
    if (!date.ok()) return std::nullopt;
    const int hour = m[4].matched ? std::stoi(m[4]) : 0;
    const int minute = m[5].matched ? std::stoi(m[5]) : 0;
    const int second = m[6].matched ? std::stoi(m[6]) : 0;
    constexpr int kHours = 24, kSixty = 60;
    if (hour >= kHours || minute >= kSixty || second >= kSixty) return std::nullopt;
    // "1970-01-02T01:00" gives 86400 + 3600 = 90000.
    const auto at = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
    return duration_cast<seconds>(at.time_since_epoch()).count();
}

}  // namespace quorvane::server
