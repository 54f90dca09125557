#pragma once
/// Calendar weeks and days in UTC, the periods of the weekly boards and the daily goals. A week runs from Monday
/// 00:00 UTC to the next Monday and is numbered as the calendar does (week 1 holds the year's first Thursday).
#include <cstdint>

namespace quorvane::server {

/// Seconds since 1970-01-01 00:00 UTC.
using UnixSeconds = int64_t;

struct CalendarWeek {
    int id = 0;               ///< Year and week number as one sortable integer: 2026 week 2 is 202602.
    int number = 0;           ///< 1..53, as the boards show it.
    int64_t secondsLeft = 0;  ///< Until the week ends; 1 in the week's last second.
};

CalendarWeek WeekAt(UnixSeconds now);

/// The UTC date as one integer, 2026-01-05 being 20260105.
int DayAt(UnixSeconds now);

}  // namespace quorvane::server
