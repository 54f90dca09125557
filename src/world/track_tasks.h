#pragma once
/// The task book's tasks that the track and its objects count, with their targets. The task book owns the
/// tasks; these tables say which numbers the world feeds and how far each must go.
#include <span>

namespace quorvane {

struct TaskTarget {
    int task;
    float target;
};

namespace tasks {

/// Score gathered in runs.
inline constexpr TaskTarget kRunScore[] = {{1, 1000},    {8, 2000},     {16, 6000},    {47, 100000},   {52, 50000},
                                           {58, 250000}, {71, 500000},  {78, 250000},  {85, 50000},    {109, 80000},
                                           {123, 50000}, {140, 120000}, {142, 500000}, {148, 1500000}, {157, 2000000}};
/// Score gathered on a boat.
inline constexpr TaskTarget kBoatScore = {98, 60000};
/// Score gathered without taking a coin, without jumping, and without taking a power-up.
inline constexpr TaskTarget kScoreWithoutCoin[] = {{13, 500},  {36, 1000},  {72, 1500},
                                                   {81, 2000}, {111, 4000}, {143, 12000}};
inline constexpr TaskTarget kScoreWithoutJump[] = {{82, 5000}, {102, 10000}, {134, 15000}, {158, 25000}};
inline constexpr TaskTarget kScoreWithoutPowerUp[] = {{153, 120000}};

/// Barriers left behind, trains left behind, barrels dodged.
inline constexpr TaskTarget kBarriersPassed[] = {{14, 20}, {63, 80}, {133, 80}, {149, 100}};
inline constexpr TaskTarget kTrainsPassed[] = {{115, 4000}};
inline constexpr TaskTarget kBarrelsDodged[] = {{37, 10}, {40, 30}, {97, 200}};

}  // namespace tasks

/// Adds one to each task of a table.
void CountTasks(std::span<const TaskTarget> table);

/// Feeds a frame's score gain to the score tasks and to the run counters of the "without" tasks.
void FeedScoreTasks(float gained);

}  // namespace quorvane
