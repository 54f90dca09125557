/*
 * Checks the day's mission and challenge records in two ways. Hand-written records go straight to
 * the two fault functions, which return an empty text for a playable record and otherwise a
 * description of what is wrong. Then the server's own records for many days pass through the same
 * functions, with the clock pinned to each day in turn.
 */
#include "daily_records.h"

#include "server_fixture.h"

namespace quorvane::server::testing {
namespace {

// A limit of 3 items allows the indices 0 to 2, and a word may use only these capitals, so "RuN"
// fails at its "u".
constexpr DailyGoalLimits kLimits{3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

TEST(DailyRecords, ChecksAcceptWhatTheGameCanPlayAndNameWhatItCannot) {
    // In "1;2;2;10;0;500" the third field is the item, then come the count, the reward kind and
    // the reward amount. A separator at the end opens a seventh, empty field.
    const struct {
        const char* record;
        const char* fault;  ///< A part of the fault; empty: playable.
    } missions[] = {
        {"1;2;2;10;0;500", ""},
        {"1;2;2;10;0;500\n", "reward amount"},  // a line break stays in the last field
        {"1;2;2;10;0", "5 fields"},
        {"1;2;2;10;0;500;", "7 fields"},
        {"1;2;3;10;0;500", "item 3 is outside 0..2"},
        {"1;2;2;0;0;500", "count 0"},
        {"1;2;2;-4;0;500", "count \"-4\""},
        {"1;2;2;10;7;500", "reward kind 7"},
        {"1;2;2;1x;0;500", "count \"1x\""},
        {"1;2;;10;0;500", "item \"\""},
        {"1;2;2;10;0;9999999999", "reward amount"},
    };
    for (const auto& [record, fault] : missions) {
        const std::string found = MissionRecordFault(record, kLimits);
        if (*fault == '\0')
            EXPECT_EQ(found, "") << record;
        else
            EXPECT_NE(found.find(fault), std::string::npos) << record << ": " << found;
    }
    // A challenge has five fields: the word stands third, the reward kind fourth, and the last is
    // a range "min,max" whose minimum must be above 0 and not above the maximum.
    const struct {
        const char* record;
        const char* fault;
    } challenges[] = {
        {"1;2;RUN;0;100,300", ""},
        {"1;2;RUN;0;200,200", ""},  // equal ends pay exactly that amount
        {"1;2;RuN;0;100,300", "letter 'u'"},
        {"1;2;;0;100,300", "word is empty"},
        {"1;2;RUN;6;100,300", ""},
        {"1;2;RUN;9;100,300", "reward kind 9"},
        {"1;2;RUN;0;300,100", "backwards"},
        {"1;2;RUN;0;300", "not min,max"},
        {"1;2;RUN;0;0,100", "reward minimum 0"},
        {"1;2;RUN;0;100,300\n", "reward maximum"},
        {"1;2;RUN;0", "4 fields"},
    };
    for (const auto& [record, fault] : challenges) {
        const std::string found = ChallengeRecordFault(record, kLimits);
        if (*fault == '\0')
            EXPECT_EQ(found, "") << record;
        else
            EXPECT_NE(found.find(fault), std::string::npos) << record << ": " << found;
    }
}

TEST_F(ServerTest, EveryDaysMissionAndChallengeArePlayableAndNewEachDay) {
    Start();
    const auto fetch = [&](const char* path, const char* table) { return Post(path, {{"table", table}}).body; };
    std::string lastMission, lastChallenge;
    constexpr int kDays = 400;
    constexpr int64_t kDay = 86400;
    const UnixSeconds first = *ParseUtcDate("2026-01-01T12:00:00");
    // 400 days run past the end of the year, as day 365 is 2027-01-01, so a record that depends on
    // the date is tried across that change too.
    for (int day = 0; day < kDays; ++day) {
        server->Clock().Pin(first + day * kDay);
        const std::string mission = fetch(path::kGetMissions, "MissionsVorn");
        const std::string challenge = fetch(path::kGetChallenge, "ChallengeVorn");
        ASSERT_EQ(MissionRecordFault(mission, kSceneGoalLimits), "") << mission;
        ASSERT_EQ(ChallengeRecordFault(challenge, kSceneGoalLimits), "") << challenge;
        // A record equal to the last completed one is refused by the game until a new day, so days must differ.
        EXPECT_NE(mission, lastMission);
        EXPECT_NE(challenge, lastChallenge);
        lastMission = mission;
        lastChallenge = challenge;
    }
    // The first and the last second of one UTC day must give the same record.
    SetNow("2026-01-02T00:00:00");
    const std::string sameDay = fetch(path::kGetMissions, "MissionsVorn");
    SetNow("2026-01-02T23:59:59");
    EXPECT_EQ(fetch(path::kGetMissions, "MissionsVorn"), sameDay) << "one record a day, whenever it is asked";
    EXPECT_TRUE(fetch(path::kGetMissions, "ChallengeVorn").empty()) << "the table must match the script";
}

}  // namespace
}  // namespace quorvane::server::testing
