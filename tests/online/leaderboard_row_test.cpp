/*
 * Passes reply texts straight to the parsers, without a server or a world, and checks what is
 * kept. A board reply is read line by line: a malformed line is dropped, and the others keep the
 * line number they had in the reply. Names are cut and cleaned on the way in. The single-record
 * parsers instead accept or refuse the reply as a whole.
 */
#include "online/leaderboard_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// Both lines come without a line break, so that the cases can join, extend or cut them.
const std::string kAnn = "Ann;http://a.test/ann.png;900;850;2;3600;u1;4;DE";
const std::string kBo = "Bo;Null;500;500;2;3600;u2;0;Null";

// Reduces the rows to their line numbers, so one comparison shows both which lines were accepted
// and which places they kept.
std::vector<int> Lines(const std::vector<LeaderboardRow>& rows) {
    std::vector<int> lines;
    for (const auto& row : rows) lines.push_back(row.line);
    return lines;
}

TEST(LeaderboardRow, ReadsTheNineColumns) {
    const auto rows = ParseBoard(kAnn + "\n");
    ASSERT_EQ(rows.size(), 1u);
    const LeaderboardRow& row = rows[0];
    EXPECT_EQ(row.name, "Ann");
    EXPECT_EQ(row.avatar, "http://a.test/ann.png");
    EXPECT_EQ(row.bestScore, 900);
    EXPECT_EQ(row.boardScore, 850);
    EXPECT_EQ(row.weekNumber, 2);
    EXPECT_EQ(row.secondsLeft, 3600);
    EXPECT_EQ(row.userId, "u1");
    EXPECT_EQ(row.likes, 4);
    EXPECT_EQ(row.country, "DE");
    EXPECT_EQ(row.line, 0);
}

TEST(LeaderboardRow, HostileRepliesGiveOnlyTheirWellFormedLinesAtTheirOwnPlaces) {
    // The length is given because the text contains zero bytes, at the first of which a plain
    // literal would end.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const struct {
        const char* what;
        std::string reply;
        std::vector<int> lines;
    } cases[] = {
        {"no data", "null", {}},
        {"empty", "", {}},
        {"only line breaks", "\n\n\n", {}},
        {"an empty line uses up a place", kAnn + "\n\n" + kBo, {0, 2}},
        {"error page", "<html><body><h1>500 Internal Server Error</h1></body></html>", {}},
        {"truncated mid-line", kAnn + "\n" + kBo.substr(0, 12), {0}},
        {"binary", binary, {}},
        {"short line", "Ann;Null;900;850;2;3600;u1;4\n" + kBo, {1}},
        {"long line", kAnn + ";extra\n" + kBo, {1}},
        {"non-numeric score", "Ann;Null;nine;850;2;3600;u1;4;DE\n" + kBo, {1}},
        {"fraction", "Ann;Null;900.5;850;2;3600;u1;4;DE", {}},
        {"negative likes", "Ann;Null;900;850;2;3600;u1;-4;DE", {}},
        {"overflowing score", "Ann;Null;99999999999999999999;850;2;3600;u1;4;DE", {}},
        {"spaces around a number", "Ann;Null; 900;850;2;3600;u1;4;DE", {}},
        {"carriage returns", kAnn + "\r\n" + kBo + "\r\n", {0, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(ParseBoard(c.reply)), c.lines) << c.what;
}

TEST(LeaderboardRow, NamesAreCutAndMadeValidText) {
    // Each byte that is not part of valid text becomes one question mark, so the three bytes of a
    // surrogate give three. Some literals are split before B, which would otherwise be read as a
    // further hex digit of the escape.
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {std::string(500, 'x'), std::string(LeaderboardRow::kMaxNameChars, 'x')},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},  // a valid accented letter stays
        {"A\xFF\xFE"
         "B",
         "A??B"},         // stray bytes
        {"A\xC3", "A?"},  // a sequence cut short
        {"A\xC0\xAF"
         "B",
         "A??B"},                   // an overlong encoding
        {"A\xED\xA0\x80", "A???"},  // a surrogate
        {"tab\there", "tab?here"},  // control characters
    };
    for (const auto& c : cases) {
        // The name is the first of nine columns and the rest are valid, so the row is kept however
        // broken the name is.
        const auto rows = ParseBoard(c.name + ";Null;1;1;2;3;u;0;DE");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].name, c.shown);
    }
    // A name of many multi-byte letters is cut by letters, never inside one.
    std::string wide;
    for (int i = 0; i < 100; ++i) wide += "\xE2\x82\xAC";
    // Each letter takes three bytes, so a limit of 3 letters leaves nine bytes.
    EXPECT_EQ(CleanText(wide, 3), "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");
}

TEST(ServerRecords, WeeklyTopDailyRecordsAndBundleVersion) {
    // Semicolons separate the four fields, while the commas inside a field are left for the caller
    // to split. Unlike in a daily record, the final line break is not kept.
    const auto top = ParseWeeklyTop("202601;a,b,c;1,0,0;b\n");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->week, "202601");
    EXPECT_EQ(top->ids, "a,b,c");
    EXPECT_EQ(top->flags, "1,0,0");
    EXPECT_EQ(top->ownId, "b");
    EXPECT_FALSE(ParseWeeklyTop("null"));
    EXPECT_FALSE(ParseWeeklyTop("<html>500</html>"));
    EXPECT_FALSE(ParseWeeklyTop("202601;a,b,c;1,0,0"));

    // A daily record keeps a trailing line break in its last field and must have its exact count.
    const auto mission = ParseFixedRecord("1;2;3;4;5;6\n", 6);
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->back(), "6\n");
    EXPECT_FALSE(ParseFixedRecord("1;2;3;4;5", 6));
    EXPECT_FALSE(ParseFixedRecord("null", 5));

    EXPECT_EQ(ParseBundleVersion("version: 42"), 42);
    // Without the "version: " prefix even a plain number is refused, and 0 is the result for
    // anything unreadable.
    EXPECT_EQ(ParseBundleVersion("42"), 0);
    EXPECT_EQ(ParseBundleVersion("version: abc"), 0);
    EXPECT_EQ(ParseBundleVersion(""), 0);
}

}  // namespace
}  // namespace quorvane
