// The daily goals' records: only a playable record is taken, fetched or stored; and the reminder's day and hour.
#include <gtest/gtest.h>

#include "meta/daily_goals.h"
#include "meta/pages/reminder.h"

namespace quorvane {
namespace {

const GoalLimits kLimits{3, {"R", "U", "N", "A"}};

TEST(DailyRecords, AMissionIsTakenOnlyWhenTheGameCanPlayIt) {
    const auto good = ParseMission(" 1;2;2;10;0;500\r\n", kLimits);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->text, "1;2;2;10;0;500");
    EXPECT_EQ(good->item, 2);
    EXPECT_EQ(good->count, 10);
    EXPECT_EQ(good->rewardAmount, 500);
    for (const char* bad : {"", "null", "1;2;3;10;0;500", "1;2;1;0;0;500", "1;2;1;5;7;500", "1;2;1;-5;0;500",
                            "1;2;1;5;0;5x0", "1;2;1;5;0;", "1;2;1;5;0;500;9", "1;2;1;5;0", "1;2; 1;5;0;500"})
        EXPECT_FALSE(ParseMission(bad, kLimits)) << bad;
}

TEST(DailyRecords, AChallengeNeedsLettersThatExistAndARange) {
    const auto good = ParseChallenge("1;2;RUN;0;100,300\n", kLimits);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->letters, (std::vector<std::string>{"R", "U", "N"}));
    EXPECT_EQ(good->least, 100);
    EXPECT_EQ(good->most, 300);
    EXPECT_TRUE(ParseChallenge("1;2;RAN;1;5,5", kLimits));
    for (const char* bad : {"1;2;RUNS;0;100,300", "1;2;;0;100,300", "1;2;RUN;9;100,300", "1;2;RUN;0;300,100",
                            "1;2;RUN;0;100", "1;2;RUN;0;1,2,3", "1;2;run;0;100,300", "1;2;RUN;0;100,300;x"})
        EXPECT_FALSE(ParseChallenge(bad, kLimits)) << bad;
}

TEST(DailyRecords, TheLastCompletedRecordWaitsForANewDay) {
    const std::string done = "5;1;1;3;1;2";
    EXPECT_FALSE(OfferedMission("5;1;1;3;1;2\n", false, done, kLimits));
    EXPECT_EQ(OfferedMission("5;1;1;3;1;2\n", true, done, kLimits), done);
    EXPECT_EQ(OfferedMission("6;1;1;3;1;2", false, done, kLimits), "6;1;1;3;1;2");
    EXPECT_FALSE(OfferedMission("6;1;9;3;1;2", true, done, kLimits));
}

std::vector<DayOfWeek> Week(std::initializer_list<bool> allowed) {
    std::vector<DayOfWeek> days;
    int hour = 10;
    for (bool allow : allowed) days.push_back({"", allow, std::to_string(hour++) + ":00:00"});
    return days;
}

TEST(Reminder, DueFourDaysAheadOnAnAllowedDayAtItsHour) {
    const auto every = Week({true, true, true, true, true, true, true});
    EXPECT_EQ(CountToDate(every, 4), 0);
    // Sunday noon: four days ahead at the hour of record 3 (13:00): one hour later than now, plus four days.
    EXPECT_EQ(ReminderDelay(every, 4, 0, 12, 0, 0), 3600 + 4 * 86400);
    const auto gaps = Week({true, true, true, false, false, true, true});
    EXPECT_EQ(CountToDate(gaps, 4), 2);
    EXPECT_EQ(SecondOnDate(every, 9, 0, 0, 0), SecondOnDate(every, 2, 0, 0, 0));
}

TEST(Reminder, AnIndexPastTheWeekWrapsRound) {
    // Sunday, with the days from Wednesday on closed: the count runs past the seventh record.
    const auto closed = Week({true, true, true, false, false, false, false});
    const int b = CountToDate(closed, 0 + 4);
    ASSERT_EQ(b, 4);
    EXPECT_EQ(ReminderDelay(closed, 4, 0, 12, 0, 0), SecondOnDate(closed, 0, 12, 0, 0) + 8 * 86400);
    EXPECT_EQ(SecondOnDate(closed, 4 + b - 1, 0, 0, 0), SecondOnDate(closed, (4 + b - 1) % 7, 0, 0, 0));
    EXPECT_EQ(SecondOnDate(closed, 12, 10, 0, 0), SecondOnDate(closed, 5, 10, 0, 0));
}

}  // namespace
}  // namespace quorvane

// The mission box: a reply to a fetch that a later fetch replaced changes nothing; a stored record that the game
// cannot play is dropped.
#include "engine/scene/world.h"
#include "meta/pages/daily_goal_boxes.h"
#include "meta_fixture.h"

namespace quorvane::test {
namespace {

class MissionBoxTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        models = world.CreateNode("Models");
        Modules::listMissions = {{"star.svg", models}, {"gem.svg", models}};
        Modules::dataMissionsUse = Modules::dataMissionsNew = Modules::dataMissionsOld = "";
        Modules::autoGetMissions = true;
        Modules::newMissions = false;
        box = world.CreateNode("Missions")->Add<MissionsController>();
    }
    void TearDown() override {
        Modules::listMissions.clear();
        MetaTest::TearDown();
    }
    NodeRef models;
    MissionsController* box = nullptr;
};

TEST_F(MissionBoxTest, AReplyToAReplacedFetchIsIgnored) {
    box->StartShowMessage(false);  // the first fetch
    const uint64_t first = box->LatestFetch();
    box->ButtonApplyCancelClick();  // nothing offered: the box just closes
    box->StartShowMessage(false);   // a second fetch replaces the first
    ASSERT_GT(box->LatestFetch(), first);
    box->TakeReply(first, "7;1;1;5;0;300");
    EXPECT_EQ(Modules::dataMissionsUse, "");
    box->TakeReply(box->LatestFetch(), "8;1;0;4;1;2\n");
    EXPECT_EQ(Modules::dataMissionsUse, "8;1;0;4;1;2");
    EXPECT_EQ(Modules::totalItemMissions, 4);
}

TEST_F(MissionBoxTest, AnUnplayableReplyOrStoredRecordCountsAsNone) {
    box->StartShowMessage(false);
    box->TakeReply(box->LatestFetch(), "8;1;5;4;1;2");  // an item the scene does not have
    EXPECT_EQ(Modules::dataMissionsUse, "");
    Modules::dataMissionsUse = "8;1;0;0;1;2";  // a count of 0 never completes
    Modules::SaveDataMissions();
    box->StartShowMessage(false);
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
}

}  // namespace
}  // namespace quorvane::test
