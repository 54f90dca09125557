/*
 * Runs the score server and checks its boards through the requests the game makes. Scores go in
 * with PostScore, a board comes back as text, and Rows and Column take that text apart so that
 * names, order and scores can be compared. Each test calls Start before its first request. An
 * empty board is the word "null", and a post that was taken answers "Done".
 */
#include "server_fixture.h"

namespace quorvane::server::testing {
namespace {

enum Column { kName, kAvatar, kBest, kBoardScore, kWeekNumber, kSecondsLeft, kServerId, kLikes, kCountry };
// Must equal the number of enumerators above, which follow the order of the fields in a board's
// row.
constexpr size_t kColumns = 9;

// at() throws when a row is too short, so a missing field fails the test. This function hides the
// enum of the same name: plain Column means the function from here on.
std::vector<std::string> Column(const std::string& reply, int column) {
    std::vector<std::string> values;
    for (const auto& row : Rows(reply)) values.push_back(row.at(static_cast<size_t>(column)));
    return values;
}

/// The game's rule for the next run's rivals: the country board's rows, in order, whose week score reaches the
/// player's all-time best.
std::vector<std::string> Rivals(const std::string& countryBoard, int64_t totalScore) {
    std::vector<std::string> names;
    for (const auto& row : Rows(countryBoard))
        if (totalScore <= std::stoll(row[kBoardScore])) names.push_back(row[kName]);
    return names;
}

using Names = std::vector<std::string>;

TEST_F(ServerTest, TwoPlayersSeeEachOtherBestFirstInTheGamesLineFormat) {
    Start();
    EXPECT_EQ(Board(path::kGet, "ScoreWeek"), "null");
    // The name holds both characters that structure a reply, the field separator and the line
    // break. Each becomes a blank, hence the two blanks in "Ann  Lee" below; the country "de"
    // comes back in capitals.
    EXPECT_EQ(PostScore({"dev-ann", "Ann;\nLee", "de", 500, 300}).body, "Done");
    EXPECT_EQ(PostScore({"dev-bo", "Bo", "FR", 900, 400}).body, "Done");

    const std::string board = Board(path::kGet, "ScoreWeek");
    const auto rows = Rows(board);
    ASSERT_EQ(rows.size(), 2u) << board;
    for (const auto& row : rows) {
        EXPECT_EQ(row.size(), kColumns) << board;
        EXPECT_EQ(row[kWeekNumber], "2");
        // 4 * 86400 + 14 * 3600 = 396000 seconds before Monday 00:00 is Wednesday 10:00 UTC, the
        // time this test runs at.
        EXPECT_EQ(row[kSecondsLeft], std::to_string(4 * 86400 + 14 * 3600));  // to Monday 00:00 UTC
        EXPECT_EQ(row[kLikes], "0");
        EXPECT_EQ(row[kAvatar], "Null");
    }
    // Ordered by the week's best, not the all-time best; a name can't split its line.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Bo", "Null", "900", "400", "2", rows[0][kSecondsLeft],
                                                 rows[0][kServerId], "0", "FR"}));
    EXPECT_EQ(rows[1][kName], "Ann  Lee");
    EXPECT_EQ(rows[1][kCountry], "DE");
    EXPECT_NE(rows[0][kServerId], rows[1][kServerId]);
}

TEST_F(ServerTest, BoardsKeepToTheirLimitAndWeek) {
    Start();
    for (int i = 1; i <= 4; ++i) PostScore({"dev" + std::to_string(i), "P" + std::to_string(i), "DE", 100, 10 * i});
    // The week scores are 10, 20, 30 and 40 with the same all-time best, so only the week score
    // can give this order, and the limit of 3 drops P1.
    httplib::Params form{{"table", "useKestavo"}, {"limit", "3"}, {"order", "ScoreWeek"}};
    EXPECT_EQ(Column(Post(path::kGet, form).body, kName), (Names{"P4", "P3", "P2"}));

    SetNow("2026-01-12T00:00:00");  // the next week begins with an empty board
    EXPECT_EQ(Board(path::kGet, "ScoreWeek"), "null");
    EXPECT_EQ(Column(Board(path::kGetRank, "Score", {{"minScore", "0"}}), kName).size(), 4u)
        << "the all-time best outlives the week";
}

TEST_F(ServerTest, AFasterPlayerOvertakesAndBecomesTheOthersRival) {
    Start();
    PostScore({"dev-ann", "Ann", "DE", 500, 500});
    PostScore({"dev-bo", "Bo", "DE", 300, 300});
    // Fetches the board anew at each call, so the checks see the posts made between them.
    const auto countryBoard = [&] { return Board(path::kGetCountry, "ScoreWeek", {{"country", "DE"}}); };
    // The board holds Ann with 500 and Bo with 300. A best of 500 is reached by Ann's row alone,
    // as equal scores count; a best of 300 is reached by both.
    EXPECT_EQ(Rivals(countryBoard(), 500), (Names{"Ann"}));
    EXPECT_EQ(Rivals(countryBoard(), 300), (Names{"Ann", "Bo"}));

    PostScore({"dev-bo", "Bo", "DE", 900, 900});
    EXPECT_EQ(Column(countryBoard(), kName), (Names{"Bo", "Ann"}));
    EXPECT_EQ(Rivals(countryBoard(), 500), (Names{"Bo", "Ann"}));

    // A weaker run later in the week lowers nothing.
    PostScore({"dev-bo", "Bo", "DE", 200, 200});
    EXPECT_EQ(Column(countryBoard(), kBoardScore), (Names{"900", "500"}));
    EXPECT_EQ(Column(countryBoard(), kBest), (Names{"900", "500"}));
}

TEST_F(ServerTest, CountryContestAndScoreBandBoardsPickTheirRows) {
    Start();
    const struct {
        Player player;
        int64_t contest;
    } players[] = {{{"d1", "De1", "DE", 600'000, 50}, 7},
                   {{"d2", "Fr1", "FR", 12'000'000, 80}, 0},
                   {{"d3", "De2", "DE", 1'000'000, 20}, 9},
                   {{"d4", "Nowhere", "Null", 150'000, 30}, 0}};
    for (const auto& [player, contest] : players) {
        ASSERT_EQ(PostScore(player).body, "Done");
        // PostScore takes the contest score from the same member as the week score, so a copy
        // carries it and the player's own week score stays for the boards below.
        Player contestPost = player;
        contestPost.week = contest;
        ASSERT_EQ(PostScore(contestPost, path::kPostDCScore, "scoreDoge").body, "Done");
    }
    const auto names = [&](const char* path, const char* order, httplib::Params more = {}) {
        return Column(Board(path, order, std::move(more)), kName);
    };
    EXPECT_EQ(names(path::kGetCountry, "ScoreWeek", {{"country", "DE"}}), (Names{"De1", "De2"}));
    EXPECT_EQ(names(path::kGetCountry, "ScoreWeek", {{"country", "Null"}}), (Names{"Nowhere"}));
    EXPECT_EQ(Board(path::kGetCountry, "ScoreWeek", {{"country", "JP"}}), "null");
    EXPECT_EQ(names(path::kGetDCScore, "ScoreDoge"), (Names{"De2", "De1"})) << "players without a contest score";
    // The contest scores 9 and 7 order the two German players the other way round than their week
    // scores 20 and 50, which shows which score this board sorts by.
    EXPECT_EQ(Column(Board(path::kGetDCScore, "ScoreDoge"), kBoardScore), (Names{"9", "7"}));

    // The bands the tier page asks for: lower bound inside, upper bound outside, no upper bound at the top.
    const struct {
        const char* min;
        const char* max;
        Names names;
    } bands[] = {{"10000000", nullptr, {"Fr1"}},
                 {"1000000", "10000000", {"De2"}},
                 {"500000", "1000000", {"De1"}},
                 {"100000", "500000", {"Nowhere"}}};
    // De2 has exactly 1,000,000, so it belongs to the band that starts there and not to the one
    // that ends there. A null max sends no maxScore at all.
    for (const auto& band : bands) {
        httplib::Params bounds{{"minScore", band.min}};
        if (band.max) bounds.emplace("maxScore", band.max);
        EXPECT_EQ(names(path::kGetRank, "Score", bounds), band.names) << band.min;
    }
}

TEST_F(ServerTest, LikesAreCountedAndNeverFallBelowZero) {
    Start();
    PostScore({"dev-ann", "Ann", "DE", 500, 500});
    const std::string id = Rows(Board(path::kGet, "ScoreWeek"))[0][kServerId];
    const auto like = [&](const std::string& target, const char* how) {
        return Post(path::kLike, {{"table", "useKestavo"}, {"id", target}, {"like", how}}).body;
    };
    EXPECT_EQ(like(id, "add"), "Done");
    EXPECT_EQ(like(id, "add"), "Done");
    EXPECT_EQ(Rows(Board(path::kGet, "ScoreWeek"))[0][kLikes], "2");
    // Three removals against two likes: the last one must leave 0, not -1.
    for (int i = 0; i < 3; ++i) like(id, "rem");
    EXPECT_EQ(Rows(Board(path::kGet, "ScoreWeek"))[0][kLikes], "0");
    EXPECT_NE(like("999", "add"), "Done");
    EXPECT_NE(like(id, "love"), "Done");
}

}  // namespace
}  // namespace quorvane::server::testing
