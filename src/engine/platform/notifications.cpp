/*
 * Writes one log line per call and keeps no state, so cancelling an id that was never scheduled
 * logs the same as cancelling a real one.
 */
#include "engine/platform/notifications.h"

#include "engine/core/log.h"

namespace engine {

void LoggedNotifications::Schedule(const LocalNotification& notification) {
    if (notification.repeat.count() > 0)
        Log("notification {} \"{}\" in {} s, then every {} s", notification.id, notification.title,
            notification.delay.count(), notification.repeat.count());
    else
        Log("notification {} \"{}\" in {} s", notification.id, notification.title, notification.delay.count());
}

void LoggedNotifications::Cancel(int id) { Log("notification {} cancelled", id); }

}  // namespace engine
