#pragma once
/// Local reminder notifications, scheduled by id. A desktop has nowhere to show them while the game is closed, so
/// its version writes each call to the log.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace engine {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::chrono::seconds delay{0};   ///< From now until it first shows.
    std::chrono::seconds repeat{0};  ///< Between showings; 0 shows it once.
    uint32_t colour = 0xffffffff;    ///< 0xRRGGBBAA, for the small icon's tint.
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string smallIcon;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    /// Replaces any notification of the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
};

class LoggedNotifications : public Notifications {
public:
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
};

/// Keeps what is scheduled, for tests.
class RecordingNotifications : public Notifications {
public:
    std::map<int, LocalNotification> scheduled;
    int cancels = 0;

    void Schedule(const LocalNotification& notification) override { scheduled[notification.id] = notification; }
    void Cancel(int id) override {
        scheduled.erase(id);
        ++cancels;
    }
};

}  // namespace engine
