/*
 * Prints each line unless silenced, then stores it in a ring that drops its oldest entries beyond
 * 64.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <deque>

namespace engine {
namespace {
std::deque<std::string>& Ring() {
    static std::deque<std::string> ring;
    return ring;
}
bool quietLog = false;
}  // namespace

void LogLine(std::string line) {
    if (!quietLog) std::fprintf(stderr, "%s\n", line.c_str());
    auto& ring = Ring();
    // Moving empties `line`, so printing has to come first.
    ring.push_back(std::move(line));
    while (ring.size() > 64) ring.pop_front();
}

std::vector<std::string> RecentLogLines() { return {Ring().begin(), Ring().end()}; }

void SetLogQuiet(bool quiet) { quietLog = quiet; }

}  // namespace engine
