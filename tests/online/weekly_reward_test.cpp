/*
 * Runs the weekly prize at two levels. A table feeds records straight to DecideWeeklyClaim, which
 * picks the place to pay and the flags to post; the fixture then runs whole resets, where
 * TakeWeeklyTop reads the reply and leaves a place in Modules, and PayWeeklyReward turns it into
 * coins. TakeWeeklyTop has to come first, and the saved state must carry the outcome across a
 * restart.
 */
#include "online/weekly_reward.h"

#include <gtest/gtest.h>

#include "../state/state_fixture.h"
#include "state/saved_keys.h"

namespace quorvane {
namespace {

// Two saved weeks keep claiming and paying apart. With record week 12, claimed week 12 and paid
// week 11, place 1 is still paid although its flag is already 1, and nothing is posted. With both
// weeks at 12 and the flag still 0, the post goes out again and the place is 0.
TEST(WeeklyClaim, ThePlayersFirstOpenPlaceIsPaidUnlessThatWeekWasPaid) {
    const struct {
        const char* what;
        WeeklyTopRecord record;
        const char* claimedWeek;
        const char* paidWeek;
        int place;
        const char* postedFlags;  ///< Empty: nothing posted.
    } cases[] = {
        {"second place claimed", {"12", "a,b,c", "1,0,0", "b"}, "", "", 2, "1,1,0"},
        {"own place already claimed elsewhere", {"12", "a,b,c", "1,0,0", "a"}, "", "", 0, ""},
        {"not among the three", {"12", "a,b,c", "0,0,0", "d"}, "", "", 0, ""},
        {"the same id twice: the first open place", {"12", "a,a,c", "1,0,0", "a"}, "", "", 2, "1,1,0"},
        {"no own id", {"12", "-1,-1,-1", "0,0,0", "-1"}, "", "", 0, ""},
        {"empty own id", {"12", ",b,c", "0,0,0", ""}, "", "", 0, ""},
        {"no week", {"-1", "a,b,c", "0,0,0", "a"}, "", "", 0, ""},
        {"a place counts only with both entries", {"12", "a,b,c", "1,0", "c"}, "", "", 0, ""},
        {"paid, but the claim post failed: sent again, not paid",
         {"12", "a,b,c", "0,0,0", "a"},
         "12",
         "12",
         0,
         "1,0,0"},
        {"claimed, then the game ended before paying", {"12", "a,b,c", "1,0,0", "a"}, "12", "11", 1, ""},
        {"claimed and paid", {"12", "a,b,c", "1,0,0", "a"}, "12", "12", 0, ""},
        {"an older week's payment", {"13", "a,b,c", "0,0,0", "a"}, "12", "12", 1, "1,0,0"},
    };
    for (const auto& c : cases) {
        const WeeklyClaim claim = DecideWeeklyClaim(c.record, c.claimedWeek, c.paidWeek);
        EXPECT_EQ(claim.place, c.place) << c.what;
        EXPECT_EQ(claim.postClaim ? claim.flags : "", c.postedFlags) << c.what;
    }
}

class WeeklyRewardTest : public test::StateTest {
protected:
    // The leading 0 lets empty text parse as 0, where std::stoi would throw; 250010 is still read
    // as decimal.
    int SavedCoins() { return std::stoi("0" + SaveLoadData::LoadData(savekey::kCoin, true)); }

    /// A new start of the program, which reads the saved coins back.
    void Restart() {
        RestartProgram();
        Modules::totalCoin = SavedCoins();
    }

    /// A reset's handling of the weekly top reply, then the main page's payment.
    int ResetAndPay(const std::string& reply) {
        TakeWeeklyTop(reply);
        return PayWeeklyReward();
    }
};

TEST_F(WeeklyRewardTest, AFailedClaimIsSentAgainWithoutPayingTwice) {
    Modules::totalCoin = 10;
    // The server never hears of the claim: every reset reads the place as open.
    const std::string open = "202602;me,b,c;0,0,0;me";
    EXPECT_EQ(ResetAndPay(open), 250000);
    EXPECT_EQ(SavedCoins(), 250010);
    EXPECT_EQ(Modules::statusGetReward, "1,0,0");

    // The reply still shows the place as open, so the same flags are posted, but week 202602 is
    // already saved as paid.
    const WeeklyClaim again = TakeWeeklyTop(open);
    EXPECT_TRUE(again.postClaim);
    EXPECT_EQ(again.flags, "1,0,0");
    EXPECT_EQ(PayWeeklyReward(), 0);

    Restart();
    EXPECT_EQ(ResetAndPay(open), 0);
    EXPECT_EQ(SavedCoins(), 250010);
}

TEST_F(WeeklyRewardTest, AClaimMadeJustBeforeTheGameEndedIsPaidAtTheNextStartOnce) {
    TakeWeeklyTop("202602;b,me,c;0,0,0;me");
    EXPECT_EQ(Modules::typeWeekReward, 2);
    Restart();  // before the main page paid; the server took the claim
    const std::string claimed = "202602;b,me,c;0,1,0;me";
    EXPECT_EQ(ResetAndPay(claimed), 150000);
    Restart();
    EXPECT_EQ(ResetAndPay(claimed), 0);
    EXPECT_EQ(SavedCoins(), 150000);

    // The next week's place is paid again, once.
    EXPECT_EQ(ResetAndPay("202603;me,b,c;0,0,0;me"), 250000);
    // 150000 for second place plus 250000 for first; the new week number is what opens payment
    // again.
    EXPECT_EQ(SavedCoins(), 400000);
}

TEST_F(WeeklyRewardTest, NoDataChangesNothing) {
    // A pending place of 3 shows that an unreadable reply leaves it alone instead of resetting it
    // to 0.
    Modules::typeWeekReward = 3;
    for (const char* reply : {"null", "", "<html>502 Bad Gateway</html>"}) {
        TakeWeeklyTop(reply);
        EXPECT_EQ(Modules::typeWeekReward, 3) << reply;
        EXPECT_EQ(Modules::lastWeek, "-1") << reply;
    }
}

}  // namespace
}  // namespace quorvane
