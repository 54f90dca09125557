#include "calendar_week.h"
#include "server_fixture.h"

namespace quorvane::server::testing {
namespace {

TEST(CalendarWeek, WeeksRunMondayToMondayUtcAndAreNumberedByTheirThursday) {
    const struct {
        const char* at;
        int id;
        int number;
        int64_t secondsLeft;
    } cases[] = {
        {"2026-01-07T10:00:00", 202602, 2, 4 * 86400 + 14 * 3600},
        {"2026-01-11T23:59:59", 202602, 2, 1},
        {"2026-01-12T00:00:00", 202603, 3, 7 * 86400},
        {"2025-12-29T00:00:00", 202601, 1, 7 * 86400},   // a Monday in December opens the next year's first week
        {"2021-01-03T12:00:00", 202053, 53, 12 * 3600},  // a Sunday in January closes the last year's week 53
        {"2026-12-31T00:00:00", 202653, 53, 4 * 86400},
    };
    for (const auto& c : cases) {
        const CalendarWeek week = WeekAt(*ParseUtcDate(c.at));
        EXPECT_EQ(week.id, c.id) << c.at;
        EXPECT_EQ(week.number, c.number) << c.at;
        EXPECT_EQ(week.secondsLeft, c.secondsLeft) << c.at;
    }
    EXPECT_EQ(DayAt(*ParseUtcDate("2026-01-05T23:59:59")), 20260105);
}

/// The game's claim: the first of the three places that holds the player's id and is not yet claimed.
int ClaimedPlace(const std::string& record) {
    const auto fields = Split(record, ';');
    if (fields.size() != 4) return 0;
    const auto ids = Split(fields[1], ','), flags = Split(fields[2], ',');
    for (size_t place = 0; place < std::min(ids.size(), flags.size()); ++place)
        if (ids[place] == fields[3] && flags[place] == "0") return static_cast<int>(place) + 1;
    return 0;
}

/// The flags after claiming `place`, as the game posts them back.
std::string WithClaim(const std::string& record, int place) {
    auto flags = Split(Split(record, ';')[2], ',');
    flags[static_cast<size_t>(place - 1)] = "1";
    return flags[0] + "," + flags[1] + "," + flags[2];
}

TEST_F(ServerTest, AClosedWeekPaysEachOfItsTopThreeOnce) {
    Start();
    PostScore({"dev-ann", "Ann", "DE", 900, 900});
    PostScore({"dev-bo", "Bo", "FR", 500, 500});
    PostScore({"dev-cy", "Cy", "DE", 100, 100});
    const auto weeklyTop = [&](const char* device) {
        return Post(path::kGetTop, {{"table", "WeeklyReward"}, {"myID", device}}).body;
    };
    const auto postClaims = [&](const std::string& week, const std::string& flags) {
        return Post(path::kPostTop, {{"table", "WeeklyReward"}, {"week", week}, {"sttoper", flags}}).body;
    };

    // While the week runs there is nothing to claim, and nothing can be claimed for it.
    const std::string during = weeklyTop("dev-ann");
    EXPECT_EQ(Split(during, ';')[0], "-1") << during;
    EXPECT_EQ(ClaimedPlace(during), 0) << during;
    EXPECT_NE(postClaims("202602", "1,0,0"), "Done");
    EXPECT_EQ(weeklyTop("dev-stranger"), "null") << "a player never seen can't read as a claim of place 1";

    SetNow("2026-01-13T08:00:00");
    PostScore({"dev-cy", "Cy", "DE", 5000, 5000});  // the new week's scores leave the closed week as it was

    std::string annRecord = weeklyTop("dev-ann");
    const auto fields = Split(annRecord, ';');
    ASSERT_EQ(fields.size(), 4u) << annRecord;
    EXPECT_EQ(fields[0], "202602");
    EXPECT_EQ(Split(fields[1], ',').size(), 3u);
    EXPECT_EQ(fields[2], "0,0,0");
    ASSERT_EQ(ClaimedPlace(annRecord), 1) << annRecord;
    EXPECT_EQ(postClaims(fields[0], WithClaim(annRecord, 1)), "Done");
    EXPECT_EQ(ClaimedPlace(weeklyTop("dev-ann")), 0) << "paid once";

    const std::string boRecord = weeklyTop("dev-bo");
    ASSERT_EQ(ClaimedPlace(boRecord), 2) << boRecord;
    postClaims(fields[0], WithClaim(boRecord, 2));
    postClaims(fields[0], "0,0,0");  // a stale copy of the flags takes no claim back
    EXPECT_EQ(Split(weeklyTop("dev-cy"), ';')[2], "1,1,0");
    EXPECT_EQ(ClaimedPlace(weeklyTop("dev-cy")), 3);
    EXPECT_EQ(ClaimedPlace(weeklyTop("dev-bo")), 0);

    // The top-three report that the game sends after every world board is taken and changes no claim.
    EXPECT_EQ(Post(path::kPostTop, {{"table", "WeeklyReward"}, {"idtoper", "3,-1,-1"}}).body, "Done");
    EXPECT_EQ(Split(weeklyTop("dev-ann"), ';')[2], "1,1,0");
}

TEST_F(ServerTest, InTestModeARequestHeaderMovesTheClock) {
    options.testMode = true;
    Start();
    PostScore({"dev-ann", "Ann", "DE", 900, 900});
    const httplib::Params board{{"table", "useKestavo"}, {"limit", "15"}, {"order", "ScoreWeek"}};
    EXPECT_NE(Post(path::kGet, board).body, "null");
    EXPECT_EQ(Post(path::kGet, board, {{kNowHeader, "2026-01-20T00:00:00"}}).body, "null");
    EXPECT_EQ(Post(path::kGet, board).body, "null") << "the clock stays where it was moved";
    EXPECT_EQ(Post(path::kGet, board, {{kNowHeader, "next tuesday"}}).status, 400);
}

TEST_F(ServerTest, OutsideTestModeTheClockHeaderIsIgnored) {
    Start();
    PostScore({"dev-ann", "Ann", "DE", 900, 900});
    const httplib::Params board{{"table", "useKestavo"}, {"limit", "15"}, {"order", "ScoreWeek"}};
    EXPECT_NE(Post(path::kGet, board, {{kNowHeader, "2026-01-20T00:00:00"}}).body, "null");
}

}  // namespace
}  // namespace quorvane::server::testing
