/*
 * Works out how many seconds lie between the start of the scene and the reminder, and separately
 * steers the rate prompt and the banner. The weekday records go through `CountToDate` and
 * `SecondOnDate` into `ReminderDelay`, which depend on their arguments alone, and
 * `CallNotifications::OnStart` schedules the result. For the prompt, the start and a timer only
 * raise a flag; `OnFrame` opens the box once the menu is free. Two plain saved keys carry the quit
 * count and the rating from one launch to the next.
 */
#include "meta/pages/reminder.h"

#include <chrono>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/adverts.h"
#include "engine/platform/links.h"
#include "engine/platform/notifications.h"
#include "engine/scene/world.h"
#include "meta/pages/menu_boxes.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "state/saved_formats.h"
#include "texts/all_languages.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

constexpr int kWeek = 7;
constexpr int kDay = 86400;
// `OnStart` cancels and schedules under this one id, so the two must keep using the same number.
constexpr int kReminderId = 1;
constexpr uint32_t kReminderColour = 0xff4444ff;
// Names of stored values: after a rename the quits and the rating already saved on a device would
// no longer be found.
constexpr const char* kQuitsKey = "rate";
constexpr const char* kRatedKey = "userRated";

// Sunday is 0. The local date goes into `sys_days` as plain calendar parts with no time-zone
// shift, so the result is the player's weekday, not that of UTC.
int Weekday(engine::SystemTime now) {
    const DateParts today = LocalParts(now);
    const std::chrono::year_month_day date{std::chrono::year(today.year),
                                           std::chrono::month(static_cast<unsigned>(today.month)),
                                           std::chrono::day(static_cast<unsigned>(today.day))};
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding());
}

}  // namespace

int CountToDate(const std::vector<DayOfWeek>& days, int minDateRemind) {
    // One week at most is taken off: weekday 6 with `minDate` 4 gives 10, which becomes 3, the
    // record at index 2.
    const int m = minDateRemind > kWeek ? minDateRemind - kWeek : minDateRemind;
    int skipped = 0;
    for (int i = m - 1; i >= 0 && i < static_cast<int>(days.size()); ++i) {
        if (days[static_cast<size_t>(i)].alowRemind) break;
        ++skipped;
    }
    if (skipped > 0) return skipped;
    if (m <= 1) return 0;
    for (int i = 0; i <= m - 2 && i < static_cast<int>(days.size()); ++i)
        if (days[static_cast<size_t>(i)].alowRemind) return i;
    return m - 1;
}

int SecondOnDate(const std::vector<DayOfWeek>& days, int index, int nowHour, int nowMinute, int nowSecond) {
    int hour = 0, minute = 0, second = 0;
    // The first modulo may leave a negative rest, so a week is added and taken off again: -1
    // becomes 6 and 8 becomes 1. The last modulo keeps the index inside a list shorter than a
    // week.
    if (!days.empty()) {
        // Several weekdays without reminders push the index past the week: it wraps round.
        const auto& record = days[static_cast<size_t>(((index % kWeek) + kWeek) % kWeek % days.size())];
        // `sscanf` may fill some of the fields before it stops. "19:00" yields two of three, so
        // the 19 already read is cleared as well.
        if (std::sscanf(record.time.c_str(), "%d:%d:%d", &hour, &minute, &second) != 3) hour = minute = second = 0;
    }
    // For a reminder at 19:00:00 and a clock at 20:30:00 this is -3600 - 1800 = -5400.
    return (hour - nowHour) * 3600 + (minute - nowMinute) * 60 + (second - nowSecond);
}

int ReminderDelay(const std::vector<DayOfWeek>& days, int minDate, int weekday, int hour, int minute, int second) {
    const int b = CountToDate(days, weekday + minDate);
    // Whole days plus the signed difference in time of day: four days and -5400 give 345600 - 5400
    // = 340200 seconds.
    return SecondOnDate(days, minDate + b - 1, hour, minute, second) + (minDate + b) * kDay;
}

void CallNotifications::Describe(engine::Fields<CallNotifications>& f) {
    f.Value("dayOfWeek", &CallNotifications::dayOfWeek);
    f.Value("minDate", &CallNotifications::minDate);
    f.Value("timeDelay", &CallNotifications::timeDelay);
    f.Value("loopRemind", &CallNotifications::loopRemind);
}

void CallNotifications::OnStart() {
    auto* notifications = GetWorld().Service<engine::Notifications>();
    if (!notifications) return;
    // Each start of the scene drops the waiting reminder and sets a new one, so the delay counts
    // from the latest start.
    notifications->Cancel(kReminderId);
    const engine::SystemTime now = engine::Clock::Now();
    const DateParts parts = LocalParts(now);
    const int weekday = Weekday(now);
    // Needed for the log line alone; `ReminderDelay` works out the same number itself.
    const int b = CountToDate(dayOfWeek, weekday + minDate);
    timeDelay = ReminderDelay(dayOfWeek, minDate, weekday, parts.hour, parts.minute, parts.second);
    engine::LogLine(fmt::format("=====\nRimind after: {} days count down: {} secs\n======", minDate + b, timeDelay));
    engine::LocalNotification reminder;
    reminder.id = kReminderId;
    reminder.title = ui::Tr(AllLanguages::notifiTitle);
    reminder.text = ui::Tr(AllLanguages::notifiContent);
    reminder.delay = std::chrono::seconds(timeDelay);
    reminder.repeat = std::chrono::seconds(loopRemind ? kDay : 0);
    reminder.colour = kReminderColour;
    reminder.smallIcon = "app_icon";
    notifications->Schedule(reminder);
}

// --- the rate prompt ---------------------------------------------------------------------------------------------

void rateus::Describe(engine::Fields<rateus>& f) {
    f.Link("RateUs", &rateus::RateUs);
    f.Value("secondsToPrompt", &rateus::secondsToPrompt);
    f.Handler("showRate", &rateus::showRate);
    f.Handler("Rate", &rateus::Rate);
}

void rateus::OnStart() {
    if (!SaveLoadData::Store().Has(kRatedKey)) {
        ui::SetActive(RateUs, false);
        // `OnDestroy` raises this count, so a value above 1 means that at least two quits have
        // been stored.
        if (SaveLoadData::LoadPlainInt(kQuitsKey, 0) > 1) showRate();
    }
    After("showRate", secondsToPrompt, [this] { showRate(); });
}

// Leaves the opening to `OnFrame`; several requests before the box opens still make one prompt.
void rateus::showRate() { pending = true; }

void rateus::OnFrame() {
    // A request that fails one of the tests below stays pending and is tried again on the next
    // frame.
    if (!pending) return;
    // Only in the menu, with nothing else open: never over a run or another box.
    PageMainGame* page = ui::MainPage();
    if (!page || Modules::statusGame != StatusGame::menu || !ui::IsActive(Modules::containMainGame)) return;
    if (!ui::IsActive(page->containUIMenu) || !page->CheckNoMessageShow()) return;
    // Cleared before the click, so that one request opens the box once.
    pending = false;
    page->ButtonRateClick();
}

void rateus::Rate() {
    if (auto* links = GetWorld().Service<engine::Links>()) links->Open(StoreLink());
    // `OnStart` tests whether this key exists, not its value. It is stored even when there is no
    // link service.
    SaveLoadData::SavePlainInt(kRatedKey, 1);
}

void rateus::OnDestroy() { SaveLoadData::SavePlainInt(kQuitsKey, SaveLoadData::LoadPlainInt(kQuitsKey, 0) + 1); }

void bannershowing::OnActivate() {
    if (auto* adverts = GetWorld().Service<engine::Adverts>()) adverts->ShowBanner();
    // Logged without an advert service too, so the line records the activation, not a visible
    // banner.
    engine::LogLine("show banner");
}

void bannershowing::OnDeactivate() {
    if (auto* adverts = GetWorld().Service<engine::Adverts>()) adverts->HideBanner();
    engine::LogLine("hide banner");
}

}  // namespace quorvane
