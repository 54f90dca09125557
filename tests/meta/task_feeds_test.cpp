// The feeds of the task book against its table: every task the hero and the track count is counted toward the
// target the table gives it, and together with the pages' own events every task is fed but the two that follow
// friends' scores, which the game has none of.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>

#include "hero/hero_tasks.h"
#include "meta/task_table.h"
#include "world/track_tasks.h"

namespace quorvane {
namespace {

using Fed = std::map<int, float>;  ///< Task number to the target it is fed with.

struct HeroTable {
    std::span<const tasks::TaskGoal> goals;
    std::set<TaskFeed> feeds;  ///< The table's feeds: a table may count toward several (a pulled coin is a coin).
};

struct TrackTable {
    std::span<const TaskTarget> goals;
    TaskFeed feed;
};

const HeroTable kHeroTables[] = {
    {tasks::kJump, {TaskFeed::jump}},
    {tasks::kJumpOnBoat, {TaskFeed::jumpOnBoat}},
    {tasks::kRoll, {TaskFeed::roll}},
    {tasks::kRollMiddleLane, {TaskFeed::rollCentreLane}},
    {tasks::kRollLeftLane, {TaskFeed::rollLeftLane}},
    {tasks::kRollRightLane, {TaskFeed::rollRightLane}},
    {tasks::kRollOnGroundTrain, {TaskFeed::rollGroundTrainRoof, TaskFeed::rollTrainRoof}},
    {tasks::kRollOnMonoTrain, {TaskFeed::rollMonoTrainRoof, TaskFeed::rollTrainRoof}},
    {tasks::kLeaveTrainTopJumping, {TaskFeed::jumpOffTrain}},
    {tasks::kLandOnBarrier, {TaskFeed::stumbleBarrier}},
    {tasks::kLandOnMonoTrain, {TaskFeed::landMonoTrainRoof, TaskFeed::landTrainRoof}},
    {tasks::kLandOnGroundTrain, {TaskFeed::landGroundTrainRoof, TaskFeed::landTrainRoof}},
    {tasks::kBounceStarts, {TaskFeed::sideBump}},
    {tasks::kBounceCompletes, {TaskFeed::sideBumpSurvived}},
    {tasks::kCaughtEarly, {TaskFeed::caughtEarly}},
    {tasks::kAnyPowerUp, {TaskFeed::powerUpPickup}},
    {tasks::kKey, {TaskFeed::keyPickup}},
    {tasks::kMysteryBox, {TaskFeed::mysteryBoxPickup}},
    {tasks::kSneaker, {TaskFeed::sneakersPickup}},
    {tasks::kMagnet, {TaskFeed::magnetPickup}},
    {tasks::kJetpack, {TaskFeed::jetpackPickup}},
    {tasks::kCoinTouched, {TaskFeed::coins}},
    {tasks::kCoinPulled, {TaskFeed::coins, TaskFeed::pulledCoins, TaskFeed::pulledCoinsNoLoss}},
    {tasks::kCoinsLostToTnt, {TaskFeed::coins, TaskFeed::pulledCoins}},
    {tasks::kCoinWithJetpack, {TaskFeed::coinsJetpack}},
    {tasks::kCoinOnBoat, {TaskFeed::coinsBoat}},
    {tasks::kTntHit, {TaskFeed::barrelHit}},
    {tasks::kChallengeDone, {TaskFeed::dailyChallenge}},
    {tasks::kChallengeDoneSaved, {TaskFeed::dailyChallenge}},
    {tasks::kDroneCaught, {TaskFeed::droneCaught}},
    {tasks::kBoardMounted, {TaskFeed::hoverboardUsed}},
    {tasks::kBoatBoarded, {TaskFeed::boatBoarded}},
    {tasks::kBoardRideWithoutCrash, {TaskFeed::hoverboardFinished}},
    {tasks::kLaneStay, {TaskFeed::laneTime}},
};

const TrackTable kTrackTables[] = {
    {tasks::kRunScore, TaskFeed::score},
    {std::span(&tasks::kBoatScore, 1), TaskFeed::scoreBoat},
    {tasks::kScoreWithoutCoin, TaskFeed::scoreNoCoin},
    {tasks::kScoreWithoutJump, TaskFeed::scoreNoJump},
    {tasks::kScoreWithoutPowerUp, TaskFeed::scoreNoPowerUp},
    {tasks::kBarriersPassed, TaskFeed::barrierPassed},
    {tasks::kTrainsPassed, TaskFeed::trainPassed},
    {tasks::kBarrelsDodged, TaskFeed::barrelPassed},
};

/// Fed by the pages' own events (purchases, the wheel, a skip, the new-best page, the temple chest, a booster
/// used), each through the book with the table's targets or beside its own purchase code.
const std::set<TaskFeed> kFedByPages = {
    TaskFeed::coinsSpent,    TaskFeed::boxBought,   TaskFeed::spinBought, TaskFeed::wheelSpun, TaskFeed::boosterUsed,
    TaskFeed::jetpackBought, TaskFeed::boardBought, TaskFeed::boatBought, TaskFeed::newBest,   TaskFeed::templeChest};

Fed TableRowsOf(TaskFeed feed) {
    Fed rows;
    for (int task = 0; task < kTaskCount; ++task)
        if (kTaskTable[task].feed == feed) rows[task] = kTaskTable[task].target;
    return rows;
}

TEST(TaskFeeds, EveryHeroAndTrackFeedCountsTowardItsTaskAndTarget) {
    for (const auto& table : kHeroTables)
        for (const auto& [task, target] : table.goals) {
            ASSERT_TRUE(task >= 0 && task < kTaskCount) << task;
            EXPECT_TRUE(table.feeds.contains(kTaskTable[task].feed)) << "task " << task << " fed by the wrong event";
            EXPECT_FLOAT_EQ(target, kTaskTable[task].target) << "task " << task;
        }
    for (const auto& table : kTrackTables)
        for (const auto& [task, target] : table.goals) {
            EXPECT_EQ(kTaskTable[task].feed, table.feed) << "task " << task;
            EXPECT_FLOAT_EQ(target, kTaskTable[task].target) << "task " << task;
        }
}

TEST(TaskFeeds, EveryTaskIsFedButTheFriendsOnes) {
    std::set<int> fed;
    for (const auto& table : kHeroTables)
        for (const auto& goal : table.goals) fed.insert(goal.task);
    for (const auto& table : kTrackTables)
        for (const auto& goal : table.goals) fed.insert(goal.task);
    // Each kind of event the hero and the track feed reaches all of that kind's tasks, not just some.
    for (int task = 0; task < kTaskCount; ++task) {
        const TaskFeed feed = kTaskTable[task].feed;
        if (kFedByPages.contains(feed)) continue;
        if (feed == TaskFeed::friendBestPassed) {
            EXPECT_FALSE(fed.contains(task)) << task;
            continue;
        }
        EXPECT_TRUE(fed.contains(task)) << "task " << task << " has no feed";
    }
    EXPECT_EQ(TableRowsOf(TaskFeed::friendBestPassed), (Fed{{80, 1}, {105, 2}}));
}

}  // namespace
}  // namespace quorvane
