#pragma once
/// The platform log: lines go to standard error and to a small ring that the debug overlay can show.
#include <fmt/format.h>

#include <string>
#include <vector>

namespace engine {

void LogLine(std::string line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// The most recent lines, oldest first (at most 64).
std::vector<std::string> RecentLogLines();
/// Silences standard error output (tests that provoke errors on purpose); the ring keeps recording.
void SetLogQuiet(bool quiet);

}  // namespace engine
