#pragma once
/// The edges of the game that reach outside it: the reminder notification a few days ahead (`CallNotifications`),
/// the rate prompt after the second quit or three minutes of play (`rateus`), and the advert banner shown while an
/// object is active (`bannershowing`). Components of the main scene, alive as long as it is.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

/// One weekday of the reminder: whether it may fire then, and at what time of day ("hh:mm:ss").
struct DayOfWeek {
    std::string dayName;
    bool alowRemind = true;
    std::string time = "19:00:00";

    static void Describe(engine::Fields<DayOfWeek>& fields) {
        fields.Value("dayName", &DayOfWeek::dayName);
        fields.Value("alowRemind", &DayOfWeek::alowRemind);
        fields.Value("time", &DayOfWeek::time);
    }
};

/// Days to add to the earliest reminder day `minDateRemind` (a weekday counted from Sunday 1) so that it falls on
/// an allowed weekday.
int CountToDate(const std::vector<DayOfWeek>& days, int minDateRemind);
/// Seconds from now's time of day to the reminder time of record `index` (taken modulo the week), negative once
/// it has passed today. An unreadable time counts as midnight.
int SecondOnDate(const std::vector<DayOfWeek>& days, int index, int nowHour, int nowMinute, int nowSecond);
/// The delay of the reminder for today's weekday (Sunday 0) and time of day.
int ReminderDelay(const std::vector<DayOfWeek>& days, int minDate, int weekday, int hour, int minute, int second);

class CallNotifications : public engine::Component {
public:
    std::vector<DayOfWeek> dayOfWeek;
    int minDate = 4;
    int timeDelay = 10;
    bool loopRemind = true;

    static void Describe(engine::Fields<CallNotifications>& fields);

private:
    void OnStart() override;
};

class rateus : public engine::Component {
public:
    NodeRef RateUs;  ///< The rate prompt.
    float secondsToPrompt = 180;

    static void Describe(engine::Fields<rateus>& fields);
    void showRate();
    void Rate();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    bool pending = false;  ///< Due while a run or another box was up: shown at the next quiet moment in the menu.
};

class bannershowing : public engine::Component {
public:
    static void Describe(engine::Fields<bannershowing>&) {}

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace quorvane
