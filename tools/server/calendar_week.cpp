#include "calendar_week.h"

#include <chrono>

namespace quorvane::server {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kDaysPerWeek = 7;
constexpr int kWeekIdScale = 100;  // room for two digits of week number
constexpr int kYearScale = 10000;
constexpr int kMonthScale = 100;

/// Whole days since the epoch, rounding down also before 1970.
int64_t DayIndex(UnixSeconds now) {
    return now >= 0 ? now / kSecondsPerDay : -((-now + kSecondsPerDay - 1) / kSecondsPerDay);
}

}  // namespace

CalendarWeek WeekAt(UnixSeconds now) {
    const int64_t day = DayIndex(now);
    const sys_days today{days(day)};
    // ISO numbering makes Monday 1.
    const int64_t sinceMonday = std::chrono::weekday(today).iso_encoding() - 1;
    const sys_days monday = today - days(sinceMonday);
    // The week belongs to the year of its Thursday, and is numbered by the Thursdays of that year.
    const sys_days thursday = monday + days(3);
    const std::chrono::year_month_day thursdayDate(thursday);
    const sys_days newYear = sys_days(thursdayDate.year() / std::chrono::January / 1);
    const int number = static_cast<int>((thursday - newYear).count() / kDaysPerWeek) + 1;

    CalendarWeek week;
    week.number = number;
    week.id = static_cast<int>(thursdayDate.year()) * kWeekIdScale + number;
    const int64_t nextMonday = (monday + days(kDaysPerWeek)).time_since_epoch().count();
    week.secondsLeft = nextMonday * kSecondsPerDay - now;
    return week;
}

int DayAt(UnixSeconds now) {
    const std::chrono::year_month_day date{sys_days(days(DayIndex(now)))};
    return static_cast<int>(date.year()) * kYearScale +
           static_cast<int>(static_cast<unsigned>(date.month())) * kMonthScale +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

}  // namespace quorvane::server
