#include <cstdlib>
#include <ctime>

#include "meta/reward_grants.h"
#include "meta_fixture.h"
#include "state/saved_keys.h"

namespace quorvane::test {
namespace {

using RewardTest = MetaTest;

TEST(RewardCoins, RoundToTheNearestHundredAtLeastOne) {
    struct Case {
        int amount, paid;
    };
    for (const auto [amount, paid] :
         {Case{0, 100}, Case{50, 100}, Case{99, 100}, Case{149, 100}, Case{150, 200}, Case{250, 200}, Case{251, 300},
          Case{350, 400}, Case{5000, 5000}, Case{-300, 100}, Case{2147483647, 2147483600}})
        EXPECT_EQ(RoundRewardCoins(amount), paid) << amount;
}

TEST_F(RewardTest, CoinGrantPaysAndShowsTheRoundedAmount) {
    Modules::totalCoin = 10;
    BonusMissionsChallenge(0, "", 251, engine::Vec3(0), false);
    EXPECT_EQ(Modules::totalCoin, 310);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "310");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].amount, "x300");
    EXPECT_TRUE(panels[0].title.empty());
}

TEST_F(RewardTest, CappedGrantsStopAtTheCapButNeverLower) {
    struct Case {
        int kind;
        int* total;
        int before, amount, after;
    };
    const Case cases[] = {
        {2, &Modules::totalSkis, 9990, 15, 9999},
        {2, &Modules::totalSkis, 10002, 5, 10002},  // above the cap from a free reward
        {3, &Modules::totalHeadStart, 10, 1, 10},
        {3, &Modules::totalHeadStart, 12, 3, 12},
        {4, &Modules::totalScoreBooster, 100, 4, 104},
    };
    for (const Case& c : cases) {
        *c.total = c.before;
        BonusMissionsChallenge(c.kind, "Bonus", c.amount, engine::Vec3(0), false);
        EXPECT_EQ(*c.total, c.after) << c.kind << " from " << c.before;
        EXPECT_EQ(panels.back().amount, "x" + std::to_string(c.amount));
    }
    BonusMissionsChallenge(7, "Bonus", 5, engine::Vec3(0), true);  // no such kind
    EXPECT_EQ(panels.size(), std::size(cases));
    EXPECT_FALSE(Modules::effectBonusCard);
}

TEST_F(RewardTest, FreeBoxWaitsThroughMenuResetsUntilARunIsPlayed) {
    RewardBox();
    Modules::ResetGame();
    EXPECT_EQ(Modules::totalMysteryBox, 1);

    TaskData::countTimeRun = 12;  // a run, whose after-run pages open the box
    Modules::ResetGame();
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    Modules::ResetGame();
    EXPECT_EQ(Modules::totalMysteryBox, 0);
}

/// Sets the local time zone for one test; a POSIX zone text needs no zone files.
class ZoneTest : public MetaTest {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        savedZone = zone ? zone : "";
        hadZone = zone != nullptr;
        UseZone("UTC0");  // the pinned clock starts at 12:00 UTC
        MetaTest::SetUp();
    }
    void TearDown() override {
        MetaTest::TearDown();
        if (hadZone) {
            setenv("TZ", savedZone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    std::string savedZone;
    bool hadZone = false;
};

constexpr int kCooldown = 15;

TEST_F(ZoneTest, ZoneChangeIsNoSetBackButARealSetBackIs) {
    UseZone("AAA-2");  // two hours east of UTC
    Modules::totalKey = 8;
    const engine::SystemTime stamped = engine::Clock::Now();  // 12:00 UTC
    StampFreeReward(FreeBox::keys);
    EXPECT_EQ(SaveLoadData::LoadPlainInt("GetKeyHour", -1), 14);  // the stamp stays in local time

    UseZone("BBB+5");  // the local clock now reads seven hours earlier
    engine::Clock::Advance(7.5);
    CooldownReading reading = ReadCooldown(FreeBox::keys, kCooldown);
    EXPECT_FALSE(reading.clockSetBack);
    EXPECT_NEAR(reading.fill, 0.5f, 1e-3f);
    EXPECT_FALSE(reading.allowClick);
    engine::Clock::Advance(7.5);
    EXPECT_TRUE(ReadCooldown(FreeBox::keys, kCooldown).allowClick);

    engine::Clock::Reset(1, stamped - std::chrono::minutes(1));
    reading = ReadCooldown(FreeBox::keys, kCooldown);
    ASSERT_TRUE(reading.clockSetBack);
    EXPECT_EQ(PunishClockSetBack(FreeBox::keys), 0);
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "0");
    EXPECT_FALSE(ReadCooldown(FreeBox::keys, kCooldown).clockSetBack);
}

TEST_F(ZoneTest, FirstLaunchStampKeepsItsZoneFromStartUp) {
    UseZone("AAA-1");
    Modules::SaveNewDateTime(StampPrefix(FreeBox::hoverboards));  // the state's first-launch stamp
    stateHooks.taskLoadDataTask();

    UseZone("BBB+4");  // travelled west: the local clock reads five hours earlier
    engine::Clock::Advance(60);
    const CooldownReading reading = ReadCooldown(FreeBox::hoverboards, kCooldown);
    EXPECT_FALSE(reading.clockSetBack);
    EXPECT_NEAR(reading.elapsed, 60, 1);
    // The key box was never stamped: the start-up stamped it, so its first reward is one cooldown away.
    EXPECT_NEAR(ReadCooldown(FreeBox::keys, kCooldown).elapsed, 60, 1);
}

}  // namespace
}  // namespace quorvane::test
