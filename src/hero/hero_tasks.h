#pragma once
/// The tasks the hero's actions count toward, by what they count: each entry is a task number of the task book
/// and the target it is done at. The hero adds its amount to every task of a table (`CountTasks`).
#include <span>

#include "hero/hero_hooks.h"

namespace quorvane::tasks {

struct TaskGoal {
    int task;
    float target;
};

using Table = std::span<const TaskGoal>;

// clang-format off
// Jumps and rolls.
inline constexpr TaskGoal kJump[] = {{3, 20}, {19, 30}, {91, 2000}, {99, 300}, {151, 70}};
inline constexpr TaskGoal kJumpOnBoat[] = {{141, 10}};
inline constexpr TaskGoal kRoll[] = {{6, 10}, {9, 30}, {44, 40}, {93, 3000}, {107, 250}, {119, 100}, {150, 1000}};
inline constexpr TaskGoal kRollMiddleLane[] = {{112, 500}};
inline constexpr TaskGoal kRollLeftLane[] = {{139, 200}};
inline constexpr TaskGoal kRollRightLane[] = {{147, 300}};
inline constexpr TaskGoal kRollOnGroundTrain[] = {{51, 30}, {69, 200}};
inline constexpr TaskGoal kRollOnMonoTrain[] = {{54, 30}, {69, 200}};

// Contacts.
inline constexpr TaskGoal kLeaveTrainTopJumping[] = {{15, 20}};
inline constexpr TaskGoal kLandOnBarrier[] = {{23, 2}, {60, 15}, {77, 25}};
inline constexpr TaskGoal kLandOnMonoTrain[] = {{33, 10}, {129, 50}};
inline constexpr TaskGoal kLandOnGroundTrain[] = {{35, 10}, {129, 50}};
inline constexpr TaskGoal kBounceStarts[] = {{55, 6}, {125, 8}, {155, 12}};
inline constexpr TaskGoal kBounceCompletes[] = {{27, 3}};
/// Caught within this many seconds of the run: counted with the run's time, done when it is at most the target.
inline constexpr TaskGoal kCaughtEarly[] = {{29, 10}, {108, 5}};

// Pickups.
inline constexpr TaskGoal kAnyPowerUp[] = {{2, 2}, {34, 12}, {86, 50}, {110, 120}, {128, 25}};
inline constexpr TaskGoal kKey[] = {{57, 2}};
inline constexpr TaskGoal kMysteryBox[] = {{31, 2}, {43, 5}, {68, 8}, {118, 4}, {138, 80}};
inline constexpr TaskGoal kCoinTouched[] = {{0, 100}, {12, 200}, {18, 1000}, {45, 400}, {70, 15000}};
inline constexpr TaskGoal kCoinPulled[] = {{0, 100}, {12, 200}, {18, 1000}, {28, 50}, {41, 200}, {45, 400},
                                           {62, 250}, {70, 15000}, {106, 4000}, {117, 6000}, {132, 240}};
inline constexpr TaskGoal kCoinsLostToTnt[] = {{0, 100}, {12, 200}, {18, 1000}, {28, 50}, {41, 200}, {45, 400},
                                               {62, 250}, {70, 15000}, {106, 4000}};
inline constexpr TaskGoal kCoinWithJetpack[] = {{10, 100}};
inline constexpr TaskGoal kCoinOnBoat[] = {{104, 20000}, {113, 500}, {120, 1000}};
inline constexpr TaskGoal kTntHit[] = {{7, 5}, {49, 10}, {76, 15}, {87, 200}, {101, 500}};
inline constexpr TaskGoal kChallengeDone[] = {{17, 1}};
inline constexpr TaskGoal kSneaker[] = {{5, 2}, {38, 5}, {50, 3}, {65, 4}, {92, 100}, {116, 500}, {122, 30},
                                        {136, 30}, {152, 15}};
inline constexpr TaskGoal kMagnet[] = {{21, 3}, {42, 5}, {130, 20}};
inline constexpr TaskGoal kJetpack[] = {{25, 2}, {48, 5}, {67, 15}, {137, 300}};
/// Saved at once: the daily challenge's counters.
inline constexpr TaskGoal kChallengeDoneSaved[] = {{95, 5}, {114, 20}};

/// The drone caught by a jump.
inline constexpr TaskGoal kDroneCaught[] = {{88, 10}};

// The hoverboard.
inline constexpr TaskGoal kBoardMounted[] = {{4, 1}, {74, 15}, {127, 5000}};
inline constexpr TaskGoal kBoatBoarded[] = {{84, 1}, {90, 10}};
inline constexpr TaskGoal kBoardRideWithoutCrash[] = {{30, 1}, {32, 3}, {56, 3}, {75, 5}, {126, 10}, {146, 24}};

// Staying in one lane, in seconds.
inline constexpr TaskGoal kLaneStay[] = {{11, 6}, {22, 8}, {46, 10}, {79, 25}, {83, 25}, {154, 20}, {159, 30}};
// clang-format on

/// Adds `amount` to every task of a table (`TaskData::HandleTask` with floor 0).
inline void CountTasks(Table table, float amount = 1) {
    for (const auto& goal : table) CallHook(heroHooks.handleTask, goal.task, amount, goal.target, 0.0f);
}

}  // namespace quorvane::tasks
