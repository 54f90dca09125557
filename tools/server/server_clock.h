#pragma once
/// The server's idea of now. Runs with the wall clock unless it was pinned to an instant, which tests do so that
/// a week can close on demand. Safe to read and move from any request thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "calendar_week.h"

namespace quorvane::server {

class ServerClock {
public:
    UnixSeconds Now() const {
        const UnixSeconds fixed = pinned.load();
        if (fixed != kRunning) return fixed;
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    /// From now on the clock stands at `at`.
    void Pin(UnixSeconds at) { pinned.store(at); }

private:
    static constexpr UnixSeconds kRunning = INT64_MIN;
    std::atomic<UnixSeconds> pinned{kRunning};
};

/// Reads "2026-01-05", "2026-01-05T12:00" or "2026-01-05T12:00:00" (an optional final "Z"), all in UTC.
std::optional<UnixSeconds> ParseUtcDate(const std::string& text);

}  // namespace quorvane::server
