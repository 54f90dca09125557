/*
 * Checks that dates and command-line options are either read exactly or refused, with the outcome
 * for each sample input.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/options.h"

namespace {

TEST(GameOptions, StartDatesParseOrAreRefused) {
    using namespace std::chrono;
    const auto d = quorvane::ParseIsoDate("2026-01-05T12:00:00");
    ASSERT_TRUE(d);
    // The count is noon UTC on that day, so a text without a zone must be read as UTC, whatever
    // the machine's local zone.
    EXPECT_EQ(duration_cast<seconds>(d->time_since_epoch()).count(), 1767614400);
    EXPECT_TRUE(quorvane::ParseIsoDate("2026-01-05"));
    EXPECT_TRUE(quorvane::ParseIsoDate("2026-01-05 08:30Z"));
    // Month 13 and hour 25 are out of range, 2026-1-5 lacks its leading zeros, and the last text
    // has a character left over after a complete time.
    for (const char* bad : {"", "2026-13-01", "2026-01-05T25:00", "2026-1-5", "yesterday", "2026-01-05T12:00:00x"})
        EXPECT_FALSE(quorvane::ParseIsoDate(bad)) << bad;
}

TEST(GameOptions, BadOptionsAreRefusedWithExitStatusTwo) {
    const struct {
        std::vector<const char*> args;
        quorvane::ParseOutcome outcome;
    } cases[] = {
        {{"quorvane", "--window", "480x800"}, quorvane::ParseOutcome::Run},
        {{"quorvane", "--window", "tall"}, quorvane::ParseOutcome::Exit2},
        {{"quorvane", "--location", "91,0"}, quorvane::ParseOutcome::Exit2},
        {{"quorvane", "--server", "file:///etc/passwd"}, quorvane::ParseOutcome::Exit2},
        {{"quorvane", "--bogus"}, quorvane::ParseOutcome::Exit2},
        {{"quorvane", "--version"}, quorvane::ParseOutcome::Exit0},
    };
    // Fresh options for each case keep one outcome from affecting the next.
    for (const auto& c : cases) {
        quorvane::GameOptions options;
        std::vector<char*> argv;
        // The cast only fits the argv type; the texts are string literals, so the parser must not
        // write to them.
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(quorvane::ParseOptions(static_cast<int>(argv.size()), argv.data(), false, options), c.outcome)
            << c.args[1];
    }
}

}  // namespace
