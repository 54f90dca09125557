/*
 * Checks the server's half of the wire protocol over real HTTP on a loopback port. Each test fills
 * in `options` where it needs to, calls Start to build and run the server from them, and then
 * sends forms through the fixture's Post or PostScore. A refusal shows either as status 400 or as
 * an empty body, so the tests look at whichever one the script in question gives.
 */
#include "server_fixture.h"
#include "state/modules_online.h"

namespace quorvane::server::testing {
namespace {

// Comparing the two sets of constants as strings makes a path renamed on one side alone fail here,
// before a request goes out.
TEST_F(ServerTest, EveryScriptIsWhereTheGameCallsItAndChecksItsTable) {
    Start();
    const struct {
        const char* game;
        const char* served;
        const char* table;  ///< nullptr: a GET, or a script without one
    } scripts[] = {
        {serverpath::kPost, path::kPost, "useKestavo"},
        {serverpath::kPostDCScore, path::kPostDCScore, "useKestavo"},
        {serverpath::kGet, path::kGet, "useKestavo"},
        {serverpath::kGetCountry, path::kGetCountry, "useKestavo"},
        {serverpath::kGetDCScore, path::kGetDCScore, "useKestavo"},
        {serverpath::kGetRank, path::kGetRank, "useKestavo"},
        {serverpath::kGetTop, path::kGetTop, "WeeklyReward"},
        {serverpath::kPostTop, path::kPostTop, "WeeklyReward"},
        {serverpath::kLike, path::kLike, "useKestavo"},
        {serverpath::kGetMissions, path::kGetMissions, "MissionsVorn"},
        {serverpath::kGetChallenge, path::kGetChallenge, "ChallengeVorn"},
        {serverpath::kChange, path::kChange, nullptr},
        {serverpath::kVersionData, path::kVersionData, nullptr},
        {serverpath::kLoadData, path::kLoadData, nullptr},
        {serverpath::kAvatarNull, path::kAvatarNull, nullptr},
    };
    for (const auto& s : scripts) {
        EXPECT_STREQ(s.served, s.game);
        // A row without a table ends after the path comparison. The others get "players", a table
        // that no row names.
        if (!s.table) continue;
        const Reply wrongTable = Post(s.served, {{"table", "players"}});
        // The status is checked beside the body because a request that got no reply also has an
        // empty body, but status 0.
        EXPECT_EQ(wrongTable.status, 400) << s.served;
        EXPECT_EQ(wrongTable.body, "") << s.served;
    }
}

TEST_F(ServerTest, ScorePostsThatTheGameWouldNeverSendAreRefused) {
    Start();
    const Player good{"dev-ann", "Ann", "DE", 500, 300};
    EXPECT_EQ(PostScore(good).body, "Done");
    Player noDevice = good;
    // Only the device may not be "Null": PostScore sends "Null" as the avatar too, and the post
    // above was still taken.
    noDevice.device = "Null";
    EXPECT_EQ(PostScore(noDevice).body, "");
    httplib::Params missingWeek{{"table", "useKestavo"}, {"idUser", "x"}, {"name", "X"},
                                {"avatar", "Null"},      {"score", "5"},  {"country", "DE"}};
    EXPECT_EQ(Post(path::kPost, missingWeek).status, 400);
    // The field was absent, so this adds the one value: now it is present but negative.
    missingWeek.emplace("scoreWeek", "-5");
    EXPECT_EQ(Post(path::kPost, missingWeek).status, 400);
    EXPECT_EQ(Post(path::kGet, {{"table", "useKestavo"}, {"limit", "15"}, {"order", "Score"}}).status, 400)
        << "the world board is ordered by the week";
}

TEST_F(ServerTest, TheStoreLinkComesByIndexAndIsEmptyWhereThereIsNone) {
    options.storeLinks = {"https://store.quorvane.test/app", "https://store.quorvane.test/other"};
    Start();
    EXPECT_EQ(Post(path::kChange, {{"index", "0"}}).body, "https://store.quorvane.test/app");
    EXPECT_EQ(Post(path::kChange, {{"index", "1"}}).body, "https://store.quorvane.test/other");
    // Two links fill indexes 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(Post(path::kChange, {{"index", "2"}}).body, "");
}

}  // namespace
}  // namespace quorvane::server::testing
