#include "online/load_list_enemy.h"

#include <gtest/gtest.h>

#include "online/weekly_reward.h"
#include "online_fixture.h"

namespace quorvane::test {
namespace {

using server::testing::Rows;
using server::testing::Split;
namespace path = server::path;

class LoadListEnemyTest : public OnlineTest {
protected:
    void SetUp() override {
        // The base class must go first: it records the Modules fields that the next lines change,
        // so that they can be restored.
        OnlineTest::SetUp();
        StartServer();
        rivals = &AddComponent<LoadListEnemy>("Resources");
        Modules::fbName = "Me";
        SaveLoadData::SaveData(savekey::kCodeCountry, "DE", true);
    }

    /// The claim flags the server holds for last week.
    std::string ServerFlags() {
        // The reply has the form week;ids;flags;own id, so the flags are at index 2.
        return Split(Post(path::kGetTop, {{"table", "WeeklyReward"}, {"myID", device}}).body, ';').at(2);
    }

    LoadListEnemy* rivals = nullptr;
};

TEST_F(LoadListEnemyTest, RepeatedResetsFetchTheLeaderAndEachRivalOnce) {
    PostScore({"dev-ann", "Ann", "DE", 900, 900});
    PostScore({"dev-bo", "Bo", "DE", 600, 600});
    PostScore({"dev-cy", "Cy", "FR", 2000, 2000});
    Modules::totalScore = 500;
    Modules::totalScoreWeek = 450;  // below the best: the player's own row is no rival
    Modules::countryEnemy = 1;

    // The three calls come without a frame between them, so they overlap. A list filled more than
    // once would show Ann and Bo repeatedly. Cy is from another country and appears only as the
    // leader.
    for (int reset = 0; reset < 3; ++reset) rivals->CallStart();
    RunUntilQuiet();
    EXPECT_TRUE(rivals->statusPost);
    EXPECT_EQ(Modules::fbNameEnemy, (StringList{"Ann", "Bo"}));
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{900, 600}));
    EXPECT_EQ(Modules::fbAvatarEnemy, (StringList{"Null", "Null"}));
    EXPECT_EQ(Modules::scoreTop, 2000);
    EXPECT_EQ(Modules::codeCountryTop, "FR");

    // Other rival settings fetch none; the leader stays.
    Modules::countryEnemy = 0;
    rivals->CallStart();
    RunUntilQuiet();
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    EXPECT_EQ(Modules::scoreTop, 2000);
}

TEST_F(LoadListEnemyTest, ADeviceWithoutIdentifierPostsNothingAndFetchesAtOnce) {
    device = "Null";
    PostScore({"dev-ann", "Ann", "DE", 900, 900});
    rivals->CallStart();
    // With no score to post, the flag is already set before the first frame.
    EXPECT_TRUE(rivals->statusPost);
    RunUntilQuiet();
    EXPECT_EQ(Modules::fbNameEnemy, (StringList{"Ann"}));
    EXPECT_EQ(Rows(Board(path::kGet, "ScoreWeek")).size(), 1u);  // only Ann's row
}

TEST_F(LoadListEnemyTest, LastWeeksPlaceIsClaimedAgainAfterAFailedPostAndPaidOnce) {
    PostScore({"dev-ann", "Ann", "DE", 500, 500});
    Modules::totalScore = 900;
    Modules::totalScoreWeek = 900;
    rivals->CallStart();
    RunUntilQuiet();
    EXPECT_EQ(Modules::typeWeekReward, 0);  // the week still runs

    // Moving the clock past the end of the week turns the player's 900 against Ann's 500 into a
    // finished first place.
    SetNow("2026-01-12T10:00:00");
    const std::string goodLink = Modules::linkPostTop;
    // Only the claim's link is broken, so the place can still be read and paid while the server
    // learns nothing of it.
    Modules::linkPostTop = "http://127.0.0.1:" + std::to_string(port) + "/Mendrak/Tavrilo/Broken.php";
    rivals->CallStart();
    RunUntilQuiet();
    EXPECT_EQ(Modules::typeWeekReward, 1);
    EXPECT_EQ(Modules::lastWeek, "202602");
    EXPECT_EQ(PayWeeklyReward(), 250000);
    EXPECT_EQ(ServerFlags(), "0,0,0");  // the claim never arrived

    Modules::linkPostTop = goodLink;
    // The server still offers the place, as its flags are unset. This run must deliver the claim
    // without paying a second time.
    rivals->CallStart();
    RunUntilQuiet();
    EXPECT_EQ(Modules::typeWeekReward, 0);
    EXPECT_EQ(PayWeeklyReward(), 0);
    EXPECT_EQ(ServerFlags(), "1,0,0");
    EXPECT_EQ(SaveLoadData::LoadData(savekey::kCoin, true), std::to_string(Modules::totalCoin));
}

}  // namespace
}  // namespace quorvane::test
