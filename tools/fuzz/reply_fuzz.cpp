// Fuzzes the readers of the game server's replies: board lines, the weekly top record, the fixed records, the
// bundle version and the text cleaning of names. Every row read must hold valid, cut text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/leaderboard_row.h"

namespace {

bool ValidUtf8(std::string_view text) {
    const std::string clean = quorvane::CleanText(text, text.size() + 1);
    return clean == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    for (const auto& row : quorvane::ParseBoard(reply)) {
        if (!ValidUtf8(row.name) || row.name.size() > 4 * quorvane::LeaderboardRow::kMaxNameChars) std::abort();
        if (row.line < 0) std::abort();
    }
    (void)quorvane::ParseWeeklyTop(reply);
    (void)quorvane::ParseFixedRecord(reply, 6);
    (void)quorvane::ParseBundleVersion(reply);
    if (!ValidUtf8(quorvane::CleanText(reply, 32))) std::abort();
    return 0;
}
