/*
 * Checks the requests of the online boards from both ends. One test compares each request's
 * encoded form with the exact expected text, without any network. The others send requests through
 * Exchange from a routine on a component, while frames are stepped and the HTTP client is polled.
 * They show that the server understands the requests and that each kind of failure ends as an
 * empty reply.
 */
#include "online/server_requests.h"

#include <gtest/gtest.h>

#include <thread>

#include "../engine/net/local_server.h"

#include "online/leaderboard_row.h"
#include "online/load_list_enemy.h"
#include "online/weekly_reward.h"
#include "online_fixture.h"

namespace quorvane::test {
namespace {

namespace path = server::path;

/// What the stand-in server answers to one request sent through the game's request routine.
class RequestTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        StartServer();
        // Routines are started on a component, and this one serves only as their owner.
        owner = &AddComponent<LoadListEnemy>("Resources");
    }

    // Starts a routine that waits for the exchange, then runs frames until the routine has set
    // done. The reply and the flag are locals passed by reference, so they are read only once the
    // routine has finished.
    std::string Send(const ServerRequest& request) {
        std::string reply;
        bool done = false;
        // The lambda captures nothing and takes all it needs as parameters. Parameters live on in
        // the coroutine's own frame, whereas captures would vanish with the temporary lambda at
        // the end of this statement.
        owner->StartRoutine(
            [](engine::HttpClient* http, ServerRequest r, std::string& out, bool& end) -> engine::Routine {
                co_await Exchange(http, std::move(r), {}, out);
                end = true;
            }(&client, request, reply, done));
        EXPECT_TRUE(RunUntil([&] { return done; })) << request.url;
        return reply;
    }

    LoadListEnemy* owner = nullptr;
};

// The avatar is left empty on purpose: the request must send it as Null.
PlayerRecord Me(float best, float week) { return {"dev-me", "Me", "", best, week, "DE"}; }

// The order of the fields matters because the whole encoded body is compared. Scores are rounded
// with halves going to the even number, so 1234.5 is sent as 1234 and 1235.5 as 1236. Empty
// avatars and countries become Null, but an empty field of a top update is left out altogether.
// Each score band ends where the next one starts, and Legendary has no upper limit.
TEST(ServerRequests, EveryRequestSendsItsFieldsInOrder) {
    const std::string base = "http://s.test";
    const struct {
        ServerRequest request;
        const char* body;
    } cases[] = {
        {ScorePost(base, Me(1234.5f, 1235.5f)),
         "table=useKestavo&idUser=dev-me&name=Me&avatar=Null&score=1234&scoreWeek=1236&country=DE&win=0&lose=0&"
         "fail=0"},
        {ContestScorePost(base, {"d", "N", "http://a/b.png", 7, 8, ""}),
         "table=useKestavo&idUser=d&name=N&avatar=http%3A%2F%2Fa%2Fb.png&score=7&scoreDoge=8&country=Null&win=0&"
         "lose=0&fail=0"},
        {WorldBoardRequest(base, "3"), "table=useKestavo&limit=3&order=ScoreWeek"},
        {CountryBoardRequest(base, "15", "FR"), "table=useKestavo&limit=15&country=FR&order=ScoreWeek"},
        {ContestBoardRequest(base, "15"), "table=useKestavo&limit=15&order=ScoreDoge"},
        {BandBoardRequest(base, "15", ScoreBand::Legendary), "table=useKestavo&limit=15&order=Score&minScore=10000000"},
        {BandBoardRequest(base, "15", ScoreBand::Diamond),
         "table=useKestavo&limit=15&order=Score&minScore=1000000&maxScore=10000000"},
        {BandBoardRequest(base, "15", ScoreBand::Gold),
         "table=useKestavo&limit=15&order=Score&minScore=500000&maxScore=1000000"},
        {BandBoardRequest(base, "15", ScoreBand::Silver),
         "table=useKestavo&limit=15&order=Score&minScore=100000&maxScore=500000"},
        {WeeklyTopRequest(base, "dev-me"), "table=WeeklyReward&myID=dev-me"},
        {TopUpdateRequest(base, "12", "a,b,c", "1,1,0"),
         "table=WeeklyReward&week=12&idtoper=a%2Cb%2Cc&sttoper=1%2C1%2C0"},
        {TopUpdateRequest(base, "12", "", "1,1,0"), "table=WeeklyReward&week=12&sttoper=1%2C1%2C0"},
        {TopUpdateRequest(base, "", "", ""), "table=WeeklyReward"},
        {LikeRequest(base, "u7", true), "table=useKestavo&id=u7&like=add"},
        {LikeRequest(base, "u7", false), "table=useKestavo&id=u7&like=rem"},
        {MissionRequest(base), "table=MissionsVorn"},
        {ChallengeRequest(base), "table=ChallengeVorn"},
        {StoreLinkRequest(base, "0"), "index=0"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.request.post);
        EXPECT_EQ(engine::HttpClient::EncodeForm(c.request.fields), c.body);
    }
    EXPECT_FALSE(BundleVersionRequest(base).post);
    EXPECT_EQ(RoundedScore(2.5f), "2");
    // A small negative score must not come out as "-0".
    EXPECT_EQ(RoundedScore(-0.4f), "0");
}

// The steps build on each other: the first post creates the player's row, which the later requests
// read, like and place in the weekly top.
TEST_F(RequestTest, EveryRequestIsUnderstoodByTheServerAtItsPath) {
    Modules::fbName = "Me";
    Modules::totalScore = 900;
    Modules::totalScoreWeek = 850;
    SaveLoadData::SaveData(savekey::kCodeCountry, "DE", true);
    PlayerRecord me = CurrentPlayer();
    EXPECT_EQ(me.device, "dev-me");
    EXPECT_EQ(me.country, "DE");
    EXPECT_EQ(me.avatar, "Null");
    ASSERT_TRUE(Modules::linkPost.ends_with(path::kPost));

    EXPECT_EQ(Send(ScorePost(Modules::linkPost, me)), "Done");
    // A value different from the weekly 850 shows which score a board returns: the world board
    // must still give 850 and the contest board 300.
    me.boardScore = 300;
    EXPECT_EQ(Send(ContestScorePost(Modules::linkPostDCScore, me)), "Done");

    const auto onlyRow = [](const std::string& reply) {
        const auto rows = ParseBoard(reply);
        EXPECT_EQ(rows.size(), 1u) << reply;
        // The expectation above does not stop the test, so an empty board must yield a blank row
        // instead of an access to rows[0].
        return rows.empty() ? LeaderboardRow{} : rows[0];
    };
    EXPECT_EQ(onlyRow(Send(WorldBoardRequest(Modules::linkGet, "3"))).boardScore, 850);
    EXPECT_EQ(onlyRow(Send(CountryBoardRequest(Modules::linkGetCountry, "15", "DE"))).name, me.name);
    EXPECT_TRUE(ParseBoard(Send(CountryBoardRequest(Modules::linkGetCountry, "15", "FR"))).empty());
    EXPECT_EQ(onlyRow(Send(ContestBoardRequest(Modules::linkGetDCScore, "15"))).boardScore, 300);
    // Two million lies between Diamond's limits of one and ten million, so the row must show up
    // there and not under Legendary.
    Modules::totalScore = 2'000'000;
    EXPECT_EQ(Send(ScorePost(Modules::linkPost, CurrentPlayer())), "Done");
    EXPECT_EQ(onlyRow(Send(BandBoardRequest(Modules::linkGetRank, "15", ScoreBand::Diamond))).bestScore, 2'000'000);
    EXPECT_TRUE(ParseBoard(Send(BandBoardRequest(Modules::linkGetRank, "15", ScoreBand::Legendary))).empty());

    // A like is addressed by the id that the server gives in its board reply, so the row has to be
    // read first.
    const LeaderboardRow row = onlyRow(Send(WorldBoardRequest(Modules::linkGet, "3")));
    EXPECT_EQ(Send(LikeRequest(Modules::linkLike, row.userId, true)), "Done");
    EXPECT_EQ(onlyRow(Send(WorldBoardRequest(Modules::linkGet, "3"))).likes, 1);

    EXPECT_TRUE(ParseWeeklyTop(Send(WeeklyTopRequest(Modules::linkGetTop, "dev-me"))));
    // The three places are always sent, with -1 for those nobody holds. The empty week and flags
    // are left out of the form.
    EXPECT_EQ(Send(TopUpdateRequest(Modules::linkPostTop, "", row.userId + ",-1,-1", "")), "Done");
    EXPECT_TRUE(ParseFixedRecord(Send(MissionRequest(Modules::linkGetMissions)), 6));
    EXPECT_TRUE(ParseFixedRecord(Send(ChallengeRequest(Modules::linkGetChallenge)), 5));
    EXPECT_EQ(Send(StoreLinkRequest(Modules::linkChange, "0")), "");
    EXPECT_NE(Send(BundleVersionRequest(Modules::linkVersionData)).find("version"), std::string::npos);
}

// Callers see no difference between an HTTP error, a refused connection and an address that is not
// HTTP. All three give the empty reply, and the routine still runs to its end.
TEST_F(RequestTest, AnErrorPageOrAClosedPortReadsAsTheEmptyReply) {
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(Send(WorldBoardRequest(base + "/Mendrak/Tavrilo/NoSuchScript.php", "3")), "");
    EXPECT_EQ(Send(WorldBoardRequest("http://127.0.0.1:1/", "3")), "");
    EXPECT_EQ(Send(WorldBoardRequest("file:///etc/passwd", "3")), "");
}

TEST_F(RequestTest, ARequestThatNeverAnswersEndsByItsTimeLimit) {
    engine::testing::LocalServer silent;
    silent.server.Post("/slow", [](const httplib::Request&, httplib::Response& response) {
        // The answer takes 1500 ms and the request may wait 200 ms. Finishing in under 1200 ms
        // therefore proves that the limit ended the wait and not the answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        response.set_content("Done", "text/plain");
    });
    silent.Start();
    ServerRequest request = WorldBoardRequest(silent.Url("/slow"), "3");
    request.timeout = std::chrono::milliseconds(200);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Send(request), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1200));
}

}  // namespace
}  // namespace quorvane::test
