#pragma once
/// The task book's 160 tasks: what feeds each one, how far it must go and whether its progress restarts with
/// every run. The row index is the task number (page × 10 + slot); the texts live in `LanguageTask::taskContent`
/// under the same numbers. Feeders pass a task's `target` to the progress entries of `TaskData`.
#include <array>

namespace quorvane {

/// The game event that moves a task. Amounts are one per event unless the feed says otherwise.
enum class TaskFeed {
    coins,              ///< + each collected coin's value; a coin loss subtracts.
    pulledCoins,        ///< + each coin pulled in by an attractor; a coin loss subtracts.
    pulledCoinsNoLoss,  ///< As pulledCoins; losses do not count.
    coinsJetpack,       ///< + each coin collected during a jetpack flight; losses in the flight subtract.
    coinsBoat,          ///< + each coin collected on a boat; losses do not count.
    score,              ///< + each frame's score gain.
    scoreBoat,          ///< + each frame's score gain on a boat.
    coinsSpent,         ///< + the price of a coin purchase.
    powerUpPickup,
    keyPickup,
    sneakersPickup,
    magnetPickup,
    jetpackPickup,
    mysteryBoxPickup,
    dailyChallenge,  ///< The last letter of the daily challenge.
    barrelHit,
    barrelPassed,
    barrierPassed,
    trainPassed,
    jump,
    roll,
    rollCentreLane,
    rollLeftLane,
    rollRightLane,
    rollGroundTrainRoof,
    rollMonoTrainRoof,
    rollTrainRoof,  ///< A roll on either kind of train roof.
    hoverboardUsed,
    hoverboardFinished,  ///< A ride that ran out of time, not a crash.
    stumbleBarrier,
    landMonoTrainRoof,
    landGroundTrainRoof,
    landTrainRoof,  ///< A landing on either kind of train roof.
    jumpOffTrain,
    jumpOnBoat,
    sideBump,
    sideBumpSurvived,
    boatBoarded,
    droneCaught,
    templeChest,
    newBest,
    friendBestPassed,  ///< Fed by a friends' score list the game does not have: such tasks are skipped.
    boxBought,
    spinBought,
    wheelSpun,
    boosterUsed,
    jetpackBought,
    boardBought,
    boatBought,      ///< + the number of boats owned before the purchase.
    laneTime,        ///< Measured: seconds in one lane (`HandleTaskStay`).
    scoreNoCoin,     ///< Measured: score since the last coin (`HandleTaskStay`).
    scoreNoJump,     ///< Measured: score since the last jump (`HandleTaskStay`).
    scoreNoPowerUp,  ///< Measured: score since the last power-up (`HandleTaskStay`).
    caughtEarly,     ///< Measured: seconds run when the chaser catches the hero, at most the target.
};

struct TaskRow {
    TaskFeed feed;
    float target;  ///< The value to reach; for `caughtEarly` the value not to exceed.
    bool perRun;   ///< Progress returns to 0 at every return to the menu.
};

inline constexpr int kTasksPerPage = 10;
inline constexpr int kTaskPages = 16;
inline constexpr int kTaskCount = kTasksPerPage * kTaskPages;

namespace task_table_rows {
inline constexpr bool kOneRun = true;
inline constexpr bool kAllRuns = false;
}  // namespace task_table_rows

// clang-format off
inline constexpr std::array<TaskRow, kTaskCount> kTaskTable = [] {
    using namespace task_table_rows;
    return std::array<TaskRow, kTaskCount>{{
    {TaskFeed::coins, 100, kAllRuns},  // 0
    {TaskFeed::score, 1000, kOneRun},  // 1
    {TaskFeed::powerUpPickup, 2, kAllRuns},  // 2
    {TaskFeed::jump, 20, kAllRuns},  // 3
    {TaskFeed::hoverboardUsed, 1, kAllRuns},  // 4
    {TaskFeed::sneakersPickup, 2, kAllRuns},  // 5
    {TaskFeed::roll, 10, kAllRuns},  // 6
    {TaskFeed::barrelHit, 5, kOneRun},  // 7
    {TaskFeed::score, 2000, kOneRun},  // 8
    {TaskFeed::roll, 30, kAllRuns},  // 9
    {TaskFeed::coinsJetpack, 100, kAllRuns},  // 10
    {TaskFeed::laneTime, 6, kAllRuns},  // 11
    {TaskFeed::coins, 200, kOneRun},  // 12
    {TaskFeed::scoreNoCoin, 500, kAllRuns},  // 13
    {TaskFeed::barrierPassed, 20, kAllRuns},  // 14
    {TaskFeed::jumpOffTrain, 20, kAllRuns},  // 15
    {TaskFeed::score, 6000, kOneRun},  // 16
    {TaskFeed::dailyChallenge, 1, kAllRuns},  // 17
    {TaskFeed::coins, 1000, kOneRun},  // 18
    {TaskFeed::jump, 30, kOneRun},  // 19
    {TaskFeed::boxBought, 1, kAllRuns},  // 20
    {TaskFeed::magnetPickup, 3, kAllRuns},  // 21
    {TaskFeed::laneTime, 8, kAllRuns},  // 22
    {TaskFeed::stumbleBarrier, 2, kAllRuns},  // 23
    {TaskFeed::newBest, 1, kAllRuns},  // 24
    {TaskFeed::jetpackPickup, 2, kOneRun},  // 25
    {TaskFeed::boosterUsed, 7, kOneRun},  // 26
    {TaskFeed::sideBumpSurvived, 3, kOneRun},  // 27
    {TaskFeed::pulledCoins, 50, kAllRuns},  // 28
    {TaskFeed::caughtEarly, 10, kAllRuns},  // 29
    {TaskFeed::hoverboardFinished, 1, kAllRuns},  // 30
    {TaskFeed::mysteryBoxPickup, 2, kAllRuns},  // 31
    {TaskFeed::hoverboardFinished, 3, kAllRuns},  // 32
    {TaskFeed::landMonoTrainRoof, 10, kAllRuns},  // 33
    {TaskFeed::powerUpPickup, 12, kAllRuns},  // 34
    {TaskFeed::landGroundTrainRoof, 10, kAllRuns},  // 35
    {TaskFeed::scoreNoCoin, 1000, kAllRuns},  // 36
    {TaskFeed::barrelPassed, 10, kAllRuns},  // 37
    {TaskFeed::sneakersPickup, 5, kAllRuns},  // 38
    {TaskFeed::boosterUsed, 4, kAllRuns},  // 39
    {TaskFeed::barrelPassed, 30, kAllRuns},  // 40
    {TaskFeed::pulledCoins, 200, kAllRuns},  // 41
    {TaskFeed::magnetPickup, 5, kOneRun},  // 42
    {TaskFeed::mysteryBoxPickup, 5, kOneRun},  // 43
    {TaskFeed::roll, 40, kOneRun},  // 44
    {TaskFeed::coins, 400, kOneRun},  // 45
    {TaskFeed::laneTime, 10, kAllRuns},  // 46
    {TaskFeed::score, 100000, kAllRuns},  // 47
    {TaskFeed::jetpackPickup, 5, kAllRuns},  // 48
    {TaskFeed::barrelHit, 10, kOneRun},  // 49
    {TaskFeed::sneakersPickup, 3, kOneRun},  // 50
    {TaskFeed::rollGroundTrainRoof, 30, kAllRuns},  // 51
    {TaskFeed::score, 50000, kOneRun},  // 52
    {TaskFeed::coinsSpent, 50000, kAllRuns},  // 53
    {TaskFeed::rollMonoTrainRoof, 30, kAllRuns},  // 54
    {TaskFeed::sideBump, 6, kOneRun},  // 55
    {TaskFeed::hoverboardFinished, 3, kAllRuns},  // 56
    {TaskFeed::keyPickup, 2, kAllRuns},  // 57
    {TaskFeed::score, 250000, kAllRuns},  // 58
    {TaskFeed::jetpackBought, 1, kAllRuns},  // 59
    {TaskFeed::stumbleBarrier, 15, kAllRuns},  // 60
    {TaskFeed::boxBought, 3, kAllRuns},  // 61
    {TaskFeed::pulledCoins, 250, kAllRuns},  // 62
    {TaskFeed::barrierPassed, 80, kAllRuns},  // 63
    {TaskFeed::coinsSpent, 80000, kAllRuns},  // 64
    {TaskFeed::sneakersPickup, 4, kOneRun},  // 65
    {TaskFeed::boardBought, 1, kAllRuns},  // 66
    {TaskFeed::jetpackPickup, 15, kAllRuns},  // 67
    {TaskFeed::mysteryBoxPickup, 8, kAllRuns},  // 68
    {TaskFeed::rollTrainRoof, 200, kAllRuns},  // 69
    {TaskFeed::coins, 15000, kAllRuns},  // 70
    {TaskFeed::score, 500000, kAllRuns},  // 71
    {TaskFeed::scoreNoCoin, 1500, kAllRuns},  // 72
    {TaskFeed::boxBought, 6, kAllRuns},  // 73
    {TaskFeed::hoverboardUsed, 15, kOneRun},  // 74
    {TaskFeed::hoverboardFinished, 5, kAllRuns},  // 75
    {TaskFeed::barrelHit, 15, kOneRun},  // 76
    {TaskFeed::stumbleBarrier, 25, kAllRuns},  // 77
    {TaskFeed::score, 250000, kOneRun},  // 78
    {TaskFeed::laneTime, 25, kAllRuns},  // 79
    {TaskFeed::friendBestPassed, 1, kAllRuns},  // 80
    {TaskFeed::scoreNoCoin, 2000, kAllRuns},  // 81
    {TaskFeed::scoreNoJump, 5000, kAllRuns},  // 82
    {TaskFeed::laneTime, 25, kAllRuns},  // 83
    {TaskFeed::boatBoarded, 1, kAllRuns},  // 84
    {TaskFeed::score, 50000, kOneRun},  // 85
    {TaskFeed::powerUpPickup, 50, kAllRuns},  // 86
    {TaskFeed::barrelHit, 200, kAllRuns},  // 87
    {TaskFeed::droneCaught, 10, kAllRuns},  // 88
    {TaskFeed::templeChest, 5, kAllRuns},  // 89
    {TaskFeed::boatBoarded, 10, kAllRuns},  // 90
    {TaskFeed::jump, 2000, kAllRuns},  // 91
    {TaskFeed::sneakersPickup, 100, kAllRuns},  // 92
    {TaskFeed::roll, 3000, kAllRuns},  // 93
    {TaskFeed::coinsSpent, 2000000, kAllRuns},  // 94
    {TaskFeed::dailyChallenge, 5, kAllRuns},  // 95
    {TaskFeed::templeChest, 15, kAllRuns},  // 96
    {TaskFeed::barrelPassed, 200, kAllRuns},  // 97
    {TaskFeed::scoreBoat, 60000, kAllRuns},  // 98
    {TaskFeed::jump, 300, kOneRun},  // 99
    {TaskFeed::spinBought, 1, kAllRuns},  // 100
    {TaskFeed::barrelHit, 500, kAllRuns},  // 101
    {TaskFeed::scoreNoJump, 10000, kAllRuns},  // 102
    {TaskFeed::wheelSpun, 10, kAllRuns},  // 103
    {TaskFeed::coinsBoat, 20000, kAllRuns},  // 104
    {TaskFeed::friendBestPassed, 2, kAllRuns},  // 105
    {TaskFeed::pulledCoins, 4000, kAllRuns},  // 106
    {TaskFeed::roll, 250, kOneRun},  // 107
    {TaskFeed::caughtEarly, 5, kAllRuns},  // 108
    {TaskFeed::score, 80000, kOneRun},  // 109
    {TaskFeed::powerUpPickup, 120, kAllRuns},  // 110
    {TaskFeed::scoreNoCoin, 4000, kAllRuns},  // 111
    {TaskFeed::rollCentreLane, 500, kAllRuns},  // 112
    {TaskFeed::coinsBoat, 500, kAllRuns},  // 113
    {TaskFeed::dailyChallenge, 20, kAllRuns},  // 114
    {TaskFeed::trainPassed, 4000, kAllRuns},  // 115
    {TaskFeed::sneakersPickup, 500, kAllRuns},  // 116
    {TaskFeed::pulledCoinsNoLoss, 6000, kAllRuns},  // 117
    {TaskFeed::mysteryBoxPickup, 4, kAllRuns},  // 118
    {TaskFeed::roll, 100, kOneRun},  // 119
    {TaskFeed::coinsBoat, 1000, kOneRun},  // 120
    {TaskFeed::boatBought, 6, kAllRuns},  // 121
    {TaskFeed::sneakersPickup, 30, kOneRun},  // 122
    {TaskFeed::score, 50000, kOneRun},  // 123
    {TaskFeed::coinsSpent, 400000, kAllRuns},  // 124
    {TaskFeed::sideBump, 8, kOneRun},  // 125
    {TaskFeed::hoverboardFinished, 10, kAllRuns},  // 126
    {TaskFeed::hoverboardUsed, 5000, kAllRuns},  // 127
    {TaskFeed::powerUpPickup, 25, kAllRuns},  // 128
    {TaskFeed::landTrainRoof, 50, kAllRuns},  // 129
    {TaskFeed::magnetPickup, 20, kOneRun},  // 130
    {TaskFeed::boxBought, 3, kAllRuns},  // 131
    {TaskFeed::pulledCoinsNoLoss, 240, kAllRuns},  // 132
    {TaskFeed::barrierPassed, 80, kAllRuns},  // 133
    {TaskFeed::scoreNoJump, 15000, kAllRuns},  // 134
    {TaskFeed::coinsSpent, 800000, kAllRuns},  // 135
    {TaskFeed::sneakersPickup, 30, kOneRun},  // 136
    {TaskFeed::jetpackPickup, 300, kAllRuns},  // 137
    {TaskFeed::mysteryBoxPickup, 80, kAllRuns},  // 138
    {TaskFeed::rollLeftLane, 200, kAllRuns},  // 139
    {TaskFeed::score, 120000, kOneRun},  // 140
    {TaskFeed::jumpOnBoat, 10, kAllRuns},  // 141
    {TaskFeed::score, 500000, kAllRuns},  // 142
    {TaskFeed::scoreNoCoin, 12000, kAllRuns},  // 143
    {TaskFeed::spinBought, 20, kAllRuns},  // 144
    {TaskFeed::boxBought, 6, kAllRuns},  // 145
    {TaskFeed::hoverboardFinished, 24, kAllRuns},  // 146
    {TaskFeed::rollRightLane, 300, kAllRuns},  // 147
    {TaskFeed::score, 1500000, kOneRun},  // 148
    {TaskFeed::barrierPassed, 100, kOneRun},  // 149
    {TaskFeed::roll, 1000, kAllRuns},  // 150
    {TaskFeed::jump, 70, kOneRun},  // 151
    {TaskFeed::sneakersPickup, 15, kOneRun},  // 152
    {TaskFeed::scoreNoPowerUp, 120000, kAllRuns},  // 153
    {TaskFeed::laneTime, 20, kAllRuns},  // 154
    {TaskFeed::sideBump, 12, kOneRun},  // 155
    {TaskFeed::coinsSpent, 900000, kAllRuns},  // 156
    {TaskFeed::score, 2000000, kOneRun},  // 157
    {TaskFeed::scoreNoJump, 25000, kAllRuns},  // 158
    {TaskFeed::laneTime, 30, kAllRuns},  // 159
    }};
}();
// clang-format on

/// The two daily-challenge tasks whose progress is kept between launches of the game.
inline constexpr int kTaskDailyFew = 95;
inline constexpr int kTaskDailyMany = 114;
inline constexpr std::array<int, 2> kKeptTasks = {kTaskDailyFew, kTaskDailyMany};

/// True for the feeds that pass a measured value instead of an amount to add.
constexpr bool IsMeasuredFeed(TaskFeed feed) {
    return feed == TaskFeed::laneTime || feed == TaskFeed::scoreNoCoin || feed == TaskFeed::scoreNoJump ||
           feed == TaskFeed::scoreNoPowerUp || feed == TaskFeed::caughtEarly;
}

}  // namespace quorvane
